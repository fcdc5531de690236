// Running the barfont-encode binary on an input, for the batch tests.
#pragma once

#include <sys/types.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "encoding/symbology.h"

struct TRun {
  int Status = -1;  // exit status; -1 when it did not exit normally
  int Signal = 0;   // the signal that ended it, if one did
  std::string Out;
  std::string Err;
};

// Runs barfont-encode with `args`, `input` on standard input and standard
// output and error captured. `stdout_path`, when given, is opened for
// writing as standard output instead (Out stays empty); `stdin_path`
// likewise replaces `input`.
TRun RunEncode(const std::vector<std::string>& args, std::string_view input,
               const char* stdout_path = nullptr, const char* stdin_path = nullptr);

// Runs barfont-encode with `input` on standard input and `stdout_fd` (kept
// open by the caller; closed in the command when negative) as standard
// output. With `default_sigpipe` the
// command gets SIGPIPE's default action, otherwise the caller's (so it is
// ignored when the caller ignores it). A command still running after
// `timeout_ms` is killed with SIGKILL, which Signal then shows.
TRun RunEncodeToFd(const std::vector<std::string>& args, std::string_view input, int stdout_fd,
                   bool default_sigpipe, int timeout_ms);

// Starts barfont-encode with `args` on the three descriptors, which the
// caller keeps open; the pid, or -1.
pid_t SpawnEncode(const std::vector<std::string>& args, int in, int out, int err);

// The lines of a text ending in "\n"; a last line without one counts too.
std::vector<std::string> SplitLines(std::string_view text);

// The UTF-8 form of codes that are ASCII or 160..255 (U+00A0..U+00FF): the
// expected output for a barcode string of those codes. The codes 128..159,
// where Windows-1252 differs from Latin-1, are refused (an empty result).
std::string Utf8OfCodes(const std::vector<int>& codes);

// The UTF-8 form of a barcode string of those codes as the command writes
// it: as Utf8OfCodes, but codes 32, 34 and 173 as U+F020, U+F022 and
// U+F0AD: EF 80 A0, EF 80 A2, EF 82 AD.
std::string BarUtf8OfCodes(const std::vector<int>& codes);

// The same codes as bytes, the --raw output.
std::string BytesOfCodes(const std::vector<int>& codes);

// The command line that encodes `options`: "-s" and the symbology's name,
// then its flags.
std::vector<std::string> ArgsFor(const TSymbologyOptions& options);
