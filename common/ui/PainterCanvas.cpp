#include "common/ui/PainterCanvas.h"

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

void PainterCanvas::fillRect(const common::Rect& rect)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    painter_.fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                      toQColor(brush_));
}

void PainterCanvas::textOut(int x, int y, std::string_view text)
{
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (s.isEmpty())
        return;
    const int width = QFontMetrics(font_).horizontalAdvance(s);
    painter_.fillRect(QRect(x, y, width, pixelHeight_), toQColor(brush_));
    drawText(x, y, s);
}

void PainterCanvas::cellText(const common::Rect& cell, int x, int y, std::string_view text)
{
    if (text.empty())
        return;
    painter_.save();
    painter_.setClipRect(QRect(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top),
                         Qt::IntersectClip);
    drawText(x, y, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    painter_.restore();
}

void PainterCanvas::drawText(int x, int y, const QString& text)
{
    painter_.setFont(font_);
    painter_.setPen(fontColor_);
    painter_.drawText(QPoint(x, y + baseline_), text);
}

} // namespace kesui
