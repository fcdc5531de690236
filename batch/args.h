// barfont-encode's command line.
#pragma once

#include <string>
#include <string_view>

#include "encoding/symbology.h"

struct TBatchOptions {
  TSymbologyOptions Barcode;  // the symbology and its options
  bool Raw = false;           // Windows-1252 bytes in and out instead of UTF-8
  bool Json = false;          // one JSON object per entry
  bool Csv = false;           // one CSV record per entry (RFC 4180): entry, string
};

enum TBatchCommand : unsigned char {
  bcRun,
  bcHelp,
  bcVersion,
  bcUsageError,
};

struct TBatchArgs {
  TBatchCommand Command = bcUsageError;
  TBatchOptions Options;  // bcRun
  std::string Error;      // bcUsageError: one line, no program name
};

// argv[0] is the program name and is not looked at.
TBatchArgs ParseBatchArgs(int argc, const char* const* argv);

inline constexpr std::string_view kBatchProgram = "barfont-encode";
std::string_view BatchUsage();
std::string_view BatchVersion();  // "barfont-encode 1.0.0"
