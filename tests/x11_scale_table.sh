#!/bin/sh
# Whether the displays scan from the screen at each desktop scale, as a
# table of the barcode windows:
#   tests/x11_scale_table.sh [BUILD]   (default: build)
# Runs the X11 scan case of BUILD/bin/barfont_test_windows_x11 once for each
# scale, in a session of its own (tests/x11_session.sh), and reads the line
# that the case prints for each of its rows; a window reads "yes" when every
# row of it (each face, each longest entry) scans to its data with the
# symbol on one line and the readable line in view.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
program="${1:-build}/bin/barfont_test_windows_x11"
[ -x "$program" ] || { echo "x11_scale_table: $program is missing" >&2; exit 2; }

echo "| desktop | Code 39 | 2 of 5 | Code 128 | EAN | Weitere Codes |"
echo "|---|---|---|---|---|---|"
for scale in "96 dpi:" "QT_SCALE_FACTOR=1.25:QT_SCALE_FACTOR=1.25" \
  "QT_SCALE_FACTOR=1.5:QT_SCALE_FACTOR=1.5" "QT_SCALE_FACTOR=2:QT_SCALE_FACTOR=2" \
  "Xft.dpi 120:X11_SESSION_DPI=120" "Xft.dpi 144:X11_SESSION_DPI=144" \
  "Xft.dpi 192:X11_SESSION_DPI=192" \
  "Xft.dpi 120 unscaled:X11_SESSION_DPI=120 QT_ENABLE_HIGHDPI_SCALING=0"; do
  name=${scale%%:*}
  environment=${scale#*:}
  # shellcheck disable=SC2086 # the environment is a list of assignments
  out=$(env $environment "$here/x11_session.sh" "$program" \
    --gtest_filter='X11ScanTest.*' 2>/dev/null || true)
  line="| $name |"
  for window in Form39 Form2of5 Form128 FormEan FormWeitere; do
    rows=$(printf '%s\n' "$out" | grep "^scan $window " || true)
    if [ -z "$rows" ]; then
      cell="not run"
    elif printf '%s\n' "$rows" | grep -q ': no$'; then
      cell=no
    else
      cell=yes
    fi
    line="$line $cell |"
  done
  echo "$line"
done
