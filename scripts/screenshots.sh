#!/usr/bin/env bash
# The README's pictures: starts mirtal and zorbaks on a virtual display
# (Xvfb, with openbox drawing the window frames when it is installed), runs
# their calculations as a user would and saves each main window and one chart
# of each program into docs/ as PNG, cropped to the window.
#
#   bash scripts/screenshots.sh     after `bash scripts/setup.sh build`
#
# Run by hand, and commit the pictures it makes. BUILD_DIR names the build
# folder (default build/), SCREENSHOT_DISPLAY the display it uses (default :77).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
display=${SCREENSHOT_DISPLAY:-:77}
docs=$root/docs

# shellcheck source=install-packages.sh
source "$root/scripts/install-packages.sh"
install_packages xvfb xauth xdotool imagemagick x11-utils

fail() { echo "screenshots: $*" >&2; exit 1; }
for program in mirtal zorbaks; do
  [ -x "$build/$program/$program" ] || fail "no $build/$program/$program: run 'bash scripts/setup.sh build' first"
done

started=()
stop_all() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap stop_all EXIT

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
started+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start on $display"
if command -v openbox >/dev/null; then
  openbox &
  started+=($!)
  sleep 1
fi

# The digits as in the README's examples, "." as the decimal separator, and
# the programs' own pixel sizes.
export LC_ALL=C.UTF-8
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_QPA_PLATFORM
mkdir -p "$docs"

# The one visible window of process $1 whose title matches $2.
window_of() {
  xdotool search --all --sync --onlyvisible --pid "$1" --name "$2" | head -n 1
}

# Fails when process $1 shows more windows than $2, e.g. an error box.
expect_windows() {
  local count
  count=$(xdotool search --all --onlyvisible --pid "$1" --name '' | wc -l)
  [ "$count" -le "$2" ] || fail "$3: $count windows open, an error box among them?"
}

# Window $1 in front with the keyboard focus, also without a window manager.
bring_forward() {
  xdotool windowactivate --sync "$1" 2>/dev/null || { xdotool windowraise "$1" && xdotool windowfocus --sync "$1"; }
  sleep 1  # let the window repaint after coming to the front
}

# Window $1 with its frame, brought to the front, as $docs/$2.
shot() {
  bring_forward "$1"
  # The window's place on the screen, and the frame a window manager draws
  # around it (left, right, top, bottom).
  local info x y width height left=0 right=0 top=0 bottom=0 extents
  info=$(xwininfo -id "$1")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  width=$(sed -n 's/.*Width: *//p' <<<"$info")
  height=$(sed -n 's/.*Height: *//p' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  [ -z "$extents" ] || IFS=, read -r left right top bottom <<<"$extents"
  import -window root -crop "$((width + left + right))x$((height + top + bottom))+$((x - left))+$((y - top))" \
    +repage -strip -define png:exclude-chunks=date,time "$docs/$2"
  echo "docs/$2"
}

# mirtal: the worked example of the README (its band and copper walls; the
# window starts with both wavelengths empty and no metal). The window opens
# with the focus on "Расчет"; the tab order leads through BitBtn1, Edit1 and
# Edit2 to the wavelengths Edit3 and Edit4, then Edit5 and the metal.
"$build/mirtal/mirtal" &
mirtal=$!
started+=("$mirtal")
window=$(window_of "$mirtal" '')
bring_forward "$window"
xdotool key --delay 50 Tab Tab Tab Tab
xdotool type --delay 50 0.046875
xdotool key Tab
xdotool type --delay 50 0.03125
xdotool key --delay 50 Tab Tab Down
# Back along the tab order to "Расчет", and press it.
xdotool key --delay 50 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Return
sleep 1
expect_windows "$mirtal" 1 mirtal
shot "$window" mirtal.png
# The charts' tab: the amplitude chart.
xdotool key ctrl+Tab
shot "$window" mirtal-chart.png

# zorbaks: "Расчитать" of both columns with their initial texts, clicked at
# the buttons' places in the design, then the coaxial amplitude chart ("АЧХ").
"$build/zorbaks/zorbaks" &
zorbaks=$!
started+=("$zorbaks")
window=$(window_of "$zorbaks" '^Zorbaks$')
bring_forward "$window"
for place in "72 308" "666 308"; do  # the middles of Button1 and Button3
  read -r x y <<<"$place"
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 1
done
expect_windows "$zorbaks" 1 zorbaks
shot "$window" zorbaks.png
xdotool mousemove --window "$window" 154 308 click 1  # Button2
chart=$(window_of "$zorbaks" 'АЧХ')
shot "$chart" zorbaks-chart.png
