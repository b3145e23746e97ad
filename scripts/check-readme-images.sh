#!/usr/bin/env bash
# Every picture the README shows is in the repository (scripts/screenshots.sh
# makes them; CI does not run it).
set -euo pipefail
cd "$(dirname "$0")/.."

images=$(grep -oE '!\[[^]]*\]\([^)]+\)' README.md | sed -E 's/.*\(([^)]+)\)$/\1/' | grep -v '://' || true)
[ -n "$images" ] || { echo "check-readme-images: README.md shows no picture" >&2; exit 1; }
status=0
for image in $images; do
  if [ -s "$image" ]; then
    echo "$image"
  else
    echo "check-readme-images: README.md shows $image, which is missing" >&2
    status=1
  fi
done
exit $status
