#!/bin/sh
# The user guide's screenshots: the five windows on a private Xvfb with the
# openbox window manager, written to docs/screenshots/.
#
#   windows/screenshots.sh [BUILD_DIR [OUT_DIR]]   defaults: build docs/screenshots
set -eu

build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
out=${2:-$root/docs/screenshots}

for tool in Xvfb openbox; do
  command -v $tool >/dev/null 2>&1 || {
    echo "screenshots.sh: $tool missing (scripts/install-deps --dev installs it)" >&2
    exit 2
  }
done
cmake --build "$build" --target barfont_screenshots >/dev/null
mkdir -p "$out"

tmp=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null || true; rm -rf "$tmp"' EXIT INT TERM
wm=""
while [ ! -s "$tmp/display" ]; do sleep 0.05; done
DISPLAY=:$(cat "$tmp/display")
export DISPLAY
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
openbox >"$tmp/openbox.log" 2>&1 &
wm=$!
sleep 1
"$build/bin/barfont_screenshots" "$out"
