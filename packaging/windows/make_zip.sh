#!/usr/bin/env bash
# Packs the Windows build into feastel-<version>-windows-x64.zip, flat: the
# programs beside the example board (FEASTEL.CFG, FEASTEL.CAL, screens,
# bulletins) and the country sets, so that the unpacked folder is a board feastel.exe finds when
# started in it; the Windows texts and the manuals as CR LF text; the task.
# Usage: make_zip.sh <source dir> <windows build dir>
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
# The manual pages with their Windows examples (register W).
manual() { groff -man -Tascii -rW=1 -P-c -P-b -P-u "$1" 2>/dev/null | col -bx | crlf; }

# Every program of the project, the test program left out.
for program in "$build_dir"/feastel*.exe; do
  [[ "$program" == */feastel_tests.exe ]] || cp "$program" "$stage/"
done
x86_64-w64-mingw32-strip "$stage"/*.exe
# feastel's own manual is written for Windows; the others are the pages.
for text in README.txt FEASTEL.TXT SCHEDULE.TXT FEASTEL-CFG.TXT; do
  crlf <"$source_dir/packaging/windows/$text" >"$stage/$text"
done
for page in feastel-preview feastel-calendar feastel-screens; do
  title=$(tr '[:lower:]' '[:upper:]' <<<"$page")
  manual "$source_dir/docs/$page.1" >"$stage/$title.TXT"
done
crlf <"$source_dir/LICENSE" >"$stage/LICENSE.TXT"
# Task Scheduler reads its task files as UTF-16.
crlf <"$source_dir/packaging/windows/feastel-task.xml" |
  iconv -f UTF-8 -t UTF-16 >"$stage/feastel-task.xml"
cp -r "$source_dir/examples/board/." "$stage/"
# The country sets beside the programs, where feastel.exe looks for them.
mkdir -p "$stage/countries"
for country_set in "$source_dir"/countries/*.CAL "$source_dir/countries/README"; do
  crlf <"$country_set" >"$stage/countries/$(basename "$country_set")"
done
rm -f "$stage/bulletins/.keep"

(cd "$stage" && zip -q -r -X "$build_dir/$name.zip" .)
echo "$build_dir/$name.zip"
