#!/usr/bin/env bash
# Packs the Windows build into feastel-<version>-windows-x64.zip, flat: the
# programs, the README and the manuals as CR LF text, the example board, the
# scheduling examples. Usage: make_zip.sh <source dir> <windows build dir>
set -euo pipefail
source_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
version=$(sed -n 's/^project(feastel VERSION \([0-9.]*\).*/\1/p' \
          "$source_dir/CMakeLists.txt")
name="feastel-$version-windows-x64"
stage="$build_dir/zip-stage"
rm -rf "$stage" "$build_dir/$name.zip"
mkdir -p "$stage"

crlf() { sed 's/\r$//; s/$/\r/'; }
manual() { groff -man -Tascii -P-c -P-b -P-u "$1" 2>/dev/null | col -bx | crlf; }

# Every program of the project, the test program left out.
for program in "$build_dir"/feastel*.exe; do
  [[ "$program" == */feastel_tests.exe ]] || cp "$program" "$stage/"
done
x86_64-w64-mingw32-strip "$stage"/*.exe
crlf <"$source_dir/README.md" >"$stage/README.txt"
for page in "$source_dir"/docs/*.1; do
  title=$(basename "$page" .1 | tr '[:lower:]' '[:upper:]')
  manual "$page" >"$stage/$title.TXT"
done
for text in SCHEDULE.TXT FEASTEL-CFG.TXT; do
  crlf <"$source_dir/packaging/windows/$text" >"$stage/$text"
done
# Task Scheduler reads its task files as UTF-16.
crlf <"$source_dir/packaging/windows/feastel-task.xml" |
  iconv -f UTF-8 -t UTF-16 >"$stage/feastel-task.xml"
cp -r "$source_dir/examples/board" "$stage/BOARD"
mkdir -p "$stage/BOARD/bulletins"
rm -f "$stage/BOARD/bulletins/.keep"

(cd "$stage" && zip -q -r -X "$build_dir/$name.zip" .)
echo "$build_dir/$name.zip"
