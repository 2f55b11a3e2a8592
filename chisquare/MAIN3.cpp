#include "chisquare/MAIN3.h"

#include "common/CellMeaning.h"
#include "common/ui/Application.h"
#include "common/ui/WindowKeys.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace chisquare {

// The window's own font is an 11-pixel sans face; the grid and "计算" carry the
// 12-pixel Song face.
TForm1::TForm1(common::FileChooser* dialogs, kesui::FailureSink* failures, QWidget* parent)
    : ToolWindow(QStringLiteral("Tavrisk(卡方计算)"), QSize(593, 425), kesui::sansFont(11), failures, parent)
{
    // Created in tab order; bNew comes after the grid and so lies above it when a
    // wider window slides the grid under it.
    bExit = button(this, "退出", 496, 392, &TForm1::bExitClick);
    sGrid = grid(this, QRect(9, 8, 472, 409), 50);
    sGrid->setFont(kesui::songFont(12));
    bNew = button(this, "新建", 496, 8, &TForm1::bNewClick);
    bLoad = button(this, "取盘", 496, 32, &TForm1::bLoadClick);
    bSave = button(this, "存盘", 496, 56, &TForm1::bSaveClick);
    bAddZhe = button(this, "增加韵名", 496, 120, &TForm1::bAddZheClick);
    eYun = nameBox(this, 496, 96);
    bCalc = button(this, "计算", 496, 248, &TForm1::bCalcClick);
    bCalc->setFont(kesui::songFont(12));
    bDelete = button(this, "删除", 496, 144, &TForm1::bDeleteClick);

    using kesui::Bottom;
    using kesui::Left;
    using kesui::Right;
    using kesui::Top;
    anchor({bExit}, Right | Bottom);
    anchor({sGrid}, Left | Top | Right | Bottom);
    anchor({bNew}, Left | Top);
    anchor({bLoad, bSave, bAddZhe, eYun, bCalc, bDelete}, Top | Right);

    kesui::WindowKeys* keys = kesui::installWindowKeys(this, bCalc, bExit);
    keys->setTabOrder({bExit, sGrid, bNew, bLoad, bSave, bAddZhe, eYun, bCalc, bDelete});

    dialogs_ = fileChooser(dialogs, Document::kTool);

    FormCreate();
}

// Create: the document starts empty (nYun 0, a 2 x 2 sheet with one header row and
// column), and the grid shows its sheet.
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

} // namespace chisquare
