// barfont-encode: entries on standard input, one per line, and for each the
// barcode string (or the whole outcome as JSON) on standard output.
#pragma once

#include "batch/args.h"
#include "batch/io.h"

inline constexpr int kExitOk = 0;          // every entry gave a barcode
inline constexpr int kExitSomeFailed = 1;  // at least one entry did not
inline constexpr int kExitUsage = 2;       // bad arguments
inline constexpr int kExitIoError = 3;     // reading or writing failed

// Reads entries from in_fd until its end and writes the results to out_fd,
// diagnostics to err_fd. Memory stays constant apart from the longest line.
int RunBatch(const TBatchOptions& options, int in_fd, int out_fd, int err_fd);
int RunBatch(const TBatchOptions& options, int in_fd, int out_fd, int err_fd, TBatchIo& io);

// The whole command: arguments, --help, --version, usage errors, the run.
int BatchMain(int argc, const char* const* argv, int in_fd, int out_fd, int err_fd);
int BatchMain(int argc, const char* const* argv, int in_fd, int out_fd, int err_fd, TBatchIo& io);
