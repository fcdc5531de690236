// The command line: any arguments, NUL-separated in the fuzz input, give a
// run, the usage, the version or a usage error, and the whole command
// answers each as it should on an empty input.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "batch/io.h"
#include "batch/run.h"
#include "tests/fuzz/controls.h"

namespace {

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

// An empty input; standard output and error in memory, or a standard
// output that takes nothing.
class TMemoryIo final : public TBatchIo {
 public:
  explicit TMemoryIo(bool full = false) : Full(full) {}
  ssize_t Read(int, char*, std::size_t) override { return 0; }
  ssize_t Write(int fd, const char* buf, std::size_t n) override {
    if (fd == 1 && Full) {
      errno = ENOSPC;
      return -1;
    }
    (fd == 1 ? Out : Err).append(buf, n);
    return static_cast<ssize_t>(n);
  }
  bool Wait(int, short) override { return true; }
  std::string Out, Err;

 private:
  bool Full;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> strings = {"barfont-encode"};
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty() && strings.size() < 17) {
    std::size_t nul = rest.find('\0');
    strings.emplace_back(rest.substr(0, nul));
    rest.remove_prefix(nul == std::string_view::npos ? rest.size() : nul + 1);
  }
  std::vector<const char*> argv;
  for (const std::string& s : strings) argv.push_back(s.c_str());
  const int argc = static_cast<int>(argv.size());
  argv.push_back(nullptr);

  const TBatchArgs args = ParseBatchArgs(argc, argv.data());
  const TSymbologyOptions& barcode = args.Options.Barcode;
  if (args.Command == bcRun && barcode.Symbology != TSymbology::Interleaved2of5)
    Check(!barcode.Post && !barcode.CheckDigit, "2of5 options with another symbology");
  Check((args.Command == bcUsageError) == !args.Error.empty(), "an error text without an error");
  Check(NoControls(args.Error), "a control in a usage error");

  TMemoryIo io;
  const int status = BatchMain(argc, argv.data(), 0, 1, 2, io);
  switch (args.Command) {
    case bcRun:
      Check(status == kExitOk && io.Out.empty() && io.Err.empty(), "a run on empty input");
      break;
    case bcHelp:
      Check(status == kExitOk && io.Out == BatchUsage() && io.Err.empty(), "--help");
      break;
    case bcVersion:
      Check(status == kExitOk && io.Out == std::string(BatchVersion()) + "\n", "--version");
      break;
    case bcUsageError:
      Check(status == kExitUsage && io.Out.empty(), "a usage error's status or output");
      Check(io.Err == "barfont-encode: " + args.Error + "\n\n" + std::string(BatchUsage()),
            "a usage error's text");
      break;
  }

  // The same with a full standard output: what has to be written there
  // fails with status 3 and says so.
  TMemoryIo full(true);
  const int fullStatus = BatchMain(argc, argv.data(), 0, 1, 2, full);
  const bool writes = args.Command == bcHelp || args.Command == bcVersion;
  Check(fullStatus == (writes ? kExitIoError : status), "the status with a full output");
  if (writes)
    Check(full.Err == "barfont-encode: cannot write standard output: " +
                          std::string(std::strerror(ENOSPC)) + "\n",
          "the diagnostic of a full output");
  return 0;
}
