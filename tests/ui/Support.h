#pragma once
// Small helpers for driving the Qt layer's widgets as a user would.
#include "common/ui/StringGrid.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace uitest {

// The centre of a cell that is on show, in viewport coordinates.
inline QPoint cellCentre(const kesui::StringGrid& grid, int col, int row)
{
    const auto rect = grid.cellRect(col, row);
    if (!rect)
        return QPoint(-1, -1);
    return QPoint((rect->left + rect->right) / 2, (rect->top + rect->bottom) / 2);
}

inline void clickCell(kesui::StringGrid& grid, int col, int row, Qt::KeyboardModifiers mods = {})
{
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, mods, cellCentre(grid, col, row));
}

// What an input method delivers when the user picks Chinese characters: a commit
// to the widget that has the focus.
inline void commitText(QWidget* target, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(target, &event);
}

} // namespace uitest
