# SPDX-License-Identifier: MIT
# A private X session for the end-to-end scripts, sourced by them: a virtual display, a D-Bus
# session bus of its own, and optionally a window manager. Nothing of the user's session is
# used: every process is started here and ended on exit, and the program sees a fresh home.
#
#   source x_session.sh; start_session none|openbox
#   source x_session.sh; start_private_bus          (the home and the bus alone)

WORK=$(mktemp -d)
PIDS=()
cleanup() {
  local pid
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  # What a script leaves outside its own folder it tidies in a session_cleanup of its own.
  if declare -F session_cleanup >/dev/null; then session_cleanup; fi
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "$WORK"/*.log; do
    [[ -s $log ]] && { echo "--- $(basename "$log")" >&2; tail -n 20 "$log" >&2; }
  done
  exit 1
}

# Polls a command until it succeeds, for at most $1 seconds.
wait_for() {
  local limit=$1
  shift
  local until=$((SECONDS + limit))
  until "$@"; do
    ((SECONDS < until)) || return 1
    sleep 0.1
  done
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# A fresh home, a private runtime directory and a session bus of our own that starts no
# services; the system bus is out of reach.
start_private_bus() {
  mkdir -p "$WORK/home" "$WORK/run" "$WORK/app"
  chmod 700 "$WORK/run"
  export HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/run" LC_ALL=C.UTF-8
  # The desktop's session manager is out of reach too: a program would register with it.
  unset SESSION_MANAGER
  unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_CONFIG_DIRS XDG_DATA_DIRS

  cat >"$WORK/bus.conf" <<EOF
<busconfig>
  <type>session</type>
  <listen>unix:dir=$WORK/run</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
  dbus-daemon --config-file="$WORK/bus.conf" --nofork --nopidfile --print-address=4 \
    4>"$WORK/bus" >"$WORK/dbus.log" 2>&1 &
  PIDS+=($!)
  wait_for 10 test -s "$WORK/bus" || fail "the session bus did not start"
  export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/bus")
  export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$WORK/run/no-system-bus"
}

# Starts the display, the bus and the window manager ("none" or "openbox"). SCREEN_SIZE sets
# the screen's size in pixels, 1024x768 unless given.
start_session() {
  WM=$1
  # The X server picks a free display itself and writes its number to fd 3. It never resets
  # when its last client leaves: without a window manager, a program that starts another and
  # ends (the setup wizard) would otherwise leave the new one knocking at a resetting server.
  Xvfb -displayfd 3 -screen 0 "${SCREEN_SIZE:-1024x768}x24" -nolisten tcp -noreset \
    3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  XVFB=$!
  PIDS+=("$XVFB")
  wait_for 10 test -s "$WORK/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$WORK/display")"
  wait_for 10 xdpyinfo >/dev/null 2>&1 || fail "display $DISPLAY does not answer"
  export QT_QPA_PLATFORM=xcb
  start_private_bus

  case $WM in
    none) ;;
    openbox)
      openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
      PIDS+=($!)
      # A window mapped while the window manager still starts is never shown.
      wait_for 10 wm_running || fail "openbox did not take the display"
      ;;
    *) fail "unknown window manager '$WM'" ;;
  esac
}

# The session for the Windows executable under Wine: the runner $1 on the build's prefix in
# folder $2, and the window manager $3. Every process of the prefix ends with the run, and none
# from an earlier run (whose desktop process would still show windows on that run's display)
# is there at the start.
start_wine_session() {
  WINE_RUN=$1
  HORALIX_WINE_ROOT=$(realpath -m "$2")
  export HORALIX_WINE_ROOT
  "$WINE_RUN" --end
  trap '"$WINE_RUN" --end; cleanup' EXIT
  start_session "$3"
}

# A notification area of the X kind, as a panel offers it, in the screen's lower right corner.
start_tray_panel() {
  trayer --edge bottom --align right --widthtype pixel --width 64 --height 24 \
    >"$WORK/trayer.log" 2>&1 &
  PIDS+=($!)
  tray_up() { xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 &&
    xdotool search --classname trayer >/dev/null 2>&1; }
  wait_for 10 tray_up || fail "the notification area did not start"
}

# Whether a window is on the screen (mapped, and its parents too).
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
hidden() { ! viewable "$1"; }

# Starts a program under the given name, in a directory of its own.
start_as() {
  cp "$1" "$WORK/app/$2"
  "$WORK/app/$2" >"$WORK/$2.log" 2>&1 &
  PIDS+=($!)
}

# Prints the id of the shown window with exactly this title, once there is one, within 15 s.
# xdotool gives up at once when a window it looks at goes away during the search (another
# window closing, a box being made), so the search starts again until the deadline.
find_window() {
  local until=$((SECONDS + 15)) id
  while ((SECONDS < until)); do
    id=$(timeout $((until - SECONDS)) xdotool search --sync --onlyvisible --name "^$1\$" \
      2>/dev/null | head -n1) || true
    [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}

# Gives the window the keyboard: through the window manager when there is one.
focus_window() {
  if [[ $WM == none ]]; then
    xdotool windowfocus --sync "$1"
  else
    xdotool windowactivate --sync "$1"
  fi
}

client_size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
# The upper-left corner of the client area on the screen.
client_pos() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    END {print x "," y}'
}
# The frame that the window manager draws: left, right, top, bottom; 0,0,0,0 for none.
frame_extents() {
  local e
  e=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  echo "${e:-0,0,0,0}"
}
# The upper-left corner of the window with its frame.
outer_pos() {
  local x y l r t b
  IFS=, read -r x y <<<"$(client_pos "$1")"
  IFS=, read -r l r t b <<<"$(frame_extents "$1")"
  echo "$((x - l)),$((y - t))"
}
# Whether the window asks to go without decorations (_MOTIF_WM_HINTS: flags, functions,
# decorations, ...: the decorations flag set and no decorations).
undecorated() {
  local hints flags decorations
  hints=$(xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  IFS=, read -r flags _ decorations _ <<<"$hints"
  [[ -n $hints ]] && (((flags & 2) && decorations == 0))
}
window_name() { xdotool getwindowname "$1" 2>/dev/null; }
is_size() { [[ $(client_size "$1") == "$2" ]]; }
# Whether the window's frame stands with its corner at the place (the client area itself for
# a window without a frame).
is_at() { [[ $(outer_pos "$1") == "$2" ]]; }
is_short() {
  local s
  s=$(client_size "$1")
  ((${s#*x} < 60))
}
name_matches() { [[ $(window_name "$1") =~ $2 ]]; }

# Clicks at client coordinates of the window.
click_at() {
  xdotool mousemove --window "$1" "$2" "$3"
  xdotool click 1
  sleep 0.2
}

# Starts a custom countdown of this many seconds as a user would: the "Enter:" radio, the
# seconds field, the start button. The group box timergbx sits at 1,20 in the client area;
# its controls are placed relative to it. A third argument names the click command.
start_custom_countdown() {
  local wid=$1 seconds=$2 click=${3:-click_at}
  "$click" "$wid" $((1 + 8 + 10)) $((20 + 41 + 8))    # timercustchk, the "Enter:" radio
  "$click" "$wid" $((1 + 192 + 20)) $((20 + 38 + 10)) # timerssedt, the seconds field
  xdotool type --delay 50 "$seconds"
  sleep 0.2
  "$click" "$wid" $((1 + 96 + 68)) $((20 + 67 + 12))  # timerstartbtn
}
