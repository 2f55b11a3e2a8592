#include "chisquare/MAIN3.h"

#include "common/Paint.h"
#include "common/ui/Application.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/WindowKeys.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace chisquare {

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
    setWindowTitle(QStringLiteral("Tavrisk(卡方计算)"));
    resize(593, 425);
    kesui::centreOnScreen(this);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // The window's own font is an 11-pixel sans face; the grid and "计算" carry the
    // 12-pixel Song face.
    setFont(kesui::sansFont(11));

    // Created in tab order; bNew comes after the grid and so lies above it when a
    // wider window slides the grid under it.
    bExit = button(this, "退出", 496, 392);
    sGrid = new kesui::StringGrid(this);
    sGrid->setGeometry(9, 8, 472, 409);
    sGrid->setDefaultColWidth(50);
    sGrid->setDefaultRowHeight(18);
    sGrid->setFont(kesui::songFont(12));
    bNew = button(this, "新建", 496, 8);
    bLoad = button(this, "取盘", 496, 32);
    bSave = button(this, "存盘", 496, 56);
    bAddZhe = button(this, "增加韵名", 496, 120);
    eYun = new QLineEdit(this);
    eYun->setGeometry(496, 96, 89, 20);
    // The names are Chinese, typed through the desktop's input method. Qt switches
    // input methods per application, not per control, so the box cannot switch one
    // on by itself: it only keeps input methods enabled and asks for no Latin-only
    // input. Where no Chinese input method exists there is nothing to switch.
    eYun->setAttribute(Qt::WA_InputMethodEnabled);
    eYun->setInputMethodHints(Qt::ImhNone);
    bCalc = button(this, "计算", 496, 248);
    bCalc->setFont(kesui::songFont(12));
    bDelete = button(this, "删除", 496, 144);

    using kesui::Bottom;
    using kesui::Left;
    using kesui::Right;
    using kesui::Top;
    anchors_.anchor(bExit, Right | Bottom);
    anchors_.anchor(sGrid, Left | Top | Right | Bottom);
    anchors_.anchor(bNew, Left | Top);
    for (QWidget* w : {static_cast<QWidget*>(bLoad), static_cast<QWidget*>(bSave),
                       static_cast<QWidget*>(bAddZhe), static_cast<QWidget*>(eYun),
                       static_cast<QWidget*>(bCalc), static_cast<QWidget*>(bDelete)})
        anchors_.anchor(w, Top | Right);

    keys_ = kesui::installWindowKeys(this, bCalc, bExit);
    keys_->setTabOrder({bExit, sGrid, bNew, bLoad, bSave, bAddZhe, eYun, bCalc, bDelete});

    if (!dialogs) {
        const QString filter = QStringLiteral("Kestrun数据 (卡方计算)|*.ks3|所有文件|*.*");
        ownDialogs_ = std::make_unique<kesui::QtFileChooser>(this, filter, QStringLiteral("ks3"));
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

// Create: the document starts empty (nYun 0, a 2 x 2 sheet with one header row and
// column), and the grid shows its sheet.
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
    run([this] { document_->addRhyme(); });
}

void TForm1::bDeleteClick()
{
    run([this] { document_->deleteRhyme(); });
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

// Names centred, figures (upper triangle) right-aligned on light cyan, counts
// right-aligned on the colour the grid chose.
void TForm1::sGridDrawCell(common::Canvas& canvas, int col, int row, common::Rect rect, kesui::CellState)
{
    const std::string& text = document_->sGrid.cell(col, row);
    if (col == 0 || row == 0)
        common::PaintCentred(canvas, rect, text);
    else if (col > row)
        common::PaintRight(canvas, rect, text, common::kLightCyan);
    else
        common::PaintRight(canvas, rect, text);
}

} // namespace chisquare
