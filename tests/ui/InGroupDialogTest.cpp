/*
 * Drives the category dialog through wintest::answerNext, which hands the next QDialog that opens
 * to a callback. The callback records what the dialog shows: each list row's text, with "+" if the
 * row is already checked, and then the text of the button it presses. It checks rows with the
 * space bar on the current row and presses the button. chooseInGroup answers the names of the
 * checked categories, or nothing on Cancel or when no box is checked.
 */
#include "common/ui/InGroupDialog.h"

#include "support/WindowTestSupport.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using wintest::answerNext;

const std::vector<rhymetable::CategoryOccurrences> categories = {{"东", 120}, {"冬", 3}, {"钟", 1}};

// Checks the boxes of the given rows as a user does, with the space bar on the
// current row, then clicks the button.
void answer(QDialog* dialog, std::vector<int> rows, QDialogButtonBox::StandardButton button, QStringList* shown)
{
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("categories"));
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->count(); ++i)
        shown->append(list->item(i)->text() + (list->item(i)->checkState() == Qt::Checked ? "+" : ""));
    for (int row : rows) {
        list->setCurrentRow(row);
        QTest::keyClick(list, Qt::Key_Space);
    }
    auto* box = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    shown->append(box->button(button)->text());
    QTest::mouseClick(box->button(button), Qt::LeftButton);
}

TEST(InGroupDialog, ListsTheCategoriesAndAnswersTheOnesChecked)
{
    kesui::InGroupDialog dialog(nullptr);
    QStringList shown;
    answerNext<QDialog>([&](QDialog* d) { answer(d, {2, 0}, QDialogButtonBox::Ok, &shown); });
    // Rows are checked 2 then 0, yet the answer is 东 then 钟: the list's order, not the order of
    // checking.
    EXPECT_EQ(dialog.chooseInGroup(categories), (std::vector<std::string>{"东", "钟"}));
    EXPECT_EQ(shown, QStringList({"东（120）", "冬（3）", "钟（1）", "确定"}));
}

TEST(InGroupDialog, CancelOrNothingCheckedAnswersNothing)
{
    kesui::InGroupDialog dialog(nullptr);
    QStringList shown;
    answerNext<QDialog>([&](QDialog* d) { answer(d, {1}, QDialogButtonBox::Cancel, &shown); });
    EXPECT_EQ(dialog.chooseInGroup(categories), std::vector<std::string>{});
    EXPECT_EQ(shown.last(), QStringLiteral("取消"));

    // shown still holds the first call's entries and keeps growing, which is why the test above
    // checks only its last entry.
    answerNext<QDialog>([&](QDialog* d) { answer(d, {}, QDialogButtonBox::Ok, &shown); });
    EXPECT_EQ(dialog.chooseInGroup(categories), std::vector<std::string>{});
}

} // namespace
