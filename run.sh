#!/usr/bin/env bash
# Builds the suite if needed and starts one tool: ./run.sh KESTRUN3 | kestrun | kestrun2
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tool=${1:-}
case "$tool" in
  KESTRUN3|kestrun|kestrun2) ;;
  *) echo "usage: ./run.sh KESTRUN3|kestrun|kestrun2" >&2; exit 2 ;;
esac
# The first run installs what is missing and builds the programs (a few minutes).
"$here/scripts/setup.sh" "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESTRUN_TESTS=OFF -DKESTRUN_BENCH=OFF
program="$here/build/bin/$tool"
if [ ! -x "$program" ]; then
  echo "$tool has no window yet in this version of the suite." >&2
  exit 1
fi
exec "$program"
