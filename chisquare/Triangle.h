#pragma once
#include "common/TriangleSheet.h"

namespace chisquare {

// sGrid's one header column holds the names, so rhyme k owns column k, and the
// sheet never drops below 2 x 2.
inline constexpr common::TriangleSheet kTriangle{1};

} // namespace chisquare
