// barfont-encode: entries on standard input, one barcode string per line out.
#pragma once
