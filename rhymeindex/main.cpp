#include "rhymeindex/main.h"

#include "common/CellMeaning.h"
#include "common/ui/Application.h"
#include "common/ui/WindowKeys.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <functional>

namespace rhymeindex {

std::optional<std::string> TForm1::DialogPair::chooseSaveFile(const std::string& proposed)
{
    return form_.SaveDialog1->chooseSaveFile(proposed);
}

std::optional<std::string> TForm1::DialogPair::chooseOpenFile()
{
    return form_.OpenDialog1->chooseOpenFile();
}

kesui::InGroupChoice& TForm1::inGroupChoice()
{
    if (!inGroup_) {
        ownInGroup_ = std::make_unique<kesui::InGroupDialog>(this);
        inGroup_ = ownInGroup_.get();
    }
    return *inGroup_;
}

TForm1::TForm1(common::FileChooser* dialogs, kesui::FailureSink* failures, common::MessageSink* messages,
               QWidget* parent)
    : ToolWindow(QStringLiteral("Tavrisk (韵离合指数)"), QSize(583, 418), kesui::songFont(12), failures, parent)
{
    // Every control, the tabs included, writes in the window's 12-pixel Song face.
    pc = new kesui::PageControl(this);
    pc->setGeometry(0, 0, 583, 418);
    ts1 = pc->addPage(QStringLiteral("整体数据"));
    ts2 = pc->addPage(QStringLiteral("分组数据"));
    ts3 = pc->addPage(QStringLiteral("T检验"));
    pc->setCurrentWidget(ts1);

    // Each page's controls are created in its tab order, so that a control later
    // in the order lies above an earlier one where a narrow window makes them meet.
    bNew = button(ts1, "新建", 483, 8, &TForm1::bNewClick);
    sGrid = grid(ts1, QRect(9, 8, 464, 377), 50);
    bLoad = button(ts1, "取盘", 483, 32, &TForm1::bLoadClick);
    bSave = button(ts1, "存盘", 483, 56, &TForm1::bSaveClick);
    bExit = button(ts1, "退出", 483, 360, &TForm1::bExitClick);
    bAddBzy = button(ts1, "增加本辙韵", 483, 120, &TForm1::bAddBzyClick);
    eYun = nameBox(ts1, 483, 96);
    bAddFbzy = button(ts1, "增加非本辙韵", 483, 144, &TForm1::bAddFbzyClick);
    bCalc = button(ts1, "计算", 483, 200, &TForm1::bCalcClick);
    bDelete = button(ts1, "删除", 483, 168, &TForm1::bDeleteClick);

    sg = grid(ts2, QRect(8, 8, 465, 377), 64);
    Button1 = button(ts2, "退出", 483, 360, &TForm1::bExitClick);
    bAddGroup = button(ts2, "增加数据组", 483, 8, &TForm1::bAddGroupClick);
    bDelGroup = button(ts2, "删除数据组", 483, 32, &TForm1::bDelGroupClick);
    bCalc2 = button(ts2, "合计", 483, 64, &TForm1::bCalc2Click);

    lbYun = new kesui::ToggleListBox(ts3);
    lbYun->setGeometry(16, 16, 169, 361);
    lbYun->setItemHeight(12);
    Label1 = new kesui::AutoSizeLabel(QStringLiteral("<- 选择要计算的两个韵"), ts3);
    Label1->move(200, 24);
    Button2 = button(ts3, "退出", 483, 360, &TForm1::bExitClick);
    bCalc3 = button(ts3, "计算", 200, 56, &TForm1::bCalc3Click, 129);
    lResult = new kesui::AutoSizeLabel(QString(), ts3);
    lResult->move(200, 96);

    // The anchors keep each control's distances to the edges of its page, as the
    // page is laid out for the window's designed size.
    using kesui::Bottom;
    using kesui::Left;
    using kesui::Right;
    using kesui::Top;
    anchor({pc}, Left | Top | Right | Bottom, size());
    const QSize page = pc->pageSize();
    anchor({sGrid, sg}, Left | Top | Right | Bottom, page);
    anchor({lbYun}, Left | Top | Bottom, page);
    anchor({bNew, bLoad, bSave, bAddBzy, eYun, bAddFbzy, bCalc, bDelete, bAddGroup, bDelGroup, bCalc2}, Top | Right,
           page);
    anchor({bExit, Button1, Button2}, Right | Bottom, page);
    anchor({bCalc3}, Left | Top, page);

    // "计算" of the first page is the default button and acts only while its page
    // is shown; Esc clicks the "退出" of the page in view.
    auto* keys = new kesui::WindowKeys(this);
    keys->addDefaultButton(bCalc);
    keys->addCancelButton(bExit);
    keys->addCancelButton(Button1);
    keys->addCancelButton(Button2);
    keys->setTabOrder({pc,      bNew,   sGrid,   bLoad,     bSave,     bExit,  bAddBzy,
                        eYun,    bAddFbzy, bCalc, bDelete,   sg,        Button1, bAddGroup,
                        bDelGroup, bCalc2, lbYun, Button2,   bCalc3});

    // Two real dialogs, so that the open dialog remembers its own last path.
    SaveDialog1 = fileChooser(dialogs, Document::kTool);
    OpenDialog1 = fileChooser(dialogs, Document::kTool);
    messages_ = messages ? messages : &boxes();
    setNoticeSink(messages_);

    connect(pc, &kesui::PageControl::pageEntered, this, [this](int index) {
        if (pc->widget(index) == ts3)
            ts3Enter();
    });

    FormCreate();
}

// Create: counters 0, sGrid 3 x 2 with two header columns and a header row, sg one
// column and the sum row "合计"; the grids show the document's sheets.
void TForm1::FormCreate()
{
    run([this] {
        document_ = &createDocument<Document>(eYun, bDelete);
        showSheet(sGrid, document_->sGrid, std::bind_front(&TForm1::sGridDrawCell, this));
        showSheet(sg, document_->sg, std::bind_front(&TForm1::sgDrawCell, this));
    });
}

// Each cell of either sheet as the document says it looks (Document::cellMeaning).
void TForm1::sGridDrawCell(common::Canvas& canvas, int col, int row, common::Rect rect, kesui::CellState)
{
    common::paintCell(canvas, rect, document_->sGrid.cell(col, row), document_->cellMeaning(0, col, row).look);
}

void TForm1::sgDrawCell(common::Canvas& canvas, int col, int row, common::Rect rect, kesui::CellState)
{
    common::paintCell(canvas, rect, document_->sg.cell(col, row), document_->cellMeaning(1, col, row).look);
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

} // namespace rhymeindex
