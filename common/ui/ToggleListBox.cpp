#include "common/ui/ToggleListBox.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace kesui {

namespace {

// Draws each item in exactly its fixed height. The style's own item painting
// centres the font's full line height, which for the CJK fonts is far taller than
// the item, and cuts the characters.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    explicit FixedHeightDelegate(ToggleListBox* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), list_->itemHeight());
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& pal = option.palette;
        painter->save();
        painter->fillRect(option.rect, selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
        const QFont font = option.font;
        const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
        // The ideographs sit in the top 88 % of the em box above the baseline.
        const int baseline =
            std::min(QFontMetrics(font).ascent(), static_cast<int>(std::lround(pixels * 0.88)));
        const int top = option.rect.top() + std::max(0, (option.rect.height() - pixels) / 2);
        painter->setFont(font);
        painter->setPen(selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
        painter->setClipRect(option.rect);
        painter->drawText(QPoint(option.rect.left() + 2, top + baseline), index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_HasFocus) {
            QPen pen(selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
            pen.setStyle(Qt::DotLine);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

private:
    const ToggleListBox* list_;
};

} // namespace

ToggleListBox::ToggleListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::MultiSelection);
    setUniformItemSizes(true);
    setItemDelegate(new FixedHeightDelegate(this));
}

void ToggleListBox::setItemHeight(int height)
{
    itemHeight_ = std::max(1, height);
    // The view caches item sizes; a fresh layout asks the delegate again.
    doItemsLayout();
    viewport()->update();
}

void ToggleListBox::setItems(const QStringList& texts)
{
    clear();
    addItems(texts);
}

std::vector<int> ToggleListBox::selectedPositions() const
{
    std::vector<int> rows;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected())
            rows.push_back(i);
    return rows;
}

} // namespace kesui
