#include "common/ui/PainterCanvas.h"

#include "common/PaintColours.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kesui {

QColor toQColor(common::Color color)
{
    return QColor(color.red, color.green, color.blue);
}

common::Color fromQColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return common::Color{static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
                         static_cast<std::uint8_t>(rgb.blue())};
}

PainterCanvas::PainterCanvas(QPainter& painter, const QFont& font)
    : painter_(painter), font_(font)
{
    pixelHeight_ = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // The layout rules take a text as exactly one font height tall. The CJK fonts
    // here carry tall ascents and descents in their metrics; their ideographs sit in
    // the top 88 % of the em box above the baseline, so the baseline goes there and
    // the opaque box stays one font height, clear of the grid lines below.
    const QFontMetrics metrics(font_);
    baseline_ = std::min(metrics.ascent(), static_cast<int>(std::lround(pixelHeight_ * 0.88)));
}

int PainterCanvas::fontHeight() const
{
    return -pixelHeight_;
}

void PainterCanvas::startCell(const common::Rect& cell, const CellColours& colours)
{
    cell_ = cell;
    colours_ = colours;
    brush_ = colours.fill;
    cut_ = false;
}

common::Color PainterCanvas::shownBrush() const
{
    if (colours_.highlight && brush_ != *colours_.highlight)
        return common::selectedBackground(brush_, *colours_.highlight);
    return brush_;
}

void PainterCanvas::fillRect(const common::Rect& rect)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    painter_.fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                      toQColor(shownBrush()));
    // A fill over the whole cell covers whatever text was there.
    if (rect.left <= cell_.left && rect.top <= cell_.top && rect.right >= cell_.right && rect.bottom >= cell_.bottom)
        cut_ = false;
}

void PainterCanvas::textOut(int x, int y, std::string_view text)
{
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (s.isEmpty())
        return;
    const int width = QFontMetrics(font_).horizontalAdvance(s);
    // The paint rules place a text by reckoning each byte half the font height wide.
    // Where the font draws it wider, a text that starts inside the cell but would
    // run past its right edge moves left to end there (or to start at the left
    // edge): a number that has the room shows whole.
    if (x >= cell_.left && x + width > cell_.right)
        x = std::max(cell_.left, cell_.right - width);
    painter_.fillRect(QRect(x, y, width, pixelHeight_), toQColor(shownBrush()));
    drawText(x, y, s);
    noteTextBox(x, y, width);
}

void PainterCanvas::cellText(int x, int y, std::string_view text)
{
    if (text.empty())
        return;
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    drawText(x, y, s);
    noteTextBox(x, y, QFontMetrics(font_).horizontalAdvance(s));
}

int PainterCanvas::textWidth(std::string_view text) const
{
    return QFontMetrics(font_).horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void PainterCanvas::noteTextBox(int x, int y, int width)
{
    cut_ = x < cell_.left || x + width > cell_.right || y < cell_.top || y + pixelHeight_ > cell_.bottom;
}

void PainterCanvas::drawText(int x, int y, const QString& text)
{
    const common::Color ink = common::readableText(shownBrush(), colours_.text, colours_.otherText);
    painter_.setFont(font_);
    painter_.setPen(toQColor(ink));
    painter_.drawText(QPoint(x, y + baseline_), text);
}

} // namespace kesui
