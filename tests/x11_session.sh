#!/bin/sh
# Runs a command under a private X server with a window manager:
#   tests/x11_session.sh COMMAND [ARG...]
# Xvfb picks a free display number itself (-displayfd) and admits only
# clients holding this session's cookie; openbox manages the windows; both
# end with the command, whose exit status is the session's. QT_QPA_PLATFORM
# is xcb inside; X11_SESSION_DPI, when set, is the desktop's font resolution
# (Xft.dpi; 96 otherwise). A GoogleTest listing
# (--gtest_list_tests) runs offscreen, without a session. Exits 77 (skipped)
# when Xvfb, openbox, xauth or xprop is missing.
set -eu

for arg in "$@"; do
  case "$arg" in
    --gtest_list_tests) QT_QPA_PLATFORM=offscreen exec "$@" ;;
  esac
done

case "${X11_SESSION_DPI:-}" in
  *[!0-9]*)
    echo "x11_session: X11_SESSION_DPI must be a number of dots per inch" >&2
    exit 2
    ;;
esac

for tool in Xvfb openbox xauth xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "x11_session: skipped, $tool is missing (scripts/install-deps --test installs it)"
    exit 77
  fi
done

dir=$(mktemp -d "${TMPDIR:-/tmp}/barfont-x11.XXXXXX")
xvfb=""
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The server reads every cookie in its file, whatever display it names.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
export XAUTHORITY="$dir/Xauthority"
: >"$XAUTHORITY"
xauth -q -f "$XAUTHORITY" add :0 MIT-MAGIC-COOKIE-1 "$cookie"

# Waits up to 10 s until CONDITION holds while process PID runs; fails
# when the process ends first or the time is up:
#   ready PID CONDITION...
ready() {
  pid=$1
  shift
  i=0
  until "$@"; do
    i=$((i + 1))
    if [ $i -gt 200 ] || ! kill -0 "$pid" 2>/dev/null; then return 1; fi
    sleep 0.05
  done
}
failed() {
  echo "x11_session: $1 did not start" >&2
  cat "$2" >&2
  exit 1
}
has_display() { grep -q . "$dir/display" 2>/dev/null; }
# The window manager is ready once it has announced itself on the root.
has_wm() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# -noreset: the server keeps running between clients, so no client meets it
# in the middle of a reset.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -auth "$XAUTHORITY" \
  3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
ready "$xvfb" has_display || failed Xvfb "$dir/xvfb.log"
export DISPLAY=":$(head -n 1 "$dir/display")"
xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie"

# On a loaded machine the window manager's first connection can fail while
# the new server settles; it gets three tries.
for try in 1 2 3; do
  openbox --sm-disable >"$dir/openbox.log" 2>&1 &
  wm=$!
  ready "$wm" has_wm && break
  { kill "$wm" && wait "$wm"; } 2>/dev/null || true
  wm=""
  [ "$try" -lt 3 ] || failed openbox "$dir/openbox.log"
  sleep 0.2
done

if [ -n "${X11_SESSION_DPI:-}" ]; then
  xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$X11_SESSION_DPI
"
fi

export QT_QPA_PLATFORM=xcb
# Under the sanitizers: what libdbus keeps for Qt's xcb platform is no leak
# of ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/x11_lsan.supp"
status=0
"$@" || status=$?
exit $status
