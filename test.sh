#!/usr/bin/env bash
# Builds and runs every test; exits non-zero on any failure.
#  1. The whole suite, built with AddressSanitizer and UndefinedBehaviorSanitizer,
#     windows included (on Qt's offscreen platform).
#  2. The fuzz targets, built with clang and libFuzzer, each for a short smoke run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

"$here/scripts/setup.sh" "$here/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRUN_SANITIZE=ON
(
  cd "$here/build-test"
  export QT_QPA_PLATFORM=offscreen
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  ctest --output-on-failure -j2 --timeout 900
)

"$here/scripts/setup.sh" "$here/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKESTRUN_FUZZ=ON
(
  cd "$here/build-fuzz"
  ctest --output-on-failure --timeout 900
)
