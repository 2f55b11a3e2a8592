#pragma once
// kestrun2's main window: the zhe sheet with its buttons. Every handler runs its
// command of the document (zheindex/Document.h) at the event boundary, where a
// failure is caught and shown.
#include "common/ui/Anchors.h"
#include "common/ui/Controls.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/StringGrid.h"
#include "zheindex/Document.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;

namespace kesui {
class WindowKeys;
}

namespace zheindex {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // The dialogs and the failure box default to the real ones; a test hands in its
    // own. Both must outlive the window.
    explicit TForm1(common::FileChooser* dialogs = nullptr, kesui::FailureSink* failures = nullptr,
                    QWidget* parent = nullptr);
    ~TForm1() override;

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
    void bNewClick();
    void bLoadClick();
    void bSaveClick();
    void bAddZheClick();
    void bDeleteClick();
    void bzzsClick();
    void bCalcClick();
    void bExitClick();
    void sGridSelectCell(int col, int row);
    void sGridDrawCell(common::Canvas& canvas, int col, int row, common::Rect rect, kesui::CellState state);

signals:
    // bExit was clicked: the application has been told to end.
    void exitRequested();

private:
    void run(const std::function<void()>& command);

    std::unique_ptr<kesui::LineEditBox> eYunBox_;
    std::unique_ptr<kesui::PushDeleteButton> bDeleteBox_;
    std::unique_ptr<Document> document_;
    std::unique_ptr<common::FileChooser> ownDialogs_;
    std::unique_ptr<kesui::MessageBoxes> ownBoxes_;
    common::FileChooser* dialogs_ = nullptr;
    kesui::FailureSink* failures_ = nullptr;
    kesui::Anchors anchors_;
    kesui::WindowKeys* keys_ = nullptr;
};

} // namespace zheindex
