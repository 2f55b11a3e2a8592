#pragma once
#include "common/TriangleSheet.h"

namespace zheindex {

// sGrid has two header columns, the names and then the totals (with the total
// character count in [1, 0]), so zhe k owns column k + 1, and the sheet never drops
// below 3 x 2.
inline constexpr common::TriangleSheet kTriangle{2};

} // namespace zheindex
