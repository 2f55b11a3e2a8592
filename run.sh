#!/usr/bin/env bash
# Builds one tool if needed and starts it: ./run.sh KESTRUN3 | kestrun | kestrun2
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tool=${1:-}
case "$tool" in
  KESTRUN3|kestrun|kestrun2) ;;
  *) echo "usage: ./run.sh KESTRUN3|kestrun|kestrun2" >&2; exit 2 ;;
esac

# build/ is the one plain build folder, shared with ./test.sh; only the tool's own
# target is built here. A folder this script configures first gets no tests, since
# running needs no GoogleTest; ./test.sh turns them on later. A folder configured
# first by ./test.sh keeps its tests: they cost nothing here. Either way the windows
# must be on. The first run installs what is missing and builds (a few minutes).
settings=(-DKESTRUN_WINDOWS=ON)
if [ ! -f "$here/build/CMakeCache.txt" ]; then
  settings+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRUN_TESTS=OFF)
fi
"$here/scripts/setup.sh" run "$here/build" "${settings[@]}"
cmake --build "$here/build" --target "$tool"
exec "$here/build/bin/$tool"
