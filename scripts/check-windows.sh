#!/usr/bin/env bash
# The Windows build, checked on Debian: cross-builds the numeric core, the
# calculations, linesweep and their tests with MinGW-w64, runs the common and
# calculation test suites under wine64, and compares linesweep.exe with the
# Linux linesweep byte for byte (scripts/compare_linesweep.py), also under a
# Russian regional setting.
#
#   bash scripts/check-windows.sh
#
# The Linux linesweep is the reference: build it first (bash scripts/setup.sh
# build or test). BUILD_DIR names the Linux build folder (default build/),
# WINDOWS_BUILD_DIR the cross build's (default build-windows/). Runs as root or
# with sudo; needs no display.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
reference=${BUILD_DIR:-$root/build}/linesweep/linesweep
build=${WINDOWS_BUILD_DIR:-$root/build-windows}
start=$SECONDS

packages=(g++-mingw-w64-x86-64-posix wine64 googletest locales cmake make python3)

# shellcheck source=install-packages.sh
source "$root/scripts/install-packages.sh"

install_packages "${packages[@]}"
if [ ! -x "$reference" ]; then
  echo "No Linux linesweep at $reference: run 'bash scripts/setup.sh build' first." >&2
  exit 2
fi

cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DTRANSLINE_GUI=OFF -DTRANSLINE_BENCH=OFF
cmake --build "$build" -j"$(nproc)"
echo "Cross build done at $((SECONDS - start)) s."

# Wine with a prefix of its own in the build folder, without a display or
# debug output, and one server kept running for all the runs (each run would
# otherwise pay wine's start-up). No Mono or Gecko: nothing here needs them.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$WINEPREFIX"
"$wineserver" -p
trap '"$wineserver" -k || true' EXIT
"$wine" wineboot --init

ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
echo "Test suites under wine done at $((SECONDS - start)) s."

# A Russian locale compiled into the build folder (LOCPATH), so that the
# system's own locale set-up stays as it is. localedef exits non-zero on
# mere warnings; the folder tells whether it made the locale.
locales="$build/locales"
if [ ! -f "$locales/ru_RU.UTF-8/LC_NUMERIC" ]; then
  mkdir -p "$locales"
  localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" || [ -f "$locales/ru_RU.UTF-8/LC_NUMERIC" ]
fi

python3 "$root/scripts/compare_linesweep.py" --linux "$reference" \
  --windows "$build/linesweep/linesweep.exe" --wine "$wine" \
  --random 300 --seed 14 --comma-locale ru_RU.UTF-8 --locale-path "$locales" \
  --report "$build/linesweep-differences.txt"

echo "Windows check passed in $((SECONDS - start)) s."
