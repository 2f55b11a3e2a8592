#!/usr/bin/env bash
# Builds and runs the tests; exits non-zero on any failure.
#
#   ./test.sh          the everyday loop: an incremental plain build in build/ (shared
#                      with ./run.sh) and every test but those labelled slow or fuzz,
#                      two at a time.
#   ./test.sh --full   the thorough run, before pushing and in CI:
#                      1. the whole suite, slow tests included, built with
#                         AddressSanitizer and UndefinedBehaviorSanitizer (build-test/);
#                      2. the fuzz targets, built with clang and libFuzzer, each for a
#                         short smoke run (build-fuzz/).
# Tests that open windows run on Qt's offscreen platform, so no display is needed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=offscreen

case "${1:-}:$#" in
  :0)
    # build/ may have been configured first by ./run.sh (tests off) or by hand:
    # setup.sh turns on what the tests need and keeps the rest. Benchmarks have a
    # folder of their own (see README.md), so that they never slow this loop down.
    "$here/scripts/setup.sh" test "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKESTRUN_TESTS=ON -DKESTRUN_WINDOWS=ON -DKESTRUN_SANITIZE=OFF -DKESTRUN_BENCH=OFF
    cmake --build "$here/build"
    ctest --test-dir "$here/build" --output-on-failure -j2 --timeout 300 -LE 'slow|fuzz'
    ;;
  --full:1)
    "$here/scripts/setup.sh" full "$here/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKESTRUN_TESTS=ON -DKESTRUN_WINDOWS=ON -DKESTRUN_SANITIZE=ON
    cmake --build "$here/build-test"
    (
      export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
      export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
      ctest --test-dir "$here/build-test" --output-on-failure -j2 --timeout 900
    )

    # The compiler is chosen by CXX when the folder is first configured.
    CXX=clang++ "$here/scripts/setup.sh" full "$here/build-fuzz" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRUN_FUZZ=ON
    cmake --build "$here/build-fuzz"
    ctest --test-dir "$here/build-fuzz" --output-on-failure --timeout 900
    ;;
  *)
    echo "usage: ./test.sh            build and run the everyday tests (not slow, not fuzz)" >&2
    echo "       ./test.sh --full     the whole suite sanitized, slow tests and fuzz smokes too" >&2
    exit 2
    ;;
esac
