#pragma once
// A window with a grid over a sheet of one header row and column, painted as the
// tools paint theirs: the grid's 12-pixel Song font, 50 x 18 cells, names centred,
// everything else right-aligned, column 2 light cyan and column 3 light yellow.
// A button after the grid takes the focus away from it.
#include "common/CellMeaning.h"
#include "common/Sheet.h"
#include "common/ui/Application.h"
#include "common/ui/StringGrid.h"
#include "support/WindowTestSupport.h"

#include <QHelpEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace gridtest {

class GridWindow : public ::testing::Test {
protected:
    explicit GridWindow(int cols = 5, int rows = 5) : sheet(cols, rows, 1, 1) {}

    void SetUp() override
    {
        window.resize(420, 300);
        grid = new kesui::StringGrid(sheet, &window);
        grid->setGeometry(10, 10, 300, 200);
        grid->setFont(kesui::songFont(12));
        grid->setDefaultColWidth(50);
        grid->setDefaultRowHeight(18);
        grid->onDrawCell = [this](common::Canvas& canvas, int col, int row, common::Rect rect, kesui::CellState) {
            common::paintCell(canvas, rect, sheet.cell(col, row), look(col, row));
        };
        next = new QPushButton("next", &window);
        next->setGeometry(320, 10, 80, 25);
        sheet.onSelectCell = [this](int col, int row) { selects.emplace_back(col, row); };
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
        hideTip();
    }

    static common::CellLook look(int col, int row)
    {
        if (col == 0 || row == 0)
            return common::kCentred;
        if (col == 2)
            return common::kRightCyan;
        if (col == 3)
            return common::kRightYellow;
        return common::kRight;
    }

    // The mouse resting on a cell: the tooltip event Qt sends then.
    void restOn(int col, int row)
    {
        const QPoint at = wintest::cellCentre(*grid, col, row);
        QHelpEvent event(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &event);
    }

    // A hidden tooltip lingers for a moment; wait until it is gone.
    static void hideTip()
    {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    }

    common::Sheet sheet;
    QWidget window;
    kesui::StringGrid* grid = nullptr;
    QPushButton* next = nullptr;
    std::vector<std::pair<int, int>> selects;
};

} // namespace gridtest
