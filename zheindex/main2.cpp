#include "zheindex/main2.h"

#include "common/Paint.h"
#include "common/ui/Application.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/WindowKeys.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace zheindex {

namespace {

QPushButton* button(QWidget* parent, const char* caption, int left, int top)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setGeometry(left, top, 89, 25);
    return b;
}

} // namespace

TForm1::TForm1(common::FileChooser* dialogs, kesui::FailureSink* failures, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Tavrisk (辙离合指数)"));
    resize(593, 425);
    kesui::centreOnScreen(this);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // One 12-pixel Song face for the whole window: every control inherits it.
    setFont(kesui::songFont(12));

    // Siblings created later lie above the earlier ones. bNew comes first, so when a
    // wider window stretches the grid across it, the grid covers it.
    bNew = button(this, "新建", 496, 8);
    sGrid = new kesui::StringGrid(this);
    sGrid->setGeometry(9, 8, 472, 409);
    sGrid->setDefaultColWidth(50);
    sGrid->setDefaultRowHeight(18);
    bLoad = button(this, "取盘", 496, 32);
    bSave = button(this, "存盘", 496, 56);
    bExit = button(this, "退出", 496, 392);
    bAddZhe = button(this, "增加辙", 496, 120);
    // Names are typed through whatever input method the desktop has on; the box
    // switches none on by itself.
    eYun = new QLineEdit(this);
    eYun->setGeometry(496, 96, 89, 20);
    bCalc = button(this, "计算", 496, 248);
    bDelete = button(this, "删除", 496, 144);
    bzzs = button(this, "输入总字次", 496, 168);

    using kesui::Bottom;
    using kesui::Left;
    using kesui::Right;
    using kesui::Top;
    anchors_.anchor(sGrid, Left | Top | Right | Bottom);
    // Unlike every other button, bNew stays where it is.
    anchors_.anchor(bNew, Left | Top);
    for (QWidget* w : {static_cast<QWidget*>(bLoad), static_cast<QWidget*>(bSave),
                       static_cast<QWidget*>(eYun), static_cast<QWidget*>(bAddZhe),
                       static_cast<QWidget*>(bCalc), static_cast<QWidget*>(bDelete),
                       static_cast<QWidget*>(bzzs)})
        anchors_.anchor(w, Top | Right);
    anchors_.anchor(bExit, Right | Bottom);

    keys_ = kesui::installWindowKeys(this, bCalc, bExit);
    keys_->setTabOrder({sGrid, bNew, bLoad, bSave, eYun, bAddZhe, bCalc, bExit, bDelete, bzzs});

    if (!dialogs) {
        const QString filter = QStringLiteral("Kestrun数据 (辙离合指数)|*.ks2|所有文件|*.*");
        ownDialogs_ = std::make_unique<kesui::QtFileChooser>(this, filter, QStringLiteral("ks2"));
        dialogs = ownDialogs_.get();
    }
    if (!failures) {
        ownBoxes_ = std::make_unique<kesui::MessageBoxes>(this);
        failures = ownBoxes_.get();
    }
    dialogs_ = dialogs;
    failures_ = failures;

    connect(bNew, &QPushButton::clicked, this, &TForm1::bNewClick);
    connect(bLoad, &QPushButton::clicked, this, &TForm1::bLoadClick);
    connect(bSave, &QPushButton::clicked, this, &TForm1::bSaveClick);
    connect(bAddZhe, &QPushButton::clicked, this, &TForm1::bAddZheClick);
    connect(bDelete, &QPushButton::clicked, this, &TForm1::bDeleteClick);
    connect(bzzs, &QPushButton::clicked, this, &TForm1::bzzsClick);
    connect(bCalc, &QPushButton::clicked, this, &TForm1::bCalcClick);
    connect(bExit, &QPushButton::clicked, this, &TForm1::bExitClick);

    FormCreate();
}

TForm1::~TForm1()
{
    // The document goes before the window's children: the grid lets go of its sheet.
    sGrid->setSheet(nullptr);
}

void TForm1::run(const std::function<void()>& command)
{
    kesui::runCommand(*failures_, command);
}

// Create: nZhe and nZzs 0, the empty 3 x 2 sheet with two header columns and one
// header row, and the grid showing it.
void TForm1::FormCreate()
{
    run([this] {
        eYunBox_ = std::make_unique<kesui::LineEditBox>(eYun);
        bDeleteBox_ = std::make_unique<kesui::PushDeleteButton>(bDelete);
        document_ = std::make_unique<Document>(*eYunBox_, *bDeleteBox_);
        document_->sGrid.onSelectCell = [this](int col, int row) { sGridSelectCell(col, row); };
        sGrid->setSheet(&document_->sGrid);
        sGrid->onDrawCell = [this](common::Canvas& canvas, int col, int row, common::Rect rect,
                                   kesui::CellState state) { sGridDrawCell(canvas, col, row, rect, state); };
    });
}

void TForm1::bNewClick()
{
    run([this] { document_->newDocument(); });
}

void TForm1::bLoadClick()
{
    run([this] { document_->load(*dialogs_); });
}

void TForm1::bSaveClick()
{
    run([this] { document_->save(*dialogs_); });
}

void TForm1::bAddZheClick()
{
    run([this] { document_->addZhe(); });
}

void TForm1::bDeleteClick()
{
    run([this] { document_->deleteZhe(); });
}

void TForm1::bzzsClick()
{
    run([this] { document_->enterTotal(); });
}

void TForm1::bCalcClick()
{
    run([this] { document_->compute(); });
}

// Quit: the event loop stops and the tool ends, without a question and without
// saving.
void TForm1::bExitClick()
{
    emit exitRequested();
    QCoreApplication::exit(0);
}

void TForm1::sGridSelectCell(int col, int row)
{
    run([this, col, row] { document_->selectCell(col, row); });
}

// Names (column 0 with the corner, and row 0 from column 2) centred; the upper
// triangle, where the indexes go, right-aligned on light cyan whether filled or
// not; the total character count, the totals and the counts right-aligned on the
// colour the grid chose. The rule goes by column and row alone.
void TForm1::sGridDrawCell(common::Canvas& canvas, int col, int row, common::Rect rect, kesui::CellState)
{
    run([&] {
        const std::string& text = document_->sGrid.cell(col, row);
        if (col == 0 || (row == 0 && col >= 2))
            common::PaintCentred(canvas, rect, text);
        else if (row >= 1 && col >= row + 2)
            common::PaintRight(canvas, rect, text, common::kLightCyan);
        else
            common::PaintRight(canvas, rect, text);
    });
}

} // namespace zheindex
