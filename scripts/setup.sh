#!/usr/bin/env bash
# Installs what the project needs on Debian 12, builds it, and then starts a
# program or runs the tests.
#
#   bash scripts/setup.sh run [mirtal|zorbaks]   install, build, start (default mirtal)
#   bash scripts/setup.sh test                   install, build, run every test
#   bash scripts/setup.sh build                  install and build only
set -euo pipefail

action=${1:-run}
program=${2:-mirtal}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}

packages=(
  g++ cmake make pkg-config locales
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl-dev qt6-translations-l10n
  fonts-liberation fonts-wine
  xvfb xauth xdotool imagemagick python3
  librsvg2-bin help2man file dpkg-dev lintian desktop-file-utils appstream man-db
)

# shellcheck source=install-packages.sh
source "$root/scripts/install-packages.sh"

build_project() {
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTRANSLINE_WERROR="${TRANSLINE_WERROR:-OFF}"
  cmake --build "$build" -j"$(nproc)"
}

install_packages "${packages[@]}"
build_project

case "$action" in
  build) ;;
  test)
    cd "$build"
    ctest --output-on-failure -j"$(nproc)"
    ;;
  run)
    case "$program" in
      mirtal|zorbaks) ;;
      *) echo "unknown program '$program' (mirtal or zorbaks)" >&2; exit 2 ;;
    esac
    binary="$build/$program/$program"
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "Built $binary, but there is no display to start it on."
      echo "On a machine without one: xvfb-run $binary"
      exit 0
    fi
    exec "$binary"
    ;;
  *) echo "usage: $0 run [mirtal|zorbaks] | test | build" >&2; exit 2 ;;
esac
