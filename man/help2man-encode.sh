#!/bin/sh
# barfont-encode ($BARFONT_ENCODE) as help2man reads it: the usage's
# continued first line joined, its second form as an "or:" line.
"$BARFONT_ENCODE" "$@" | sed -e '1{N;s/\n */ /;}' -e 's/^  *barfont-encode /  or:  barfont-encode /'
