/*
 * Builds the in-group dialog afresh on the stack each time it is asked: a label, a list with one
 * checkable row per category in the given order, and 确定 and 取消 wired to accept and reject. The row
 * index is the only link back to the categories. On 确定, each checked row i yields
 * categories[i].name, so the result keeps the given order. Any other way of closing returns an
 * empty list.
 */
#include "common/ui/InGroupDialog.h"

#include "common/Integers.h"
#include "common/ui/MessageBoxes.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kesui {

std::vector<std::string> InGroupDialog::chooseInGroup(const std::vector<rhymetable::CategoryOccurrences>& categories)
{
    QDialog dialog(parent_);
    dialog.setWindowTitle(applicationTitle());
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("选择本辙韵（括号中为字次）："), &dialog));

    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("categories"));
    for (const rhymetable::CategoryOccurrences& category : categories) {
        auto* item = new QListWidgetItem(
            QString::fromStdString(category.name + "（" + common::IntToStr(category.occurrences) + "）"), list);
        // Checkable and selectable but not editable, so a row's text, which carries the count, is
        // never read back.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    list->setCurrentRow(0);
    layout->addWidget(list);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(260, 360);

    std::vector<std::string> chosen;
    if (dialog.exec() != QDialog::Accepted)
        return chosen;
    // List rows and categories correspond one to one by index, since one row was added per
    // category in order.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            chosen.push_back(categories[static_cast<std::size_t>(i)].name);
    return chosen;
}

} // namespace kesui
