#pragma once
// Colours that keep a painted cell readable: a selected cell whose draw hook gave it
// a background of its own (a tint) shows that background with the selection colour
// mixed in, and its text goes in whichever of the grid's text colours stands out
// from the background behind it. Plain arithmetic on sRGB colours, tested without
// widgets.
#include "common/Paint.h"

namespace common {

// Contrast ratio below which a text colour counts as lost on its background. The
// selection's own pair (white on the usual blue highlights) passes; white on the
// light tints (about 1.1) does not.
inline constexpr double kReadableContrast = 3.0;

// Relative luminance, 0 for black to 1 for white.
double luminance(Color color);

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double contrastRatio(Color a, Color b);

// What a selected cell shows behind its text when its painting chose the background
// `own`: four parts of it and three of the highlight, so both the tint and the
// selection can be told apart from the cells around.
Color selectedBackground(Color own, Color highlight);

// The text colour for the background: `preferred` while it stands out enough,
// else whichever of `alternative`, black and white stands out most.
Color readableText(Color background, Color preferred, Color alternative);

} // namespace common
