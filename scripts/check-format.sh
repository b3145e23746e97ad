#!/usr/bin/env bash
# Checks that every C++ file of the repository follows .clang-format, with
# Debian's clang-format; prints what would change and fails if anything would.
#
#   bash scripts/check-format.sh          check
#   bash scripts/check-format.sh --fix    reformat the files in place
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=install-packages.sh
source "$root/scripts/install-packages.sh"
install_packages clang-format

cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run -Werror "${files[@]}"
  echo "clang-format: ${#files[@]} files follow .clang-format"
fi
