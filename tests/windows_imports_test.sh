#!/usr/bin/env bash
# The Windows programs are self-contained: every DLL they import is one that
# Windows itself ships, none from the compiler (libstdc++, libgcc, pthreads).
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
exit $status
