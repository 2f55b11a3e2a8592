#pragma once
// kestrun2's main window: the zhe sheet with its buttons. Every handler runs its
// command of the document (zheindex/Document.h) at the event boundary, where a
// failure is caught and shown.
#include "common/ui/TableOpen.h"
#include "common/ui/ToolWindow.h"
#include "zheindex/Document.h"

class QLineEdit;
class QPushButton;

namespace zheindex {

class TForm1 : public kesui::ToolWindow {
    Q_OBJECT
public:
    // The dialogs and the failure box default to the real ones; a test hands in its
    // own. Both must outlive the window.
    explicit TForm1(common::FileChooser* dialogs = nullptr, kesui::FailureSink* failures = nullptr,
                    QWidget* parent = nullptr);

    Document& document() { return *document_; }

    // The controls, in tab order.
    kesui::StringGrid* sGrid = nullptr;
    QPushButton* bNew = nullptr;
    QPushButton* bLoad = nullptr;
    QPushButton* bSave = nullptr;
    QLineEdit* eYun = nullptr;
    QPushButton* bAddZhe = nullptr;
    QPushButton* bCalc = nullptr;
    QPushButton* bExit = nullptr;
    QPushButton* bDelete = nullptr;
    QPushButton* bzzs = nullptr;

    void FormCreate();
    void bNewClick() { renewDocument(); }
    // "取盘" of a data file, or of a table of rhyme words to count.
    void bLoadClick() { runReplacing([this] { kesui::openDataOrTable(*document_, *dialogs_, notices()); }); }
    void bSaveClick() override { run([this] { document_->save(*dialogs_); }); }
    void bAddZheClick() { run([this] { document_->addZhe(); }); }
    void bDeleteClick() { run([this] { document_->deleteZhe(); }); }
    void bzzsClick() { run([this] { document_->enterTotal(); }); }
    void bCalcClick() { run([this] { document_->compute(); }); }
    void sGridDrawCell(common::Canvas& canvas, int col, int row, common::Rect rect, kesui::CellState state);

private:
    Document* document_ = nullptr;
    common::FileChooser* dialogs_ = nullptr;
};

} // namespace zheindex
