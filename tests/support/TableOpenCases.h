#pragma once
// The window cases of "取盘" with a table of rhyme words, the same for every tool:
// a tool's window test program instantiates them with its Tool, which names
//   Form, Document  the window and its document;
//   inGroup()       the in-group rhymes the tool asks for (empty: it asks none);
//   savedName       the name "存盘" proposes for the hand table's document.
// Each case drives the real window over recording dialogs and message boxes.
#include "common/Failure.h"
#include "common/Gb18030.h"
#include "common/UnsavedChanges.h"
#include "rhymetable/HandTable.h"
#include "rhymetable/ToolFile.h"
#include "support/TempFolder.h"
#include "support/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace wintest {

template <typename Tool>
class TableOpen : public WindowTest<typename Tool::Form> {
protected:
    using Document = typename Tool::Document;

    void SetUp() override
    {
        this->open(&this->dialogs, &this->failures);
        this->form->setNoticeSink(&messages);
        if constexpr (requires(typename Tool::Form & f) { f.setInGroupChoice(nullptr); })
            this->form->setInGroupChoice(&inGroup);
        inGroup.answer = Tool::inGroup();
    }

    std::string write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = folder.file(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // What "kestrun-cli count" writes for the table: its lines and its report.
    static rhymetable::ToolFile countCommandFile(const std::string& path, std::vector<std::string> inGroup)
    {
        const auto table = rhymetable::readRhymeTable(path);
        rhymetable::CountOptions options;
        options.inGroup = std::move(inGroup);
        return rhymetable::toolFile<Document>(table, rhymetable::countPairs(table, options.pairing), options);
    }

    // What the computation a load ends with says of the file's lines: nothing, or
    // its failure (a sheet with a rhyme of no pairs fails the chi-square figures).
    static std::vector<std::string> computationFailures(const std::vector<std::string>& lines)
    {
        Document built;
        try {
            rhymetable::buildDocument(built, lines);
        } catch (const common::Failure& failure) {
            return {failure.message()};
        }
        return {};
    }

    static std::string sampleTable()
    {
        std::ifstream in(std::string(KES_FIXTURES) + "/../../samples/poems.tsv", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // "取盘" of `path`.
    void choose(const std::string& path)
    {
        this->dialogs.openPath = path;
        click(this->form->bLoad);
    }

    Document& doc() { return this->form->document(); }

    testsupport::TempFolder folder;
    testsupport::MemoryMessageSink messages;
    ScriptedInGroupChoice inGroup;
};

TYPED_TEST_SUITE_P(TableOpen);

// The hand table as a tab-separated file, the same as a comma-separated one, and as
// .txt, the extension in any case; and the sample of poems. A computation that fails
// on the built sheet keeps it, as after a load, with the report and the failure.
TYPED_TEST_P(TableOpen, ATableBuildsWhatTheCountCommandWritesShowsTheReportAndIsUnsaved)
{
    std::string commas = testsupport::handTableUtf8();
    std::replace(commas.begin(), commas.end(), '\t', ',');
    const struct {
        const char* name;
        std::string bytes;
    } tables[] = {
        {"韵谱.tsv", testsupport::handTable()},
        {"韵谱.CSV", common::utf8ToGb18030(commas)},
        {"hand.Txt", testsupport::handTable()},
        {"poems.tsv", this->sampleTable()},
    };
    ASSERT_GT(tables[3].bytes.size(), 100u);
    int built = 0;
    for (const auto& table : tables) {
        SCOPED_TRACE(table.name);
        const std::string path = this->write(table.name, table.bytes);
        const rhymetable::ToolFile expected = this->countCommandFile(path, TypeParam::inGroup());
        const int asked = this->questions.asked;
        this->failures.shown.clear();
        this->choose(path);

        EXPECT_EQ(this->failures.shown, this->computationFailures(expected.lines));
        EXPECT_EQ(this->doc().fileLines(), expected.lines);
        ASSERT_EQ(this->messages.shown.size(), static_cast<std::size_t>(++built));
        EXPECT_EQ(this->messages.shown.back(), rhymetable::reportText(expected.report));
        EXPECT_NE(this->messages.shown.back().find(path.substr(path.rfind('/') + 1)), std::string::npos);
        EXPECT_TRUE(this->form->documentChanged());
        EXPECT_EQ(this->doc().saveFileName, "");
        // The document before was built from a table and never saved: it is asked for.
        EXPECT_EQ(this->questions.asked, asked + (built > 1 ? 1 : 0));
    }

    // "存盘" proposes the names, as for a typed document; cancelled, it stays changed.
    this->choose(this->write("韵谱.tsv", testsupport::handTable()));
    this->dialogs.savePath.reset();
    click(this->form->bSave);
    EXPECT_EQ(this->dialogs.lastProposed, TypeParam::savedName);
    EXPECT_TRUE(this->form->documentChanged());

    // Saved, it is the file's: loading that file gives the same sheet back.
    const std::string saved = this->folder.file(TypeParam::savedName);
    this->dialogs.savePath = saved;
    click(this->form->bSave);
    EXPECT_FALSE(this->form->documentChanged());
    const std::vector<std::string> lines = this->doc().fileLines();
    this->failures.shown.clear();
    this->choose(saved);
    EXPECT_EQ(this->doc().fileLines(), lines);
    EXPECT_EQ(this->doc().saveFileName, saved);
    EXPECT_EQ(this->failures.shown, this->computationFailures(lines));

    // A table chosen over a document with a file name leaves that name behind.
    this->choose(this->write("韵谱.tsv", testsupport::handTable()));
    EXPECT_EQ(this->doc().saveFileName, "");
    EXPECT_TRUE(this->form->documentChanged());
}

// A table at fault is refused before the document is touched: the saved document
// stays with its file name, unchanged, and the failure names the place.
TYPED_TEST_P(TableOpen, ABadTableChangesNothingAndSaysWhere)
{
    this->choose(this->write("好.tsv", testsupport::handTable()));
    this->dialogs.savePath = this->folder.file("saved");
    click(this->form->bSave);
    ASSERT_FALSE(this->form->documentChanged());
    const std::vector<std::string> before = this->doc().fileLines();
    const std::string name = this->doc().saveFileName;
    const std::size_t reports = this->messages.shown.size();
    const int asked = this->inGroup.asked;

    const struct {
        const char* name;
        std::string bytes;
        const char* place; // the start of the message
    } cases[] = {
        {"缺列.tsv", "韵段\t韵字\n", "缺列.tsv，第 1 行"},
        {"引号.csv", "韵段,韵字,韵\nS1,风,东\nS1,\"空,东\n", "引号.csv，第 3 行，第 2 列"},
        {"少列.tsv", "韵段\t韵字\t韵\nS1\t风\n", "少列.tsv，第 2 行"},
        {"不存在.tsv", "", "不存在.tsv"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        const std::string path =
            bad.bytes.empty() ? this->folder.file(bad.name) : this->write(bad.name, common::utf8ToGb18030(bad.bytes));
        this->failures.shown.clear();
        this->choose(path);
        ASSERT_EQ(this->failures.shown.size(), 1u);
        EXPECT_EQ(this->failures.shown[0].rfind(bad.place, 0), 0u) << this->failures.shown[0];
        EXPECT_EQ(this->doc().fileLines(), before);
        EXPECT_EQ(this->doc().saveFileName, name);
        EXPECT_FALSE(this->form->documentChanged());
    }
    EXPECT_EQ(this->messages.shown.size(), reports);
    EXPECT_EQ(this->inGroup.asked, asked) << "a bad table is refused before any question";
}

// The question before giving up the changed document comes first; 取消 there reads
// no table.
TYPED_TEST_P(TableOpen, TheQuestionBeforeGivingUpTheDocumentComesFirst)
{
    this->choose(this->write("一.tsv", testsupport::handTable()));
    const std::vector<std::string> first = this->doc().fileLines();
    const int asked = this->inGroup.asked;
    const std::string other = this->write("二.tsv", common::utf8ToGb18030("韵段\t韵字\t韵\nA\t东\t东\nA\t冬\t东\n"));

    this->questions.answer = kesui::SaveAnswer::Cancel;
    this->choose(other);
    EXPECT_EQ(this->questions.asked, 1);
    EXPECT_EQ(this->doc().fileLines(), first);
    EXPECT_EQ(this->messages.shown.size(), 1u);
    EXPECT_EQ(this->inGroup.asked, asked);

    this->questions.answer = kesui::SaveAnswer::DontSave;
    this->inGroup.answer = {"东"};
    this->choose(other);
    EXPECT_EQ(this->questions.asked, 2);
    EXPECT_EQ(this->doc().fileLines(), this->countCommandFile(other, TypeParam::inGroup().empty()
                                                                        ? std::vector<std::string>{}
                                                                        : std::vector<std::string>{"东"})
                                           .lines);
    EXPECT_EQ(this->messages.shown.size(), 2u);
}

REGISTER_TYPED_TEST_SUITE_P(TableOpen, ATableBuildsWhatTheCountCommandWritesShowsTheReportAndIsUnsaved,
                            ABadTableChangesNothingAndSaysWhere, TheQuestionBeforeGivingUpTheDocumentComesFirst);

} // namespace wintest
