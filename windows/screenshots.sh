#!/bin/sh
# The user guide's screenshots: the five windows in a private X session with
# the openbox window manager (tests/x11_session.sh), written to
# docs/screenshots/.
#
#   windows/screenshots.sh [BUILD_DIR [OUT_DIR]]   defaults: build docs/screenshots
set -eu

build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
out=${2:-$root/docs/screenshots}

cmake --build "$build" --target barfont_screenshots >/dev/null
mkdir -p "$out"
unset WAYLAND_DISPLAY
status=0
"$root/tests/x11_session.sh" "$build/bin/barfont_screenshots" "$out" || status=$?
[ $status -eq 77 ] && exit 2
exit $status
