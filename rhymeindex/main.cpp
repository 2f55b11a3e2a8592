#include "rhymeindex/main.h"

#include "common/Paint.h"
#include "common/ui/Application.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/WindowKeys.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace rhymeindex {

namespace {

QPushButton* button(QWidget* page, const char* caption, int left, int top, int width = 89)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), page);
    b->setGeometry(left, top, width, 25);
    return b;
}

kesui::StringGrid* grid(QWidget* page, const QRect& geometry, int colWidth, const QFont& font)
{
    auto* g = new kesui::StringGrid(page);
    g->setGeometry(geometry);
    g->setDefaultColWidth(colWidth);
    g->setDefaultRowHeight(18);
    g->setFont(font);
    return g;
}

} // namespace

std::optional<std::string> TForm1::DialogPair::chooseSaveFile(const std::string& proposed)
{
    return form_.SaveDialog1->chooseSaveFile(proposed);
}

std::optional<std::string> TForm1::DialogPair::chooseOpenFile()
{
    return form_.OpenDialog1->chooseOpenFile();
}

TForm1::TForm1(common::FileChooser* dialogs, kesui::FailureSink* failures, common::MessageSink* messages,
               QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Tavrisk (韵离合指数)"));
    resize(583, 418);
    kesui::centreOnScreen(this);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Every control, the tabs included, writes in the 12-pixel Song face.
    const QFont song = kesui::songFont(12);
    setFont(song);

    pc = new kesui::PageControl(this);
    pc->setGeometry(0, 0, 583, 418);
    ts1 = pc->addPage(QStringLiteral("整体数据"));
    ts2 = pc->addPage(QStringLiteral("分组数据"));
    ts3 = pc->addPage(QStringLiteral("T检验"));
    pc->setCurrentWidget(ts1);

    // Each page's controls are created in its tab order, so that a control later
    // in the order lies above an earlier one where a narrow window makes them meet.
    bNew = button(ts1, "新建", 483, 8);
    sGrid = grid(ts1, QRect(9, 8, 464, 377), 50, song);
    bLoad = button(ts1, "取盘", 483, 32);
    bSave = button(ts1, "存盘", 483, 56);
    bExit = button(ts1, "退出", 483, 360);
    bAddBzy = button(ts1, "增加本辙韵", 483, 120);
    eYun = new QLineEdit(ts1);
    eYun->setGeometry(483, 96, 89, 20);
    // Names are Chinese, typed through the desktop's input method; Qt switches
    // input methods per application, so the box only keeps them enabled and asks
    // for no Latin-only input.
    eYun->setAttribute(Qt::WA_InputMethodEnabled);
    eYun->setInputMethodHints(Qt::ImhNone);
    bAddFbzy = button(ts1, "增加非本辙韵", 483, 144);
    bCalc = button(ts1, "计算", 483, 200);
    bCalc->setFont(song);
    bDelete = button(ts1, "删除", 483, 168);

    sg = grid(ts2, QRect(8, 8, 465, 377), 64, song);
    Button1 = button(ts2, "退出", 483, 360);
    bAddGroup = button(ts2, "增加数据组", 483, 8);
    bDelGroup = button(ts2, "删除数据组", 483, 32);
    bCalc2 = button(ts2, "合计", 483, 64);

    lbYun = new kesui::ToggleListBox(ts3);
    lbYun->setGeometry(16, 16, 169, 361);
    lbYun->setItemHeight(12);
    Label1 = new kesui::AutoSizeLabel(QStringLiteral("<- 选择要计算的两个韵"), ts3);
    Label1->move(200, 24);
    Button2 = button(ts3, "退出", 483, 360);
    bCalc3 = button(ts3, "计算", 200, 56, 129);
    lResult = new kesui::AutoSizeLabel(QString(), ts3);
    lResult->move(200, 96);

    // The anchors keep each control's distances to the edges of its page, as the
    // page is laid out for the window's designed size.
    using kesui::Bottom;
    using kesui::Left;
    using kesui::Right;
    using kesui::Top;
    anchors_.anchor(pc, Left | Top | Right | Bottom, size());
    const QSize page = pc->pageSize();
    anchors_.anchor(sGrid, Left | Top | Right | Bottom, page);
    anchors_.anchor(sg, Left | Top | Right | Bottom, page);
    anchors_.anchor(lbYun, Left | Top | Bottom, page);
    for (QWidget* w : std::initializer_list<QWidget*>{bNew, bLoad, bSave, bAddBzy, eYun, bAddFbzy, bCalc,
                                                      bDelete, bAddGroup, bDelGroup, bCalc2})
        anchors_.anchor(w, Top | Right, page);
    for (QWidget* w : std::initializer_list<QWidget*>{bExit, Button1, Button2})
        anchors_.anchor(w, Right | Bottom, page);
    anchors_.anchor(bCalc3, Left | Top, page);

    // "计算" of the first page is the default button and acts only while its page
    // is shown; Esc clicks the "退出" of the page in view.
    keys_ = new kesui::WindowKeys(this);
    keys_->addDefaultButton(bCalc);
    keys_->addCancelButton(bExit);
    keys_->addCancelButton(Button1);
    keys_->addCancelButton(Button2);
    keys_->setTabOrder({pc,      bNew,   sGrid,   bLoad,     bSave,     bExit,  bAddBzy,
                        eYun,    bAddFbzy, bCalc, bDelete,   sg,        Button1, bAddGroup,
                        bDelGroup, bCalc2, lbYun, Button2,   bCalc3});

    const QString filter = QStringLiteral("Kestrun数据|*.ks|所有文件|*.*");
    if (dialogs) {
        SaveDialog1 = dialogs;
        OpenDialog1 = dialogs;
    } else {
        ownSaveDialog_ = std::make_unique<kesui::QtFileChooser>(this, filter, QStringLiteral("ks"));
        ownOpenDialog_ = std::make_unique<kesui::QtFileChooser>(this, filter, QStringLiteral("ks"));
        SaveDialog1 = ownSaveDialog_.get();
        OpenDialog1 = ownOpenDialog_.get();
    }
    if (!failures || !messages)
        ownBoxes_ = std::make_unique<kesui::MessageBoxes>(this);
    failures_ = failures ? failures : ownBoxes_.get();
    messages_ = messages ? messages : ownBoxes_.get();

    connect(bNew, &QPushButton::clicked, this, &TForm1::bNewClick);
    connect(bLoad, &QPushButton::clicked, this, &TForm1::bLoadClick);
    connect(bSave, &QPushButton::clicked, this, &TForm1::bSaveClick);
    connect(bAddBzy, &QPushButton::clicked, this, &TForm1::bAddBzyClick);
    connect(bAddFbzy, &QPushButton::clicked, this, &TForm1::bAddFbzyClick);
    connect(bDelete, &QPushButton::clicked, this, &TForm1::bDeleteClick);
    connect(bCalc, &QPushButton::clicked, this, &TForm1::bCalcClick);
    connect(bAddGroup, &QPushButton::clicked, this, &TForm1::bAddGroupClick);
    connect(bDelGroup, &QPushButton::clicked, this, &TForm1::bDelGroupClick);
    connect(bCalc2, &QPushButton::clicked, this, &TForm1::bCalc2Click);
    connect(bCalc3, &QPushButton::clicked, this, &TForm1::bCalc3Click);
    for (QPushButton* quit : {bExit, Button1, Button2})
        connect(quit, &QPushButton::clicked, this, &TForm1::bExitClick);
    connect(pc, &kesui::PageControl::pageEntered, this, [this](int index) {
        if (pc->widget(index) == ts3)
            ts3Enter();
    });

    FormCreate();
}

TForm1::~TForm1()
{
    // The document goes before the window's children: the grids let go of their
    // sheets, and no page event reaches a handler any more.
    disconnect(pc, nullptr, this, nullptr);
    sGrid->onDrawCell = nullptr;
    sg->onDrawCell = nullptr;
    sGrid->setSheet(nullptr);
    sg->setSheet(nullptr);
}

void TForm1::run(const std::function<void()>& command)
{
    kesui::runCommand(*failures_, command);
}

// Create: counters 0, sGrid 3 x 2 with two header columns and a header row, sg one
// column and the sum row "合计"; the grids show the document's sheets.
void TForm1::FormCreate()
{
    run([this] {
        eYunBox_ = std::make_unique<kesui::LineEditBox>(eYun);
        bDeleteBox_ = std::make_unique<kesui::PushDeleteButton>(bDelete);
        document_ = std::make_unique<Document>(*eYunBox_, *bDeleteBox_);
        document_->sGrid.onSelectCell = [this](int col, int row) { sGridSelectCell(col, row); };
        sGrid->setSheet(&document_->sGrid);
        sg->setSheet(&document_->sg);
        sGrid->onDrawCell = [this](common::Canvas& canvas, int col, int row, common::Rect rect,
                                   kesui::CellState state) { sGridDrawCell(canvas, col, row, rect, state); };
        sg->onDrawCell = [this](common::Canvas& canvas, int col, int row, common::Rect rect,
                                kesui::CellState state) { sgDrawCell(canvas, col, row, rect, state); };
    });
}

void TForm1::bNewClick()
{
    run([this] { document_->newDocument(); });
}

void TForm1::bLoadClick()
{
    run([this] { document_->load(dialogs_); });
}

void TForm1::bSaveClick()
{
    run([this] { document_->save(dialogs_); });
}

void TForm1::bAddBzyClick()
{
    run([this] { document_->addInGroupRhyme(); });
}

void TForm1::bAddFbzyClick()
{
    run([this] { document_->addOutOfGroupRhyme(); });
}

void TForm1::bDeleteClick()
{
    run([this] { document_->deleteRhyme(); });
}

void TForm1::bCalcClick()
{
    run([this] { document_->compute(); });
}

void TForm1::sGridSelectCell(int col, int row)
{
    run([this, col, row] { document_->selectCell(col, row); });
}

// Names centred; the indexes above the diagonal right-aligned on light cyan; the
// out-of-group counts on light yellow; totals and in-group counts right-aligned on
// the colour the grid chose.
void TForm1::sGridDrawCell(common::Canvas& canvas, int col, int row, common::Rect rect, kesui::CellState)
{
    const std::string& text = document_->sGrid.cell(col, row);
    if (col == 0 || (row == 0 && col >= 2))
        common::PaintCentred(canvas, rect, text);
    else if (row >= 1 && col - row >= 2)
        common::PaintRight(canvas, rect, text, common::kLightCyan);
    else if (col >= 2 && row > document_->nBzy)
        common::PaintRight(canvas, rect, text, common::kLightYellow);
    else
        common::PaintRight(canvas, rect, text);
}

void TForm1::bAddGroupClick()
{
    run([this] { document_->addGroup(); });
}

void TForm1::bDelGroupClick()
{
    run([this] { document_->deleteGroup(); });
}

void TForm1::bCalc2Click()
{
    run([this] { document_->sumGroups(); });
}

// Group numbers, "合计" and the pair headers centred (column 0 also before it
// becomes a header column); the sum row right-aligned on light cyan; the group
// counts right-aligned on the grid's colour.
void TForm1::sgDrawCell(common::Canvas& canvas, int col, int row, common::Rect rect, kesui::CellState)
{
    const common::Sheet& sheet = document_->sg;
    const std::string& text = sheet.cell(col, row);
    if (col == 0 || row == 0)
        common::PaintCentred(canvas, rect, text);
    else if (row == sheet.rowCount() - 1)
        common::PaintRight(canvas, rect, text, common::kLightCyan);
    else
        common::PaintRight(canvas, rect, text);
}

// Arriving on "T检验" lists the in-group rhymes as they are now; the old
// selection goes with the old items.
void TForm1::ts3Enter()
{
    run([this] {
        QStringList names;
        for (const std::string& name : document_->rhymeList())
            names.append(QString::fromStdString(name));
        lbYun->setItems(names);
    });
}

void TForm1::bCalc3Click()
{
    run([this] {
        if (const auto caption = document_->tTest(lbYun->selectedPositions(), *messages_))
            lResult->setCaption(QString::fromStdString(*caption));
    });
}

// Quit, from any page: the event loop stops and the tool ends, without a question
// and without saving.
void TForm1::bExitClick()
{
    emit exitRequested();
    QCoreApplication::exit(0);
}

} // namespace rhymeindex
