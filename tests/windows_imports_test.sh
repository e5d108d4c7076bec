#!/usr/bin/env bash
# The Windows programs are self-contained: every DLL they import is one that
# Windows itself ships, none from the compiler (libstdc++, libgcc, pthreads);
# and feastel.exe takes no function that starts a process or a shell.
set -euo pipefail
system_dlls='^(kernel32|msvcrt|ucrtbase|user32|advapi32|shell32|ws2_32|ntdll|api-ms-win-.*)\.dll$'
status=0
for program in "$@"; do
  imports=$(x86_64-w64-mingw32-objdump -p "$program" |
            sed -n 's/^[[:space:]]*DLL Name: //p')
  if [[ -z "$imports" ]]; then
    echo "$program: no imports found" >&2
    status=1
  fi
  while read -r dll; do
    [[ -z "$dll" ]] && continue
    if ! grep -qiE "$system_dlls" <<<"$dll"; then
      echo "$program imports $dll, which Windows does not ship" >&2
      status=1
    fi
  done <<<"$imports"
done
starters='^(CreateProcess[AW]?|CreateProcessAsUser[AW]|WinExec|ShellExecute(Ex)?[AW]|system|_wsystem|_popen|_wpopen|_spawn[a-z]*|_wspawn[a-z]*|_exec[a-z]*|_wexec[a-z]*)$'
functions=$(x86_64-w64-mingw32-objdump -p "$1" | awk 'NF == 3 && $1 ~ /^[0-9a-f]+$/ {print $3}')
if [[ -z "$functions" ]]; then
  echo "$1: no imported functions found" >&2
  status=1
fi
while read -r function; do
  if grep -qE "$starters" <<<"$function"; then
    echo "$1 imports $function, which starts a process" >&2
    status=1
  fi
done <<<"$functions"
exit $status
