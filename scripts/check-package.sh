#!/usr/bin/env bash
# Makes the Debian package from the build folder and checks it as a packager
# and a user would meet it: menu entries, AppStream metadata and lintian say
# no error, the packaged linesweep computes what the built one does, the
# manual pages render and the bash completion completes.
#
#   bash scripts/check-package.sh    after `bash scripts/setup.sh test` (or `build`)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "check-package: $*" >&2; exit 1; }

cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB -B "$work/out")
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, got: ${debs[*]}"
deb=${debs[0]}
echo "== $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Section Depends Recommends

echo "== lintian"
lintian --fail-on error --display-info "$deb"

echo "== apt can install it here (simulated)"
apt-get install --simulate --no-install-recommends "$deb" >/dev/null

pkg=$work/root
dpkg-deb -x "$deb" "$pkg"
share=$pkg/usr/share

echo "== menu entries, metadata and icons"
for id in io.github.transline.Mirtal io.github.transline.Zorbaks; do
  desktop=$share/applications/$id.desktop
  # Silent: a hint or a warning counts as much as an error.
  remarks=$(desktop-file-validate "$desktop" 2>&1) || true
  [ -z "$remarks" ] || { echo "$remarks" >&2; fail "$id: desktop-file-validate is not silent"; }
  appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
  # The menu entry starts a program of the package and shows the icon the
  # window asks the theme for, drawn for every size.
  program=$(sed -n 's/^Exec=//p' "$desktop")
  [ -x "$pkg/usr/bin/$program" ] || fail "$id: Exec=$program is not in usr/bin"
  [ "$(sed -n 's/^Icon=//p' "$desktop")" = "$id" ] || fail "$id: Icon= is not $id"
  for icon in scalable/apps/$id.svg {16x16,32x32,48x48,256x256}/apps/$id.png; do
    [ -s "$share/icons/hicolor/$icon" ] || fail "missing icon $icon"
  done
done

echo "== packaged linesweep gives the build's lines"
"$build/linesweep/linesweep" coaxial --points 4 >"$work/built.txt"
"$pkg/usr/bin/linesweep" coaxial --points 4 >"$work/packaged.txt"
[ -s "$work/built.txt" ] || fail "the built linesweep wrote nothing"
cmp "$work/built.txt" "$work/packaged.txt" || fail "packaged linesweep differs from the build's"
cat "$work/packaged.txt"

echo "== manual pages render without warnings"
for page in linesweep mirtal zorbaks; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$share/man/man1/$page.1.gz" \
    >"$work/$page.txt" 2>"$work/$page.err"
  [ ! -s "$work/$page.err" ] || { cat "$work/$page.err" >&2; fail "$page.1 renders with warnings"; }
  grep -q "^NAME" "$work/$page.txt" || fail "$page.1 rendered without a NAME section"
done
grep -q -- "--points" "$work/linesweep.txt" || fail "linesweep.1 does not list --points"
sed -n '1,12p' "$work/linesweep.txt"

echo "== bash completion"
completes() {  # what the completion offers for the last word of $1 (an empty one after a space)
  bash -c 'source "$1"
           read -ra COMP_WORDS <<<"$2"
           [[ $2 == *" " ]] && COMP_WORDS+=("")
           COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
           _linesweep
           echo "${COMPREPLY[*]}"' _ "$share/bash-completion/completions/linesweep" "$1"
}
check_completion() {
  local got; got=$(completes "$1")
  [ "$got" = "$2" ] || fail "completing '$1' gives '$got', not '$2'"
}
check_completion "linesweep co" "coaxial"
check_completion "linesweep rectangular --p" "--points --pulse"
check_completion "linesweep circular --metal " "-1 0 1 2"
check_completion "linesweep circular --max" "--max-points"
check_completion "linesweep circular --radius " ""

echo "check-package: all checks passed"
