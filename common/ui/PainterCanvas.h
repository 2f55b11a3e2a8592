#pragma once
// The paint rules' Canvas over a QPainter: what a grid's draw hook paints on.
#include "common/Paint.h"

#include <QColor>
#include <QFont>

class QPainter;

namespace kesui {

QColor toQColor(common::Color color);
common::Color fromQColor(const QColor& color);

class PainterCanvas : public common::Canvas {
public:
    // The painter must outlive the canvas. The font is the grid's; its pixel size
    // gives fontHeight (negative, as the paint rules expect).
    PainterCanvas(QPainter& painter, const QFont& font);

    int fontHeight() const override;
    common::Color brushColor() const override { return brush_; }
    void setBrushColor(common::Color color) override { brush_ = color; }
    // Right and bottom are exclusive, as in every cell rectangle.
    void fillRect(const common::Rect& rect) override;
    // Top-left at (x, y), on an opaque box of the brush colour, not clipped to any
    // cell: only the painter's own clip (the grid's viewport) applies.
    void textOut(int x, int y, std::string_view text) override;

    // The grid's own text: transparent, clipped to the cell.
    void cellText(const common::Rect& cell, int x, int y, std::string_view text);

    QColor fontColor() const { return fontColor_; }
    void setFontColor(const QColor& color) { fontColor_ = color; }

private:
    void drawText(int x, int y, const QString& text);

    QPainter& painter_;
    QFont font_;
    int pixelHeight_;
    int baseline_;
    common::Color brush_{255, 255, 255};
    QColor fontColor_{Qt::black};
};

} // namespace kesui
