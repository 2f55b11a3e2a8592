#pragma once
// kestrun's main window: three pages over one document (rhymeindex/Document.h).
//   "整体数据"  the overall sheet sGrid with the rhyme, compute and file commands,
//   "分组数据"  the group sheet sg with the data-group commands,
//   "T检验"     the list of in-group rhymes and the T test.
// Every handler runs its command at the event boundary, where a failure is caught
// and shown; no failure closes the window.
#include "rhymeindex/Document.h"
#include "common/ui/AutoSizeLabel.h"
#include "common/ui/PageControl.h"
#include "common/ui/ToggleListBox.h"
#include "common/ui/TableOpen.h"
#include "common/ui/ToolWindow.h"

#include <memory>

class QLineEdit;
class QPushButton;

namespace rhymeindex {

class TForm1 : public kesui::ToolWindow {
    Q_OBJECT
public:
    // The dialogs, the failure box and the plain message box default to the real
    // ones; a test hands in its own. Whatever is handed in must outlive the window.
    explicit TForm1(common::FileChooser* dialogs = nullptr, kesui::FailureSink* failures = nullptr,
                    common::MessageSink* messages = nullptr, QWidget* parent = nullptr);

    Document& document() { return *document_; }
    // The choice of in-group rhymes before a table is counted, when not the real
    // dialog; it must outlive the window.
    void setInGroupChoice(kesui::InGroupChoice* choice) { inGroup_ = choice; }

    // The controls, page by page; the two dialogs are the file choosers in use.
    kesui::PageControl* pc = nullptr;
    QWidget* ts1 = nullptr;
    QPushButton* bNew = nullptr;
    kesui::StringGrid* sGrid = nullptr;
    QPushButton* bLoad = nullptr;
    QPushButton* bSave = nullptr;
    QPushButton* bExit = nullptr;
    QPushButton* bAddBzy = nullptr;
    QLineEdit* eYun = nullptr;
    QPushButton* bAddFbzy = nullptr;
    QPushButton* bCalc = nullptr;
    QPushButton* bDelete = nullptr;
    common::FileChooser* SaveDialog1 = nullptr;
    common::FileChooser* OpenDialog1 = nullptr;
    QWidget* ts2 = nullptr;
    kesui::StringGrid* sg = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* bAddGroup = nullptr;
    QPushButton* bDelGroup = nullptr;
    QPushButton* bCalc2 = nullptr;
    QWidget* ts3 = nullptr;
    kesui::ToggleListBox* lbYun = nullptr;
    kesui::AutoSizeLabel* Label1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* bCalc3 = nullptr;
    kesui::AutoSizeLabel* lResult = nullptr;

    void FormCreate();
    void bNewClick() { renewDocument(); }
    // "取盘" of a data file, or of a table of rhyme words to count, whose in-group
    // rhymes the user chooses first.
    void bLoadClick()
    {
        runReplacing([this] { kesui::openDataOrTable(*document_, dialogs_, notices(), &inGroupChoice()); });
    }
    void bSaveClick() override { run([this] { document_->save(dialogs_); }); }
    void bAddBzyClick() { run([this] { document_->addInGroupRhyme(); }); }
    void bAddFbzyClick() { run([this] { document_->addOutOfGroupRhyme(); }); }
    void bDeleteClick() { run([this] { document_->deleteRhyme(); }); }
    void bCalcClick() { run([this] { document_->compute(); }); }
    void sGridDrawCell(common::Canvas& canvas, int col, int row, common::Rect rect, kesui::CellState state);
    void bAddGroupClick() { run([this] { document_->addGroup(); }); }
    void bDelGroupClick() { run([this] { document_->deleteGroup(); }); }
    void bCalc2Click() { run([this] { document_->sumGroups(); }); }
    void sgDrawCell(common::Canvas& canvas, int col, int row, common::Rect rect, kesui::CellState state);
    void ts3Enter();
    void bCalc3Click();

private:
    // The document saves through SaveDialog1 and loads through OpenDialog1.
    class DialogPair : public common::FileChooser {
    public:
        explicit DialogPair(TForm1& form) : form_(form) {}
        std::optional<std::string> chooseSaveFile(const std::string& proposed) override;
        std::optional<std::string> chooseOpenFile() override;

    private:
        TForm1& form_;
    };

    Document* document_ = nullptr;
    DialogPair dialogs_{*this};
    common::MessageSink* messages_ = nullptr;
    kesui::InGroupChoice* inGroup_ = nullptr;
    std::unique_ptr<kesui::InGroupDialog> ownInGroup_;

    kesui::InGroupChoice& inGroupChoice();
};

} // namespace rhymeindex
