#!/usr/bin/env bash
# Installs the Debian packages a task needs (only those missing) and, given a build
# folder, makes sure it is configured with the settings given.
#
# Usage: scripts/setup.sh run|test|full|bench [BUILD_DIR [-DNAME=VALUE...]]
#   run    building and running the tools: compiler, CMake, Ninja, Qt 6 and its Chinese
#          texts, a CJK font and one with the rarer CJK extensions
#   test   and GoogleTest, for the test suite
#   full   and clang with its sanitizer and libFuzzer runtimes, for ./test.sh --full
#   bench  and Google Benchmark, for -DKESTRUN_BENCH=ON
#
# A folder without a CMake cache is configured with Ninja and the settings given.
# In a configured folder CMake runs again only if one of the settings given differs
# from its cache, and then only with those settings; everything else set there stays.
# Pick the compiler with CXX=... on the first configure, never with -D: changing
# CMAKE_CXX_COMPILER in a configured folder throws its whole cache away.
# Building is left to the caller, which knows which targets it needs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: scripts/setup.sh run|test|full|bench [BUILD_DIR [-DNAME=VALUE...]]"
mode=${1:-}
case "$mode" in
  run|test|full|bench) shift ;;
  *) echo "$usage" >&2; exit 2 ;;
esac

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins qt6-translations-l10n fonts-noto-cjk
  fonts-hanazono)
case "$mode" in
  test) packages+=(libgtest-dev) ;;
  full) packages+=(libgtest-dev clang libclang-rt-14-dev) ;;
  bench) packages+=(libbenchmark-dev) ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" != 0 ]; then sudo=sudo; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

(($#)) || exit 0
build=$1
shift
cache="$build/CMakeCache.txt"
if [ ! -f "$cache" ] || [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja "$@"
  exit 0
fi
changed=()
for arg in "$@"; do
  case "$arg" in
    -D*=*) ;;
    *) echo "scripts/setup.sh: only -DNAME=VALUE settings are allowed, not $arg" >&2; exit 2 ;;
  esac
  setting=${arg#-D}
  name=${setting%%=*}
  name=${name%%:*}        # -DNAME:TYPE=VALUE
  value=${setting#*=}
  grep -qxF -e "$name:BOOL=$value" -e "$name:STRING=$value" -e "$name:PATH=$value" \
    -e "$name:FILEPATH=$value" -e "$name:UNINITIALIZED=$value" "$cache" || changed+=("$arg")
done
if ((${#changed[@]})); then
  cmake -S "$here" -B "$build" "${changed[@]}"
fi
