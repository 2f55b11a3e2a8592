/*
 * Works out the relative luminance and contrast ratio of sRGB colours, mixes a tint with the
 * highlight, and picks a text colour that reaches kReadableContrast.
 */
#include "common/PaintColours.h"

#include <cmath>

namespace common {

namespace {

double linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    // Undoes the sRGB transfer curve, with a linear segment near black and a 2.4 power above it.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t mix(std::uint8_t own, std::uint8_t highlight)
{
    // Weights 4:3, rounded to nearest by the +3: own 240 and highlight 0 give (960 + 3) / 7 = 137.
    return static_cast<std::uint8_t>((own * 4 + highlight * 3 + 3) / 7);
}

} // namespace

double luminance(Color color)
{
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

double contrastRatio(Color a, Color b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The brighter colour always goes on top, so the ratio is never below 1.
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

Color selectedBackground(Color own, Color highlight)
{
    return Color{mix(own.red, highlight.red), mix(own.green, highlight.green), mix(own.blue, highlight.blue)};
}

Color readableText(Color background, Color preferred, Color alternative)
{
    if (contrastRatio(preferred, background) >= kReadableContrast)
        return preferred;
    Color best = preferred;
    // The strict > keeps the earlier colour on a tie, and keeps preferred when no candidate beats
    // it.
    for (Color candidate : {alternative, Color{0, 0, 0}, Color{255, 255, 255}})
        if (contrastRatio(candidate, background) > contrastRatio(best, background))
            best = candidate;
    return best;
}

} // namespace common
