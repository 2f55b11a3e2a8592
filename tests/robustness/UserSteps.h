#pragma once
// What differs between the tools when a test builds a document the way the user
// does: the command that adds a category, the cells that take counts, the data
// groups, and what a file of a single name holds. One specialization per tool of
// tools::AllTools; everything else the robustness tests do goes through the tool
// contract (ToolAdapter.cpp).
#include "chisquare/Document.h"
#include "rhymeindex/Document.h"
#include "zheindex/Document.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace robustness {

using Pool = std::vector<std::string>;

inline const std::string& pick(std::mt19937& rng, const Pool& pool)
{
    return pool[rng() % pool.size()];
}

// Types `text` into the document's edit box, then clicks the button of `command`.
template <class D>
void typeAndClick(D& doc, const std::string& text, void (D::*command)())
{
    doc.editBox().setText(text);
    (doc.*command)();
}

// The counts of n categories in a triangle, row r holding r of them from column
// `firstCol` on, written row by row with the texts `next()` gives.
template <class Next>
void fillTriangle(common::Sheet& sheet, int n, int firstCol, Next next)
{
    for (int r = 1; r <= n; ++r)
        for (int c = firstCol; c < firstCol + r; ++c)
            sheet.setCell(c, r, next());
}

// A random document with one triangle of counts from column `firstCol` on: up to
// six names from the pool, added by `add`, every count from the pool, and now and
// then one category deleted again by `remove` from a row of `categories` rows.
template <class D>
void buildRandomTriangle(D& doc, std::mt19937& rng, const Pool& names, const Pool& counts, int firstCol,
                         void (D::*add)(), void (D::*remove)(), std::int32_t D::*categories)
{
    const int n = static_cast<int>(rng() % 7);
    for (int i = 0; i < n; ++i)
        typeAndClick(doc, pick(rng, names), add);
    fillTriangle(doc.sGrid, doc.*categories, firstCol, [&] { return pick(rng, counts); });
    if (doc.*categories > 1 && rng() % 3 == 0) {
        doc.sGrid.selectCell(firstCol, 1 + static_cast<int>(rng() % doc.*categories));
        (doc.*remove)();
    }
}

// For each tool document D:
//   addName(doc, name)             adds a category named `name` as its button does
//   buildSmall(doc)                see Tool::buildSmall
//   buildRandom(doc, rng, names, counts)   see Tool::buildRandom
//   fileWithOneName(name)          see Tool::fileWithOneName
//   categoryCount(doc)             how many categories addName has made
template <class D>
struct UserSteps;

template <>
struct UserSteps<chisquare::Document> {
    using D = chisquare::Document;

    static void addName(D& doc, const std::string& name) { typeAndClick(doc, name, &D::addRhyme); }
    static void buildSmall(D& doc)
    {
        for (const char* name : {"东", "冬", "钟"})
            addName(doc, name);
        const char* counts[] = {"12对", "-3", " 7", "4", "0", "9"};
        int i = 0;
        fillTriangle(doc.sGrid, 3, 1, [&] { return counts[i++]; });
    }
    static void buildRandom(D& doc, std::mt19937& rng, const Pool& names, const Pool& counts)
    {
        buildRandomTriangle(doc, rng, names, counts, 1, &D::addRhyme, &D::deleteRhyme, &D::nYun);
    }
    static std::string fileWithOneName(const std::string& name) { return "1\r\n" + name; }
    static int categoryCount(const D& doc) { return doc.nYun; }
};

// The categories are the in-group rhymes; out-of-group rhymes and data groups come
// along in the documents built.
template <>
struct UserSteps<rhymeindex::Document> {
    using D = rhymeindex::Document;

    static void addName(D& doc, const std::string& name) { typeAndClick(doc, name, &D::addInGroupRhyme); }
    static void addOutOfGroup(D& doc, const std::string& name) { typeAndClick(doc, name, &D::addOutOfGroupRhyme); }
    static void buildSmall(D& doc)
    {
        addName(doc, "东");
        addName(doc, "冬");
        addOutOfGroup(doc, "阳");
        doc.sGrid.setCell(2, 1, "12对");
        doc.sGrid.setCell(2, 2, "-3");
        doc.sGrid.setCell(3, 2, " 7");
        doc.sGrid.setCell(2, 3, "4");
        doc.sGrid.setCell(3, 3, "1");
        doc.addGroup();
        doc.sg.setCell(1, 1, "5");
        doc.sg.setCell(2, 1, "4组");
        doc.sg.setCell(3, 1, "6");
    }
    static void buildRandom(D& doc, std::mt19937& rng, const Pool& names, const Pool& counts)
    {
        // In-group and out-of-group rhymes interleaved: an in-group rhyme added later
        // moves the out-of-group rows down with their counts.
        int inGroup = static_cast<int>(rng() % 6);
        int outOfGroup = static_cast<int>(rng() % 4);
        while (inGroup + outOfGroup > 0) {
            if (outOfGroup == 0 || (inGroup > 0 && rng() % 2 == 0)) {
                addName(doc, pick(rng, names));
                --inGroup;
            } else {
                addOutOfGroup(doc, pick(rng, names));
                --outOfGroup;
            }
        }
        const int n = doc.nBzy;
        fillTriangle(doc.sGrid, n, 2, [&] { return pick(rng, counts); });
        for (int k = 1; k <= doc.nFbzy; ++k)
            for (int q = 1; q <= n; ++q)
                doc.sGrid.setCell(q + 1, n + k, pick(rng, counts));
        const int groups = static_cast<int>(rng() % 4);
        const int pairs = static_cast<int>(rhymeindex::pairColumn(n, n));
        for (int g = 0; g < groups; ++g) {
            doc.addGroup();
            for (int p = 1; p <= pairs; ++p)
                doc.sg.setCell(p, doc.nGroup, pick(rng, counts));
        }
        if (doc.nBzy + doc.nFbzy > 1 && rng() % 3 == 0) {
            doc.sGrid.selectCell(2, 1 + static_cast<int>(rng() % (doc.nBzy + doc.nFbzy)));
            doc.deleteRhyme();
        }
        if (doc.nGroup > 1 && rng() % 3 == 0) {
            doc.sg.selectCell(doc.sg.fixedCols(), 1 + static_cast<int>(rng() % doc.nGroup));
            doc.deleteGroup();
        }
    }
    // The line of G follows the one count of the rhyme.
    static std::string fileWithOneName(const std::string& name) { return "1\r\n0\r\n" + name + "\r\n\r\n0\r\n"; }
    static int categoryCount(const D& doc) { return doc.nBzy; }
};

template <>
struct UserSteps<zheindex::Document> {
    using D = zheindex::Document;

    static void addName(D& doc, const std::string& name) { typeAndClick(doc, name, &D::addZhe); }
    // "输入总字次" with `text` in the edit box, which is then emptied.
    static void enterTotal(D& doc, const std::string& text)
    {
        typeAndClick(doc, text, &D::enterTotal);
        doc.editBox().setText("");
    }
    static void buildSmall(D& doc)
    {
        enterTotal(doc, "300");
        for (const char* name : {"甲", "乙", "丙"})
            addName(doc, name);
        const char* counts[] = {"30", "0", "25对", "-18", "3", " 22"};
        int i = 0;
        fillTriangle(doc.sGrid, 3, 2, [&] { return counts[i++]; });
    }
    static void buildRandom(D& doc, std::mt19937& rng, const Pool& names, const Pool& counts)
    {
        // The total as typed: digits with a blank or a unit around them.
        const char* decorations[] = {"", " ", "字"};
        enterTotal(doc, decorations[rng() % 3] + std::to_string(rng() % 100000));
        buildRandomTriangle(doc, rng, names, counts, 2, &D::addZhe, &D::deleteZhe, &D::nZhe);
    }
    static std::string fileWithOneName(const std::string& name) { return "1\r\n300\r\n" + name; }
    static int categoryCount(const D& doc) { return doc.nZhe; }
};

} // namespace robustness
