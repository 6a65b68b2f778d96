#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package as a user gets it: built from the build tree with cpack, its menu entry,
# description and icons checked, installed on this machine with apt-get, the installed program
# started on a private display with its settings in a fresh home, and the package removed
# again. A horalix package that was installed before is put back as it was.
#
#   deb_package_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail

BUILD=${1:?usage: deb_package_test.sh BUILD_DIR SOURCE_DIR VERSION}
SOURCE=${2:?usage: deb_package_test.sh BUILD_DIR SOURCE_DIR VERSION}
VERSION=${3:?usage: deb_package_test.sh BUILD_DIR SOURCE_DIR VERSION}
readonly APP_ID=org.example.Horalix
readonly SKIP=77

skip() {
  echo "SKIP: $*"
  exit "$SKIP"
}
[[ $(id -u) -eq 0 ]] || skip "installing the package needs root; run the test as root"
command -v apt-get >/dev/null || skip "apt-get is missing: not a Debian system"
# The installed program writes its settings beside itself when that folder is writable, as
# /usr/bin is for root; a read-only view of it in a mount namespace of the program's own
# gives it what every other user has.
unshare --mount --propagation private true 2>/dev/null ||
  skip "this machine refuses a private mount namespace (unshare --mount)"

source "$SOURCE/tests/e2e/x_session.sh"
export DEBIAN_FRONTEND=noninteractive
# The package folder is open to apt's unprivileged download user.
chmod 711 "$WORK"
apt() { apt-get -y -q -o DPkg::Lock::Timeout=300 "$@" >>"$WORK/apt.log" 2>&1; }
# The version of the installed horalix package; nothing when none is installed.
installed_version() {
  { dpkg-query -W -f='${Status} ${Version}' horalix 2>/dev/null || true; } |
    sed -n 's/^install ok installed //p'
}

# --- the package ---------------------------------------------------------------------------
mkdir -m 755 "$WORK/pkg"
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/pkg" >"$WORK/cpack.log" 2>&1 ||
  fail "cpack could not build the package"
DEB=$WORK/pkg/horalix_${VERSION}_$(dpkg --print-architecture).deb
[[ -f $DEB ]] || fail "no $(basename "$DEB") among: $(cd "$WORK/pkg" && echo *.deb)"

field() { dpkg-deb --field "$DEB" "$1"; }
while read -r name expected; do
  [[ $(field "$name") =~ $expected ]] || fail "the package's $name is '$(field "$name")'"
done <<EOF
Package ^horalix$
Section ^utils$
Maintainer ^[^<]+<[^@>]+@[^>]+>$
Homepage ^https://
Description ^.+
Depends (^|, )libc6 \(
Depends (^|, )libqt6widgets6 \(
Depends (^|, )libpulse0(,|$| )
Depends (^|, )libsndfile1(,|$| )
Recommends (^|, )libcanberra0(,|$| )
EOF
[[ $(field Version) == "$VERSION" ]] || fail "the package's version is '$(field Version)'"
echo "ok: $(basename "$DEB") with Depends: $(field Depends)"

# --- what it installs ----------------------------------------------------------------------
STAGED=$WORK/staged
dpkg-deb --extract "$DEB" "$STAGED"
ENTRY=$STAGED/usr/share/applications/$APP_ID.desktop
METAINFO=$STAGED/usr/share/metainfo/$APP_ID.metainfo.xml
[[ -x $STAGED/usr/bin/horalix ]] || fail "the package holds no /usr/bin/horalix"
desktop-file-validate "$ENTRY" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$METAINFO" >"$WORK/appstream.log" 2>&1 ||
  fail "the metainfo file does not validate"
# The tree as a whole: the entry the description names as its launchable is there.
appstreamcli validate-tree --no-net "$STAGED" >"$WORK/appstream-tree.log" 2>&1 ||
  fail "the installed tree's metadata does not validate"
entry_key() { sed -n "s/^$1=//p" "$ENTRY"; }
ICON=$(entry_key Icon)
for png in "$SOURCE"/resources/icons/horalix-*.png; do
  size=${png##*-}
  size=${size%.png}
  cmp -s "$png" "$STAGED/usr/share/icons/hicolor/${size}x$size/apps/$ICON.png" ||
    fail "no $ICON.png of $size pixels in the hicolor theme"
done
cmp -s "$SOURCE/resources/horalix.svg" "$STAGED/usr/share/icons/hicolor/scalable/apps/$ICON.svg" ||
  fail "no scalable $ICON.svg in the hicolor theme"
echo "ok: the entry, the metainfo and the icon '$ICON' validate"

# --- installed on the machine --------------------------------------------------------------
PREVIOUS=$(installed_version)
if [[ -n $PREVIOUS ]]; then
  # The installed package, rebuilt from dpkg's own records, goes back on at the end.
  SAVED=$WORK/saved
  mkdir -p "$SAVED/DEBIAN"
  dpkg-query -L horalix | while read -r path; do
    if [[ -f $path || -L $path ]]; then
      mkdir -p "$SAVED${path%/*}"
      cp -a "$path" "$SAVED$path"
    fi
  done
  dpkg-query -s horalix | awk '/^[^ ]/ { keep = $1 != "Status:" && $1 != "Conffiles:" } keep' \
    >"$SAVED/DEBIAN/control"
  for script in preinst postinst prerm postrm conffiles; do
    info=/var/lib/dpkg/info/horalix.$script
    if [[ -f $info ]]; then cp -a "$info" "$SAVED/DEBIAN/$script"; fi
  done
  dpkg-deb --root-owner-group --build "$SAVED" "$WORK/pkg/previous.deb" >>"$WORK/apt.log" ||
    fail "cannot keep the installed horalix $PREVIOUS to put it back"
  echo "ok: horalix $PREVIOUS is installed; it is put back after the test"
fi

restore_machine() {
  RESTORED=1
  if [[ -n $PREVIOUS ]]; then
    apt install --reinstall --allow-downgrades "$WORK/pkg/previous.deb"
  elif [[ -n $(installed_version) ]]; then
    apt remove horalix
  fi
}
session_cleanup() {
  [[ -n ${RESTORED:-} ]] || restore_machine ||
    echo "FAIL: could not restore the horalix package; see apt-get's output above" >&2
}

apt install --reinstall --no-install-recommends "$DEB" || fail "apt-get cannot install the package"
[[ $(installed_version) == "$VERSION" ]] || fail "apt-get left horalix at '$(installed_version)'"
EXEC=$(sed -n 's/^Exec=//p' "/usr/share/applications/$APP_ID.desktop")
[[ $(command -v "${EXEC%% *}") == /usr/bin/horalix ]] ||
  fail "the installed entry's Exec '$EXEC' does not start /usr/bin/horalix"
echo "ok: apt-get installed horalix $VERSION"

# --- the installed program -----------------------------------------------------------------
start_session none
unshare --mount --propagation private sh -c \
  'mount --bind /usr/bin /usr/bin && mount -o remount,bind,ro /usr/bin && exec /usr/bin/horalix' \
  >"$WORK/horalix.log" 2>&1 &
PID=$!
PIDS+=("$PID")
WID=$(find_window Horalix) || true
[[ -n $WID ]] || fail "the installed program showed no window named 'Horalix'"
[[ $(readlink "/proc/$(xdotool getwindowpid "$WID")/exe") == /usr/bin/horalix ]] ||
  fail "the window does not belong to /usr/bin/horalix"
# Docks and menus match the window to its entry by its class.
WM_CLASS=$(xprop -id "$WID" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
[[ $WM_CLASS == "$(entry_key StartupWMClass)" ]] ||
  fail "the window's class '$WM_CLASS' is not the entry's StartupWMClass"
echo "ok: /usr/bin/horalix shows its main window"

# A session's end closes the window through the close sequence, which saves the settings.
kill -TERM "$PID"
wait_for 10 bash -c "! kill -0 $PID 2>/dev/null" || fail "the program did not end on SIGTERM"
[[ -f $HOME/.config/Horalix/divivar.ini ]] || fail "no settings file in the fresh home"
[[ ! -e /usr/bin/divivar.ini ]] || fail "the program wrote its settings into /usr/bin"
echo "ok: the settings went to $HOME/.config/Horalix"

# --- removed again -------------------------------------------------------------------------
restore_machine || fail "apt-get cannot remove the package or put the earlier one back"
[[ $(installed_version) == "$PREVIOUS" ]] ||
  fail "horalix is at '$(installed_version)' after the test, '$PREVIOUS' before"
[[ -n $PREVIOUS || ! -e /usr/bin/horalix ]] || fail "/usr/bin/horalix is left behind"
echo "ok: the machine's horalix package is as it was ('${PREVIOUS:-none}')"
