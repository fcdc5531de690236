// The X11 targets STRING and TEXT of what the program copies. Qt answers
// them with the Latin-1 form of the plain text, in which the private-use
// twins of a barcode string (U+F020, U+F022, U+F0AD, see encoding/cp1252.h)
// become "?", so that a program pasting from them gets a string that does
// not scan. Answered here instead: the Windows-1252 bytes of the text, each
// twin as its code. Where a text has no such form, or holds code 173,
// which a program pasting 8-bit text takes for the soft hyphen that text
// engines hide, STRING and TEXT are not offered. A MULTIPLE request that
// asks for either is answered here too, each of its targets as a request
// for it alone is.
#pragma once

// Installs the answer, once, when the program runs on X11; elsewhere it
// does nothing.
void ServeCp1252TextTargets();
