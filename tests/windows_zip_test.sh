#!/usr/bin/env bash
# Checks the Windows zip as a sysop unpacks it: flat, the three programs
# (self-contained), README and manuals as CR LF text, the task file as
# UTF-16 that runs daily at 00:01 in the board directory with its lines
# appended to FEASTEL.LOG there, the example board as shipped, and nothing
# for Linux (manual pages, cron, systemd).
# Usage: windows_zip_test.sh <zip> <source dir>
set -euo pipefail
zip=$1
source_dir=$2
fail() { echo "$zip: $*" >&2; status=1; }
status=0

[[ "$(basename "$zip")" =~ ^feastel-[0-9]+\.[0-9]+\.[0-9]+-windows-x64\.zip$ ]] ||
  fail "not named feastel-<version>-windows-x64.zip"
unzip -tq "$zip" >/dev/null || fail "does not unpack cleanly"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"

top=$(cd "$work" && ls -A | sort | tr '\n' ' ')
expected="BOARD FEASTEL-CALENDAR.TXT FEASTEL-CFG.TXT FEASTEL-PREVIEW.TXT FEASTEL.TXT README.txt SCHEDULE.TXT feastel-calendar.exe feastel-preview.exe feastel-task.xml feastel.exe "
[[ "$top" == "$expected" ]] || fail "holds [$top], not [$expected]"

linux=$(cd "$work" && find . -name '*.1' -o -iname '*cron*' -o -name '*.service' \
        -o -name '*.timer' -o -name '.*' -type f)
[[ -z "$linux" ]] || fail "holds files a Windows board has no use for: $linux"

for text in README.txt FEASTEL.TXT FEASTEL-PREVIEW.TXT FEASTEL-CALENDAR.TXT \
            FEASTEL-CFG.TXT SCHEDULE.TXT; do
  [[ -s "$work/$text" ]] || { fail "$text is missing or empty"; continue; }
  # Every line ends CR LF: no line feed without its carriage return.
  if LC_ALL=C grep -qv $'\r$' "$work/$text"; then
    fail "$text has a line that does not end with CR LF"
  fi
done
grep -q 'C:\\BBS\\FEASTEL\\' "$work/FEASTEL-CFG.TXT" ||
  fail "FEASTEL-CFG.TXT shows no C:\\BBS\\FEASTEL\\ paths"

task="$work/feastel-task.xml"
[[ "$(head -c 2 "$task" | od -An -tx1 | tr -d ' ')" == "fffe" ]] ||
  fail "feastel-task.xml is not UTF-16 with its byte order mark"
task_text=$(iconv -f UTF-16 -t UTF-8 "$task" | tr -d '\r')
for wanted in '<StartBoundary>[0-9-]*T00:01:00</StartBoundary>' \
              '<DaysInterval>1</DaysInterval>' \
              '<Command>cmd.exe</Command>' \
              '<Arguments>/c C:\\BBS\\FEASTEL\\feastel.exe &gt;&gt;FEASTEL.LOG 2&gt;&amp;1</Arguments>' \
              '<WorkingDirectory>C:\\BBS\\FEASTEL\\BOARD</WorkingDirectory>'; do
  grep -qE "$wanted" <<<"$task_text" || fail "feastel-task.xml lacks $wanted"
done

diff -r --exclude=.keep "$source_dir/examples/board" "$work/BOARD" >/dev/null ||
  fail "BOARD differs from the example board"
[[ -d "$work/BOARD/bulletins" ]] || fail "BOARD has no bulletins folder"

for program in "$work"/*.exe; do
  x86_64-w64-mingw32-objdump -f "$program" | grep -q 'file format pei-x86-64' ||
    fail "$(basename "$program") is not a 64-bit Windows program"
done
bash "$source_dir/tests/windows_imports_test.sh" "$work/feastel.exe" \
  "$work/feastel-preview.exe" "$work/feastel-calendar.exe" || status=1

[[ $status -eq 0 ]] && echo "$zip: checked"
exit $status
