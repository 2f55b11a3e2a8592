#pragma once
// What every tool's main window stands on: the window's frame (title, size, place,
// face), the event boundary where a failure is shown, the file dialogs and message
// boxes a test may replace, the small builders the controls share, and the order in
// which a window ends: its grids let go of the document's sheets before the document
// goes, and the document goes before the controls.
//
// A tool's TForm1 derives from it and keeps only its own: its controls, their places,
// anchors and tab order, and one handler a command.
#include "common/ToolContract.h"
#include "common/UnsavedChanges.h"
#include "common/ui/Anchors.h"
#include "common/ui/Controls.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/SaveQuestion.h"
#include "common/ui/StringGrid.h"

#include <QPushButton>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QCloseEvent;
class QFont;
class QLineEdit;

namespace kesui {

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    ~ToolWindow() override;

    // Quit: the event loop stops and the tool ends. A changed document is settled
    // first (settleChanges); cancelled, the tool goes on.
    void bExitClick();
    // The tool's "存盘", which the question before quitting, "新建" and "取盘" runs.
    virtual void bSaveClick() = 0;

    // Whether the document changed since it was made, renewed, loaded or saved.
    bool documentChanged() const { return documentChanged_ && documentChanged_(); }
    // The question before a changed document is given up, when not the real box; it
    // must outlive the window.
    void setSaveQuestion(SaveQuestion* question) { question_ = question; }
    // The plain message box for the grids' notes (a paste that left cells out) and
    // the counting report of a table, when not the real one; it must outlive the
    // window.
    void setNoticeSink(common::MessageSink* sink) { notices_ = sink; }

signals:
    // A quit button was clicked: the application has been told to end.
    void exitRequested();

protected:
    // Titles, sizes and centres the window on the button face, in `font`. Failures
    // are shown through `failures`, or the real error box when none is handed in; a
    // sink handed in must outlive the window.
    ToolWindow(const QString& title, QSize size, const QFont& font, FailureSink* failures, QWidget* parent);

    // Runs a command at the event boundary: a common::Failure ends it and is shown.
    void run(const std::function<void()>& command);
    // Before the document is given up: true when it is unchanged, or the user lets
    // it go (不存盘), or saves it (存盘) and the save writes the file. 取消, a
    // cancelled save dialog or a failed save answer false.
    bool settleChanges();
    // "新建" and "取盘": `command` runs once a changed document is settled.
    void runReplacing(const std::function<void()>& command);
    // "新建" of the tool's document, through runReplacing; the new document is
    // unchanged.
    void renewDocument();
    // Closing the window is quitting: a changed document is settled first.
    void closeEvent(QCloseEvent* event) override;

    // The real message boxes of this window, made when first asked for.
    MessageBoxes& boxes();
    // The plain message box in use: the one handed to setNoticeSink, or the real one.
    common::MessageSink& notices() { return notices_ ? *notices_ : boxes(); }

    // A push button of the usual height at a fixed place, whose click runs `handler`
    // of this window.
    template <typename Form>
    QPushButton* button(QWidget* parent, const char* caption, int left, int top, void (Form::*handler)(),
                        int width = 89)
    {
        QPushButton* made = plainButton(parent, caption, left, top, width);
        connect(made, &QPushButton::clicked, static_cast<Form*>(this), handler);
        return made;
    }
    // The edit box for rhyme names and counts, 89 x 20 at a fixed place.
    static QLineEdit* nameBox(QWidget* parent, int left, int top);
    // A grid of 18-pixel rows at a fixed place, showing nothing yet.
    static StringGrid* grid(QWidget* parent, const QRect& geometry, int colWidth);
    // Anchors each control to the given sides of its parent (see Anchors::anchor).
    void anchor(std::initializer_list<QWidget*> controls, unsigned sides, QSize parentSize = {});

    // Builds the tool's document (the window owns it from then on) and attaches the
    // window's edit box and delete button to it; the document's sGrid drives the
    // delete button's caption by itself.
    template <typename Document>
    Document& createDocument(QLineEdit* editBox, QPushButton* deleteButton)
    {
        editBox_ = std::make_unique<LineEditBox>(editBox);
        deleteButton_ = std::make_unique<PushDeleteButton>(deleteButton);
        auto document = std::make_shared<Document>();
        document->attachControls(*editBox_, *deleteButton_);
        common::markUnchanged(*document);
        Document& made = *document;
        documentChanged_ = [&made] { return common::hasUnsavedChanges(made); };
        renew_ = [&made] {
            made.newDocument();
            common::markUnchanged(made);
        };
        document_ = std::move(document);
        return made;
    }
    // The dialogs handed in, or (for nullptr) a new real open-and-save dialog owned by
    // the window, with the tool's filter and extension; its open dialog also offers
    // the tables of rhyme words (TableFiles.h).
    common::FileChooser* fileChooser(common::FileChooser* given, const common::ToolInfo& tool);
    // Shows one of the document's sheets in a grid, painted through `draw`.
    void showSheet(StringGrid* grid, common::Sheet& sheet, StringGrid::DrawCellHook draw);

private:
    static QPushButton* plainButton(QWidget* parent, const char* caption, int left, int top, int width);

    FailureSink* failures_ = nullptr;
    common::MessageSink* notices_ = nullptr;
    SaveQuestion* question_ = nullptr;
    std::unique_ptr<SaveQuestionBox> ownQuestion_;
    std::function<bool()> documentChanged_;
    std::function<void()> renew_;
    std::unique_ptr<MessageBoxes> ownBoxes_;
    std::vector<std::unique_ptr<common::FileChooser>> ownDialogs_;
    Anchors anchors_;
    std::vector<StringGrid*> grids_;
    // Declared before the document, which keeps references to them.
    std::unique_ptr<LineEditBox> editBox_;
    std::unique_ptr<PushDeleteButton> deleteButton_;
    // The tool's document; its type is the tool's own, only its end is shared here.
    std::shared_ptr<void> document_;
};

} // namespace kesui
