#include "zheindex/main2.h"

#include "common/CellMeaning.h"
#include "common/ui/Application.h"
#include "common/ui/WindowKeys.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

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

    dialogs_ = fileChooser(dialogs, Document::kTool);

    FormCreate();
}

// Create: nZhe and nZzs 0, the empty 3 x 2 sheet with two header columns and one
// header row, and the grid showing it.
void TForm1::FormCreate()
{
    run([this] {
        document_ = &createDocument<Document>(eYun, bDelete);
        showSheet(sGrid, document_->sGrid, std::bind_front(&TForm1::sGridDrawCell, this));
    });
}

// Each cell as the document says it looks (Document::cellMeaning).
void TForm1::sGridDrawCell(common::Canvas& canvas, int col, int row, common::Rect rect, kesui::CellState)
{
    common::paintCell(canvas, rect, document_->sGrid.cell(col, row), document_->cellMeaning(0, col, row).look);
}

} // namespace zheindex
