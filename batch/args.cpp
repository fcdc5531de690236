#include "batch/args.h"

#include <string>
#include <utility>

#include "encoding/quote.h"

namespace {

// The usage, with the symbologies and the options they take from the
// registry.
std::string MakeUsage() {
  std::string usage =
      "Usage: barfont-encode --symbology S [--demo] [--post] [--check-digit]\n"
      "                      [--raw] [--json]\n"
      "       barfont-encode --help | --version\n"
      "\n"
      "Reads entries from standard input, one per line (UTF-8; \"\\n\", \"\\r\\n\" or\n"
      "\"\\r\" end a line, of at most 1 MiB), and writes for each entry one line:\n"
      "the string that the barcode font draws.\n"
      "An entry that gives no barcode writes an empty line and says why on\n"
      "standard error as \"line N: ...\"; an entry padded with 0 for the symbol\n"
      "is named there as \"line N: 12345 encoded as 123450\".\n"
      "\n"
      "  -s, --symbology S  the symbology, one of:\n";
  for (const TSymbologyRow& row : kSymbologies) {
    usage += "      ";
    usage += row.Name;
    usage.append(kMaxName + 2 - row.Name.size(), ' ');
    usage += row.Help;
    usage += '\n';
  }
  usage +=
      "      --demo         the demo fonts (shown in the font of --json)\n"
      "      --post         " +
      NamesTaking(soPost) +
      " only: the post-code font\n"
      "      --check-digit  " +
      NamesTaking(soCheckDigit) +
      " only: append the check digit to an odd entry\n"
      "                     before encoding it\n"
      "      --raw          read and write Windows-1252 bytes instead of UTF-8\n"
      "      --json         one JSON object per entry with the whole outcome\n"
      "                     (always UTF-8; nothing on standard error per entry)\n"
      "  -h, --help         show this text\n"
      "      --version      show the version\n"
      "\n"
      "Exit status: 0 every entry gave a barcode, 1 some did not, 2 bad usage,\n"
      "3 reading the input or writing the output failed.\n";
  return usage;
}

constexpr std::string_view kVersion = "barfont-encode " BARFONT_VERSION;

TBatchArgs UsageError(std::string error) {
  TBatchArgs args;
  args.Command = bcUsageError;
  args.Error = std::move(error);
  return args;
}

}  // namespace

std::string_view BatchUsage() {
  static const std::string usage = MakeUsage();
  return usage;
}
std::string_view BatchVersion() { return kVersion; }

TBatchArgs ParseBatchArgs(int argc, const char* const* argv) {
  TBatchArgs args;
  args.Command = bcRun;
  TSymbologyOptions& barcode = args.Options.Barcode;
  bool haveSymbology = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string_view value;
    bool hasValue = false;
    if (arg.starts_with("--symbology=")) {
      value = arg.substr(arg.find('=') + 1);
      hasValue = true;
      arg = "--symbology";
    }
    if (arg == "--help" || arg == "-h") {
      args.Command = bcHelp;
      return args;
    } else if (arg == "--version") {
      args.Command = bcVersion;
      return args;
    } else if (arg == "--symbology" || arg == "-s") {
      if (!hasValue) {
        if (i + 1 == argc) return UsageError(std::string(arg) + " needs a symbology");
        value = argv[++i];
      }
      std::optional<TSymbology> found = SymbologyByName(value);
      if (!found) return UsageError("unknown symbology '" + QuoteUtf8(value) + "'");
      barcode.Symbology = *found;
      haveSymbology = true;
    } else if (arg == "--demo") {
      barcode.Demo = true;
    } else if (arg == "--post") {
      barcode.Post = true;
    } else if (arg == "--check-digit") {
      barcode.CheckDigit = true;
    } else if (arg == "--raw") {
      args.Options.Raw = true;
    } else if (arg == "--json") {
      args.Options.Json = true;
    } else if (arg.starts_with("-")) {
      return UsageError("unknown option '" + QuoteUtf8(arg) + "'");
    } else {
      return UsageError("unexpected argument '" + QuoteUtf8(arg) +
                        "': the entries come from standard input");
    }
  }
  if (!haveSymbology) return UsageError("--symbology is required");
  const unsigned refused = OptionBits(barcode) & ~RowOf(barcode.Symbology).Options;
  for (const TOptionName& o : kOptionNames) {
    if ((refused & o.Option) != 0)
      return UsageError("--" + std::string(o.Name) + " applies to " + NamesTaking(o.Option) +
                        " only");
  }
  return args;
}
