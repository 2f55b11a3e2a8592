#pragma once
// Whether a document changed since it was made, renewed, loaded or saved: every
// text, name, count, group or total typed, pasted, deleted or computed into one of
// its sheets counts, whatever it was before; moving the current cell does not.
#include "common/ToolContract.h"

#include <vector>

namespace common {

// Where a document's contents stand: each sheet's content version, then its
// counters.
template <ToolDocument D>
std::vector<unsigned long long> contentStamp(const D& doc)
{
    std::vector<unsigned long long> stamp;
    for (const Sheet* sheet : doc.sheets())
        stamp.push_back(sheet->contentVersion());
    for (std::int32_t counter : doc.counters())
        stamp.push_back(static_cast<unsigned long long>(static_cast<std::uint32_t>(counter)));
    return stamp;
}

// The document as it stands is the one its file (or "新建") gave.
template <ToolDocument D>
void markUnchanged(D& doc)
{
    doc.unchangedStamp = contentStamp(doc);
}

// The document as it stands is one no file gave (built from a table of rhyme words):
// it counts as changed until it is saved. No document's stamp is empty, since every
// document has a sheet.
template <ToolDocument D>
void markChanged(D& doc)
{
    doc.unchangedStamp.clear();
}

template <ToolDocument D>
bool hasUnsavedChanges(const D& doc)
{
    return contentStamp(doc) != doc.unchangedStamp;
}

} // namespace common
