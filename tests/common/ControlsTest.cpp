/*
 * Checks that showRowInDeleteButton captions the headless button with the row's column-0 text,
 * showing empty quotes for a blank row, and disables it with a bare caption on header row 0.
 */
#include "common/Controls.h"
#include "common/Sheet.h"

#include <gtest/gtest.h>

using namespace common;

TEST(Controls, DeleteButtonNamesTheRowOrIsDisabledOnTheHeader)
{
    Sheet sheet(3, 3, 1, 1);
    sheet.setCell(0, 1, "东");
    HeadlessDeleteButton button;
    showRowInDeleteButton(button, sheet, 1);
    EXPECT_TRUE(button.enabled);
    EXPECT_EQ(button.caption, "删除\"东\"");
    showRowInDeleteButton(button, sheet, 2);
    EXPECT_EQ(button.caption, "删除\"\"");
    showRowInDeleteButton(button, sheet, 0);
    EXPECT_FALSE(button.enabled);
    EXPECT_EQ(button.caption, "删除");
}
