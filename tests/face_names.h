// The faces' names as the tests expect them, from the table of faces
// (fonts/faces.py through the generated header): a renamed face renames
// them all. Only tests/fonts_table_test.cpp writes them out, as the
// literal cross-check.
#pragma once

#include "fonts/faces.h"

// NUL-terminated: each names a string literal of the header.
constexpr const char* FullFace(const TBarcodeFace& faces) { return faces.Full.Family.data(); }
constexpr const char* DemoFace(const TBarcodeFace& faces) { return faces.Demo.Family.data(); }
