/*
 * Places cell text by its GB18030 byte length and the canvas's negative font height, after filling
 * the rectangle.
 */
#include "common/Paint.h"

#include "common/Gb18030.h"

namespace common {

namespace {

int textTop(const Rect& rect, int h)
{
    // With height -12, top 0 and bottom 30 this gives 0 + (-12 + 30) / 2 = 9.
    return rect.top + (h + rect.bottom - rect.top) / 2;
}

} // namespace

void PaintCentred(Canvas& canvas, const Rect& rect, std::string_view text)
{
    const int h = canvas.fontHeight();
    const int l = static_cast<int>(gb18030Length(text));
    canvas.fillRect(rect);
    // Integer division truncates towards zero, as the layout rules expect.
    canvas.textOut(rect.left + (l * h / 2 + rect.right - rect.left) / 2, textTop(rect, h), text);
}

void PaintRight(Canvas& canvas, const Rect& rect, std::string_view text, std::optional<Color> tint)
{
    if (tint)
        canvas.setBrushColor(*tint);
    const int h = canvas.fontHeight();
    const int l = static_cast<int>(gb18030Length(text));
    canvas.fillRect(rect);
    // l * h / 2 is minus the text's width: 4 bytes at -12 give -24, so the text ends 3 pixels
    // inside the right edge.
    canvas.textOut(l * h / 2 + rect.right - 3, textTop(rect, h), text);
}

} // namespace common
