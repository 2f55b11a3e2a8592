#include "zheindex/main2.h"

#include "common/Paint.h"
#include "common/ui/Application.h"
#include "common/ui/WindowKeys.h"

#include <QLineEdit>
#include <QPushButton>

namespace zheindex {

// One 12-pixel Song face for the whole window: every control inherits it.
TForm1::TForm1(common::FileChooser* dialogs, kesui::FailureSink* failures, QWidget* parent)
    : ToolWindow(QStringLiteral("Tavrisk (辙离合指数)"), QSize(593, 425), kesui::songFont(12), failures, parent)
{
    // Siblings created later lie above the earlier ones. bNew comes first, so when a
    // wider window stretches the grid across it, the grid covers it.
    bNew = button(this, "新建", 496, 8, &TForm1::bNewClick);
    sGrid = grid(this, QRect(9, 8, 472, 409), 50);
    bLoad = button(this, "取盘", 496, 32, &TForm1::bLoadClick);
    bSave = button(this, "存盘", 496, 56, &TForm1::bSaveClick);
    bExit = button(this, "退出", 496, 392, &TForm1::bExitClick);
    bAddZhe = button(this, "增加辙", 496, 120, &TForm1::bAddZheClick);
    eYun = nameBox(this, 496, 96);
    bCalc = button(this, "计算", 496, 248, &TForm1::bCalcClick);
    bDelete = button(this, "删除", 496, 144, &TForm1::bDeleteClick);
    bzzs = button(this, "输入总字次", 496, 168, &TForm1::bzzsClick);

    using kesui::Bottom;
    using kesui::Left;
    using kesui::Right;
    using kesui::Top;
    anchor({sGrid}, Left | Top | Right | Bottom);
    // Unlike every other button, bNew stays where it is.
    anchor({bNew}, Left | Top);
    anchor({bLoad, bSave, eYun, bAddZhe, bCalc, bDelete, bzzs}, Top | Right);
    anchor({bExit}, Right | Bottom);

    kesui::WindowKeys* keys = kesui::installWindowKeys(this, bCalc, bExit);
    keys->setTabOrder({sGrid, bNew, bLoad, bSave, eYun, bAddZhe, bCalc, bExit, bDelete, bzzs});

    dialogs_ = fileChooser(dialogs, QStringLiteral("Kestrun数据 (辙离合指数)|*.ks2|所有文件|*.*"), QStringLiteral("ks2"));

    FormCreate();
}

// Create: nZhe and nZzs 0, the empty 3 x 2 sheet with two header columns and one
// header row, and the grid showing it.
void TForm1::FormCreate()
{
    run([this] {
        document_ = &createDocument<Document>(eYun, bDelete, sGrid, &TForm1::sGridSelectCell, &TForm1::sGridDrawCell);
    });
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
