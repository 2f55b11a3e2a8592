#pragma once
// The paint rules' Canvas over a QPainter: what a grid's draw hook paints on.
//
// The grid paints one cell at a time and tells the canvas which cell and in which
// colours (startCell). Everything drawn then stays inside that cell, so a long text
// never runs over its neighbour, whichever side it was drawn from; the canvas
// remembers whether the last text written in the cell was cut (the grid's tooltip
// asks). In a selected cell, a background that the hook chose itself (a tint) is
// shown mixed with the selection colour, and text always goes in the one of the
// cell's two text colours that stands out from what is behind it.
#include "common/Paint.h"

#include <QColor>
#include <QFont>

#include <optional>

class QPainter;

namespace kesui {

QColor toQColor(common::Color color);
common::Color fromQColor(const QColor& color);

// The colours the grid chose for a cell.
struct CellColours {
    common::Color fill;      // the cell's background, the brush the hook finds
    common::Color text;      // its text colour
    common::Color otherText; // the grid's other text colour, for a background `text` is lost on
    // Set for a selected cell: the selection colour (the same as fill).
    std::optional<common::Color> highlight;
};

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
    // Top-left at (x, y), on an opaque box of the brush colour, clipped to the cell;
    // moved left where the font draws the text wider than the paint rules reckon
    // and it would run past the cell's right edge (see the source).
    void textOut(int x, int y, std::string_view text) override;

    // Starts painting a cell: sets the brush to its fill. The painter's clip must
    // already keep drawing inside the cell (the grid sets it around each cell).
    void startCell(const common::Rect& cell, const CellColours& colours);
    // The grid's own text: transparent.
    void cellText(int x, int y, std::string_view text);
    // Whether the text last written in the cell since it was last filled whole
    // reaches past the cell's edges.
    bool textCut() const { return cut_; }

    // How wide the text is drawn in the grid's font.
    int textWidth(std::string_view text) const;

private:
    // What is behind a text or fill drawn now.
    common::Color shownBrush() const;
    void drawText(int x, int y, const QString& text);
    void noteTextBox(int x, int y, int width);

    QPainter& painter_;
    QFont font_;
    int pixelHeight_;
    int baseline_;
    common::Color brush_{255, 255, 255};
    common::Rect cell_{};
    CellColours colours_{{255, 255, 255}, {0, 0, 0}, {255, 255, 255}, std::nullopt};
    bool cut_ = false;
};

} // namespace kesui
