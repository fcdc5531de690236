#!/bin/sh
# Start-up of barfont against a minimal Qt 6 window (a few buttons, an entry
# field and a QTextEdit, built here): the time from exec until the first
# window is mapped and drawn, and the peak resident memory by then, over
# repeated runs on a private Xvfb without a window manager.
#
#   bench/startup.sh [BUILD_DIR [RUNS]]     defaults: build 20
#
# Targets: barfont's median time at most 1.3 times the minimal window's,
# its peak resident memory at most 45 MB. Exit status 1 when one is missed.
set -eu

build=${1:-build}
runs=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
program=$build/bin/barfont
out=$build/bench-startup

if [ ! -x "$program" ]; then
  echo "startup.sh: $program not found; build it first (make build)" >&2
  exit 2
fi
for tool in Xvfb c++ pkg-config; do
  command -v $tool >/dev/null 2>&1 || {
    echo "startup.sh: $tool missing (scripts/install-deps --dev installs it)" >&2
    exit 2
  }
done

mkdir -p "$out"
# shellcheck disable=SC2046
c++ -std=c++17 -O2 -fPIC $(pkg-config --cflags Qt6Widgets) \
  -o "$out/minimal" "$here/windows_startup_minimal.cpp" $(pkg-config --libs Qt6Widgets)
c++ -std=c++17 -O2 -o "$out/probe" "$here/windows_startup_probe.cpp" -lX11 -lXdamage

rm -f "$out/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT INT TERM
i=0
while [ ! -s "$out/display" ]; do
  i=$((i + 1))
  [ $i -gt 100 ] && { echo "startup.sh: Xvfb did not start" >&2; exit 2; }
  sleep 0.05
done
DISPLAY=:$(cat "$out/display")
export DISPLAY
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# One unmeasured run each fills the file cache and the font caches.
"$out/probe" "$out/minimal" >/dev/null
"$out/probe" "$program" >/dev/null

: >"$out/minimal.txt"
: >"$out/barfont.txt"
n=0
while [ $n -lt "$runs" ]; do
  "$out/probe" "$out/minimal" >>"$out/minimal.txt"
  "$out/probe" "$program" >>"$out/barfont.txt"
  n=$((n + 1))
done

# median time, minimum and maximum time, maximum peak RSS
summary() {
  sort -n "$1" | awk '{ t[NR] = $1; if ($2 > m) m = $2 }
    END { med = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2;
          printf "%.1f %.1f %.1f %.1f\n", med, t[1], t[NR], m / 1024 }'
}
set -- $(summary "$out/minimal.txt") $(summary "$out/barfont.txt")
printf '%-16s %10s %10s %10s %12s\n' "" "median ms" "min ms" "max ms" "peak RSS MB"
printf '%-16s %10s %10s %10s %12s\n' "minimal window" "$1" "$2" "$3" "$4"
printf '%-16s %10s %10s %10s %12s\n' "barfont" "$5" "$6" "$7" "$8"
awk -v m="$1" -v b="$5" -v rss="$8" -v runs="$runs" 'BEGIN {
  ratio = b / m
  printf "runs: %d each; time ratio barfont / minimal: %.2f (target <= 1.30); peak RSS %.1f MB (target <= 45)\n", runs, ratio, rss
  exit (ratio <= 1.30 && rss <= 45) ? 0 : 1 }'
