// barfont-encode: entries on standard input, one per line, and for each the
// barcode string (or the whole outcome as JSON) on standard output.
#pragma once

#include <string>
#include <string_view>

enum TSymbology : unsigned char {
  syCode39,
  sy2of5,
  syCode128a,
  syCode128b,
  syCode128c,
  syEan128,
  syEan,  // EAN-8, UPC-A or EAN-13 by the entry's length
};

struct TBatchOptions {
  TSymbology Symbology = syCode39;
  bool Demo = false;        // demo fonts
  bool Post = false;        // 2of5: post-code font
  bool CheckDigit = false;  // 2of5: append the check digit before encoding
  bool Raw = false;         // Windows-1252 bytes in and out instead of UTF-8
  bool Json = false;        // one JSON object per entry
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

std::string_view BatchUsage();
std::string_view BatchVersion();  // "barfont-encode 1.0.0"

inline constexpr int kExitOk = 0;          // every entry gave a barcode
inline constexpr int kExitSomeFailed = 1;  // at least one entry did not
inline constexpr int kExitUsage = 2;       // bad arguments
inline constexpr int kExitIoError = 3;     // reading or writing failed

// Reads entries from in_fd until its end and writes the results to out_fd,
// diagnostics to err_fd. Memory stays constant apart from the longest line.
int RunBatch(const TBatchOptions& options, int in_fd, int out_fd, int err_fd);

// The whole command: arguments, --help, --version, usage errors, the run.
int BatchMain(int argc, const char* const* argv, int in_fd, int out_fd, int err_fd);
