#!/usr/bin/env bash
# Renders the README's two pictures from the program's real output: a
# countdown bulletin and a two-code holiday bulletin, each written by
# feastel-preview on a scratch copy of the example board and drawn by
# ansilove (Debian: apt-get install -y ansilove).
# Usage: tools/render_bulletins.sh [BUILD_DIR] [PICTURE_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/dev}
pictures=${2:-$root/docs/images}
preview=$build/feastel-preview

if ! command -v ansilove >/dev/null; then
  echo "ansilove is needed: apt-get install -y ansilove" >&2
  exit 1
fi
if [[ ! -x $preview ]]; then
  echo "no $preview: build first (make)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/examples/board" "$work/board"
mkdir -p "$pictures"

# render DATE NAME: the ANSI bulletin of DATE as PICTURE_DIR/NAME.png.
render() {
  (cd "$work/board" && "$preview" "$1" "$work/$2")
  ansilove -q -o "$pictures/$2.png" "$work/$2/DAILY.ANS"
  echo "$pictures/$2.png"
}

render 2026-12-12 countdown         # 13 days to Christmas Day
render 1995-01-16 holiday-two-codes # KING + FULL
