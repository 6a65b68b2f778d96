#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows test executable under Wine in the build's own prefix, never the user's:
#   wine_run.sh PROGRAM.exe [ARGS...]
#   wine_run.sh --prepare FOLDER      only makes the prefix in FOLDER/wine
#   wine_run.sh --end FOLDER          ends every process of the prefix in FOLDER/wine
# HORALIX_WINE_ROOT (default: the build folder above the program) holds the prefix and a home
# folder. The prefix is made on first use, under a lock so parallel tests share one, with Wine's
# desktop integration off and its windows unmanaged (no frames of the X window manager's);
# without an X display (DISPLAY unset) windows still work, on the null display driver.
# HORALIX_WINE_DPI, when set as the prefix is made, gives its screen that many dots per inch;
# HORALIX_WINE_FONT ("FACE=OTHER FACE"), that the prefix draws one face with another.
set -euo pipefail

# Descriptors inherited from the caller (a build lock held by flock, a pipe of the test
# runner) would stay open in the Wine server, which outlives this test: they are closed first.
for fd in /proc/$$/fd/*; do
  fd=${fd##*/}
  if [[ $fd =~ ^[0-9]+$ ]] && ((fd > 2 && fd != 255)); then eval "exec $fd>&-" 2>/dev/null || true; fi
done

wine=${HORALIX_WINE:-}
if [ -z "$wine" ]; then
  for candidate in wine /usr/lib/wine/wine64 wine64; do
    if command -v "$candidate" >/dev/null; then wine=$(command -v "$candidate"); break; fi
  done
fi
[ -n "$wine" ] || { echo "wine_run.sh: Wine is not installed" >&2; exit 127; }
wineserver=$(dirname "$wine")/wineserver
command -v "$wineserver" >/dev/null || wineserver=wineserver

program=$1
shift
prepare_only=
if [ "$program" = --prepare ] || [ "$program" = --end ]; then
  prepare_only=1
  HORALIX_WINE_ROOT=${HORALIX_WINE_ROOT:-$(realpath -m "$1")/wine}
fi
if [ "$program" = --end ]; then
  WINEPREFIX=$HORALIX_WINE_ROOT/prefix "$wineserver" -k 2>/dev/null || true
  exit 0
fi
root=${HORALIX_WINE_ROOT:-}
if [ -z "$root" ]; then
  dir=$(cd "$(dirname "$program")" && pwd)
  # The build folder: the nearest one above the program that holds CMakeCache.txt.
  while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
  [ "$dir" = / ] && dir=$(cd "$(dirname "$program")" && pwd)
  root=$dir/wine
fi
mkdir -p "$root/home"
export WINEPREFIX=$root/prefix HOME=$root/home
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-winemenubuilder.exe=d;mscoree=d;mshtml=d}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEARCH=win64

(
  flock 9
  if [ ! -f "$WINEPREFIX/.horalix-ready" ]; then
    rm -rf "$WINEPREFIX"
    DISPLAY= "$wine" wineboot --init >/dev/null 2>&1 || true
    "$wineserver" -w
    reg=$(mktemp --suffix=.reg)
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"Managed"="N"\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Drivers]\r\n"Graphics"="x11,null"\r\n' >"$reg"
    if [ -n "${HORALIX_WINE_FONT:-}" ]; then
      printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n"%s"="%s"\r\n' \
        "${HORALIX_WINE_FONT%%=*}" "${HORALIX_WINE_FONT#*=}" >>"$reg"
    fi
    if [ -n "${HORALIX_WINE_DPI:-}" ]; then
      printf '\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"LogPixels"=dword:%08x\r\n' \
        "$HORALIX_WINE_DPI" >>"$reg"
    fi
    DISPLAY= "$wine" regedit /S "$(winepath_of() { echo "Z:${1//\//\\}"; }; winepath_of "$reg")" \
      >/dev/null 2>&1 || true
    "$wineserver" -w
    rm -f "$reg"
    # Wine's own fonts, so text has the same faces and sizes on every machine.
    for fonts in /usr/share/wine/fonts /usr/lib/wine/fonts; do
      [ -d "$fonts" ] && cp -n "$fonts"/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    done
    touch "$WINEPREFIX/.horalix-ready"
  fi
) 9>"$root/.lock"

[ -n "$prepare_only" ] && exit 0

# One server stays up between tests, so each test does not pay for its start.
"$wineserver" -p30 >/dev/null 2>&1 </dev/null || true
# Wine starts its own background processes (services, the desktop's explorer) from the first
# program that needs them, and they inherit its output. So the program writes into files, and
# their contents are passed on once it ends: a pipe held open by those processes would keep
# the caller waiting for an end of output that never comes.
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
status=0
"$wine" "$program" "$@" >"$out" 2>"$err" </dev/null || status=$?
cat "$out"
cat "$err" >&2
exit "$status"
