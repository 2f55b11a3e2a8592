#include "common/ui/ToolWindow.h"

#include "common/ui/Application.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/TableFiles.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace kesui {

ToolWindow::ToolWindow(const QString& title, QSize size, const QFont& font, FailureSink* failures,
                       QWidget* parent)
    : QWidget(parent)
    , failures_(failures)
{
    setWindowTitle(title);
    resize(size);
    // Smaller than designed, the buttons would overlap and the grid cover some.
    setMinimumSize(size);
    centreOnScreen(this);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFont(font);
    if (!failures_)
        failures_ = &boxes();
}

ToolWindow::~ToolWindow()
{
    // The tool's part of the window is already gone: nothing the controls still
    // signal may reach its handlers, and no grid may paint through them.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
    // The document goes before the window's children: the grids let go of its sheets
    // while it is still there.
    for (StringGrid* grid : grids_) {
        grid->onDrawCell = nullptr;
        grid->onNotice = nullptr;
        grid->setSheet(nullptr);
    }
    document_.reset();
}

void ToolWindow::bExitClick()
{
    if (!settleChanges())
        return;
    emit exitRequested();
    QCoreApplication::exit(0);
}

bool ToolWindow::settleChanges()
{
    if (!documentChanged())
        return true;
    if (!question_) {
        ownQuestion_ = std::make_unique<SaveQuestionBox>(this);
        question_ = ownQuestion_.get();
    }
    switch (question_->askToSave()) {
    case SaveAnswer::DontSave:
        return true;
    case SaveAnswer::Cancel:
        return false;
    case SaveAnswer::Save:
        break;
    }
    // A cancelled dialog or a failed save leaves the document changed.
    bSaveClick();
    return !documentChanged();
}

void ToolWindow::runReplacing(const std::function<void()>& command)
{
    if (settleChanges())
        run(command);
}

void ToolWindow::renewDocument()
{
    runReplacing(renew_);
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    if (settleChanges())
        event->accept();
    else
        event->ignore();
}

void ToolWindow::run(const std::function<void()>& command)
{
    runCommand(*failures_, command);
}

common::FileChooser* ToolWindow::fileChooser(common::FileChooser* given, const common::ToolInfo& tool)
{
    if (given)
        return given;
    const auto text = [](std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); };
    ownDialogs_.push_back(std::make_unique<QtFileChooser>(this, text(tool.filter),
                                                          text(tool.extension.substr(1)), // without its dot
                                                          text(tool.typeName), rhymeTableFilter()));
    return ownDialogs_.back().get();
}

MessageBoxes& ToolWindow::boxes()
{
    if (!ownBoxes_)
        ownBoxes_ = std::make_unique<MessageBoxes>(this);
    return *ownBoxes_;
}

QPushButton* ToolWindow::plainButton(QWidget* parent, const char* caption, int left, int top, int width)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setGeometry(left, top, width, 25);
    return b;
}

QLineEdit* ToolWindow::nameBox(QWidget* parent, int left, int top)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(left, top, 89, 20);
    // The names are Chinese, typed through the desktop's input method. Qt switches
    // input methods per application, not per control, so the box cannot switch one
    // on by itself: it only keeps input methods enabled and asks for no Latin-only
    // input. Where no Chinese input method exists there is nothing to switch.
    edit->setAttribute(Qt::WA_InputMethodEnabled);
    edit->setInputMethodHints(Qt::ImhNone);
    return edit;
}

StringGrid* ToolWindow::grid(QWidget* parent, const QRect& geometry, int colWidth)
{
    auto* g = new StringGrid(parent);
    g->setGeometry(geometry);
    g->setDefaultColWidth(colWidth);
    g->setDefaultRowHeight(18);
    return g;
}

void ToolWindow::anchor(std::initializer_list<QWidget*> controls, unsigned sides, QSize parentSize)
{
    for (QWidget* control : controls)
        anchors_.anchor(control, sides, parentSize);
}

void ToolWindow::showSheet(StringGrid* grid, common::Sheet& sheet, StringGrid::DrawCellHook draw)
{
    grid->setSheet(&sheet);
    grid->onDrawCell = std::move(draw);
    // What a paste left out goes into the plain message box.
    grid->onNotice = [this](const std::string& text) { notices().showMessage(text); };
    grids_.push_back(grid);
}

} // namespace kesui
