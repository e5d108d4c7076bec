#!/usr/bin/env bash
# Checks the Windows zip as a sysop unpacks it: flat, the four programs
# (self-contained) beside the example board, so that feastel.exe started in
# the unpacked folder finds its board; README, manuals and scheduling texts
# as CR LF text about Windows, naming only files the zip holds; the task as
# UTF-16 that runs daily at 00:01 in that folder whether or not anyone is
# logged on, its lines appended to FEASTEL.LOG there; and nothing for Linux.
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

top=$(cd "$work" && ls -A | LC_ALL=C sort | tr '\n' ' ')
expected="FEASTEL-CALENDAR.TXT FEASTEL-CFG.TXT FEASTEL-PREVIEW.TXT FEASTEL-SCREENS.TXT FEASTEL.CAL FEASTEL.CFG FEASTEL.TXT LICENSE.TXT README.txt SCHEDULE.TXT bulletins countries feastel-calendar.exe feastel-preview.exe feastel-screens.exe feastel-task.xml feastel.exe screens "
[[ "$top" == "$expected" ]] || fail "holds [$top], not [$expected]"

linux=$(cd "$work" && find . -name '*.1' -o -iname '*cron*' -o -name '*.service' \
        -o -name '*.timer' -o -name '*.md' -o -name '.*' -type f)
[[ -z "$linux" ]] || fail "holds files a Windows board has no use for: $linux"

texts=(README.txt FEASTEL.TXT FEASTEL-PREVIEW.TXT FEASTEL-CALENDAR.TXT
       FEASTEL-SCREENS.TXT FEASTEL-CFG.TXT SCHEDULE.TXT LICENSE.TXT)
for text in "${texts[@]}"; do
  [[ -s "$work/$text" ]] || { fail "$text is missing or empty"; continue; }
  # Every line ends CR LF: no line feed without its carriage return.
  if LC_ALL=C grep -qv $'\r$' "$work/$text"; then
    fail "$text has a line that does not end with CR LF"
  fi
  # About Windows: no Linux paths, tools or schedulers.
  if found=$(grep -E -n -o '/srv/|/usr/|/tmp/|/etc/|~/|\bcron|systemd|systemctl|journalctl|\bsudo\b|apt-get|\biconv\b|\bchown\b|\bman feastel|[Ll]inux|\.md\b|WorkingDirectory=' "$work/$text"); then
    fail "$text speaks of Linux: $(tr '\r\n' '  ' <<<"$found")"
  fi
  # Every file it names is in the zip.
  while read -r named; do
    [[ -e "$work/$named" ]] || fail "$text names $named, which the zip lacks"
  done < <(grep -E -o '\b[A-Za-z][A-Za-z0-9-]*\.(TXT|txt|xml|png|exe)\b' "$work/$text" |
           grep -v -E '^(DAILY|CODE|NAME|cmd)\.' | sort -u)
done
grep -q 'C:\\BBS\\FEASTEL\\' "$work/FEASTEL-CFG.TXT" ||
  fail "FEASTEL-CFG.TXT shows no C:\\BBS\\FEASTEL\\ paths"
for page in FEASTEL-PREVIEW.TXT FEASTEL-CALENDAR.TXT FEASTEL-SCREENS.TXT; do
  grep -q 'feastel-' "$work/$page" || fail "$page is not a manual"
done
grep -q 'C:\\BBS\\FEASTEL' "$work/FEASTEL-SCREENS.TXT" ||
  fail "FEASTEL-SCREENS.TXT has no Windows example"

task="$work/feastel-task.xml"
[[ "$(head -c 2 "$task" | od -An -tx1 | tr -d ' ')" == "fffe" ]] ||
  fail "feastel-task.xml is not UTF-16 with its byte order mark"
task_text=$(iconv -f UTF-16 -t UTF-8 "$task" | tr -d '\r')
for wanted in '<StartBoundary>[0-9-]*T00:01:00</StartBoundary>' \
              '<DaysInterval>1</DaysInterval>' \
              '<LogonType>S4U</LogonType>' \
              '<StartWhenAvailable>true</StartWhenAvailable>' \
              '<ExecutionTimeLimit>PT5M</ExecutionTimeLimit>' \
              '<Command>cmd.exe</Command>' \
              '<Arguments>/c C:\\BBS\\FEASTEL\\feastel.exe &gt;&gt;FEASTEL.LOG 2&gt;&amp;1</Arguments>' \
              '<WorkingDirectory>C:\\BBS\\FEASTEL</WorkingDirectory>'; do
  grep -qE "$wanted" <<<"$task_text" || fail "feastel-task.xml lacks $wanted"
done
if grep -q 'InteractiveToken' <<<"$task_text"; then
  fail "feastel-task.xml runs only while someone is logged on"
fi

# SCHEDULE.TXT says what the task file does, and its one-line command does
# the same in the same folder: the folder the zip was unpacked to.
schedule=$(tr -d '\r' <"$work/SCHEDULE.TXT")
for wanted in 'schtasks /create /tn Feastel /xml C:\\BBS\\FEASTEL\\feastel-task.xml' \
              'at 00:01 in C:\\BBS\\FEASTEL' \
              'whether or not anyone is logged on' \
              '/sc daily /st 00:01 .*cd /d C:\\BBS\\FEASTEL && feastel.exe >>FEASTEL.LOG 2>&1' \
              'stopped after 5 minutes' \
              '1 +a failure' '2 +a warning'; do
  grep -qE "$wanted" <<<"$schedule" || fail "SCHEDULE.TXT lacks: $wanted"
done
if grep -qE 'BOARD|only while you are logged on|nothing was replaced' <<<"$schedule"; then
  fail "SCHEDULE.TXT says what is no longer so"
fi

# The example board, as shipped, at the top of the folder.
for entry in FEASTEL.CFG FEASTEL.CAL screens; do
  diff -r "$source_dir/examples/board/$entry" "$work/$entry" >/dev/null ||
    fail "$entry differs from the example board's"
done
[[ -d "$work/bulletins" ]] || fail "no bulletins folder"
for country in AU CA DE GB IE NZ; do
  [[ -s "$work/countries/$country.CAL" ]] || fail "no countries/$country.CAL"
done

for program in "$work"/*.exe; do
  x86_64-w64-mingw32-objdump -f "$program" | grep -q 'file format pei-x86-64' ||
    fail "$(basename "$program") is not a 64-bit Windows program"
done
bash "$source_dir/tests/windows_imports_test.sh" "$work/feastel.exe" \
  "$work/feastel-preview.exe" "$work/feastel-calendar.exe" \
  "$work/feastel-screens.exe" || status=1

# Started the obvious way, in the unpacked folder, feastel.exe finds its
# board; started elsewhere, it names the folder it looked in and the fix.
if command -v wine >/dev/null; then
  run() { (cd "$1" && timeout 60 env WINEDEBUG=-all TZ=EST5 wine "$work/feastel.exe" </dev/null 2>&1); }
  if ! out=$(run "$work"); then
    fail "feastel.exe in the unpacked folder failed: $out"
  fi
  for form in ANS ASC RIP; do
    [[ -s "$work/bulletins/DAILY.$form" ]] || fail "no bulletins/DAILY.$form written"
  done
  elsewhere=$(mktemp -d)
  out=$(run "$elsewhere" | tr -d '\r') && fail "feastel.exe without a board exited 0"
  grep -q '^No FEASTEL.CFG in .*\.$' <<<"$out" ||
    fail "feastel.exe without a board does not name the folder: $out"
  grep -q "^Start feastel in the board's directory, where FEASTEL.CFG is.$" <<<"$out" ||
    fail "feastel.exe without a board does not say what to do: $out"
  # The country sets beside the programs serve a board in another folder.
  out=$(cd "$elsewhere" && timeout 60 env WINEDEBUG=-all TZ=GMT0 wine \
        "$work/feastel-calendar.exe" --country GB 2027 </dev/null 2>&1 | tr -d '\r')
  grep -q '^2027-12 .* 26 BOXD' <<<"$out" ||
    fail "feastel-calendar.exe does not find the country sets beside it: $out"
  rm -rf "$elsewhere"
else
  echo "$zip: wine not found; the programs were not started" >&2
fi

[[ $status -eq 0 ]] && echo "$zip: checked"
exit $status
