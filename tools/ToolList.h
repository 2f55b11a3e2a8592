#pragma once
// The suite's tools, in one list. The batch command, the robustness tests, the fuzz
// targets and the benchmarks go through this list; a new tool is a folder whose
// Document satisfies common::ToolDocument, and one more type here.
#include "chisquare/Document.h"
#include "common/ToolContract.h"
#include "rhymeindex/Document.h"
#include "zheindex/Document.h"

#include <string_view>
#include <type_traits>

namespace tools {

template <common::ToolDocument... Documents>
struct ToolList {
    // Calls f(std::type_identity<Document>{}) for each tool in order.
    template <class F>
    static void forEach(F&& f)
    {
        (f(std::type_identity<Documents>{}), ...);
    }

    // Calls f(std::type_identity<Document>{}) for the tool whose key is `key` and
    // returns true; false when no tool has it.
    template <class F>
    static bool withKey(std::string_view key, F&& f)
    {
        return ((Documents::kTool.key == key ? (f(std::type_identity<Documents>{}), true) : false) || ...);
    }
};

using AllTools = ToolList<chisquare::Document, rhymeindex::Document, zheindex::Document>;

} // namespace tools
