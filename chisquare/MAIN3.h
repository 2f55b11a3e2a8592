#pragma once
// KESTRUN3's main window: the chi-square sheet with its buttons. Every handler runs
// its command of the document (chisquare/Document.h) at the event boundary, where a
// failure is caught and shown.
#include "chisquare/Document.h"
#include "common/ui/TableOpen.h"
#include "common/ui/ToolWindow.h"

class QLineEdit;
class QPushButton;

namespace chisquare {

class TForm1 : public kesui::ToolWindow {
    Q_OBJECT
public:
    // The dialogs and the failure box default to the real ones; a test hands in its
    // own. Both must outlive the window.
    explicit TForm1(common::FileChooser* dialogs = nullptr, kesui::FailureSink* failures = nullptr,
                    QWidget* parent = nullptr);

    Document& document() { return *document_; }

    // The controls, in tab order.
    QPushButton* bExit = nullptr;
    kesui::StringGrid* sGrid = nullptr;
    QPushButton* bNew = nullptr;
    QPushButton* bLoad = nullptr;
    QPushButton* bSave = nullptr;
    QPushButton* bAddZhe = nullptr;
    QLineEdit* eYun = nullptr;
    QPushButton* bCalc = nullptr;
    QPushButton* bDelete = nullptr;

    void FormCreate();
    void bNewClick() { renewDocument(); }
    // "取盘" of a data file, or of a table of rhyme words to count.
    void bLoadClick() { runReplacing([this] { kesui::openDataOrTable(*document_, *dialogs_, notices()); }); }
    void bSaveClick() override { run([this] { document_->save(*dialogs_); }); }
    void bAddZheClick() { run([this] { document_->addRhyme(); }); }
    void bDeleteClick() { run([this] { document_->deleteRhyme(); }); }
    void bCalcClick() { run([this] { document_->compute(); }); }
    void sGridDrawCell(common::Canvas& canvas, int col, int row, common::Rect rect, kesui::CellState state);

private:
    Document* document_ = nullptr;
    common::FileChooser* dialogs_ = nullptr;
};

} // namespace chisquare
