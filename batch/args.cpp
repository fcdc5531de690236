#include "batch/args.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "encoding/quote.h"

namespace {

// The names of the two-dimensional symbologies, joined by ", ".
std::string MatrixNames() {
  std::string names;
  for (const TSymbologyRow& row : kSymbologies) {
    if (!row.Matrix) continue;
    if (!names.empty()) names += ", ";
    names += row.Name;
  }
  return names;
}

// " [--name VALUE]" for each valued option, for the usage line.
std::string ValuedSynopsis() {
  std::string synopsis;
  for (const TValuedOptionRow& row : kValuedOptions)
    synopsis += " [--" + std::string(row.Name) + " " + std::string(row.Metavar) + "]";
  return synopsis;
}

// The lines of the valued options: "      --ecc L|M|Q|H  help", the names
// that take it below; help in column 21, on a line of its own after a
// longer option.
std::string ValuedUsage() {
  std::string usage;
  for (const TValuedOptionRow& row : kValuedOptions) {
    std::string line = "      --" + std::string(row.Name) + " " + std::string(row.Metavar);
    if (line.size() > 19) {
      usage += line + "\n";
      line.assign(21, ' ');
    } else {
      line.resize(21, ' ');
    }
    usage += line + std::string(row.Help) + "\n";
    usage += std::string(21, ' ') + "(" + NamesTaking(row.Option) + ")\n";
  }
  return usage;
}

// The usage, with the symbologies and the options they take from the
// registry.
std::string MakeUsage() {
  std::string usage =
      "Usage: barfont-encode --symbology S [--demo] [--post] [--check-digit]\n"
      "                     " + ValuedSynopsis() + "\n"
      "                      [--raw] [--json | --csv]\n"
      "       barfont-encode --help | --version\n"
      "\n"
      "Reads entries from standard input, one per line (UTF-8; \"\\n\", \"\\r\\n\" or\n"
      "\"\\r\" end a line, of at most 1 MiB), and writes for each entry one line:\n"
      "the string that the barcode font draws.\n"
      "An entry that gives no barcode writes an empty line and says why on\n"
      "standard error as \"line N: ...\"; an entry padded with 0 for the symbol\n"
      "is named there as \"line N: 12345 encoded as 123450\".\n"
      "A two-dimensional symbol (" + MatrixNames() + ") is several lines, one per row of\n"
      "the matrix font, and an empty line after it.\n"
      "\n"
      "  -s, --symbology S  the symbology, one of:\n";
  for (const TSymbologyRow& row : kSymbologies) {
    usage += "      ";
    usage += row.Name;
    if (row.Name.size() > kNameColumn)
      usage += "\n      " + std::string(kNameColumn + 2, ' ');
    else
      usage.append(kNameColumn + 2 - row.Name.size(), ' ');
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
      "                     before encoding it\n" +
      ValuedUsage() +
      "      --raw          read and write Windows-1252 bytes instead of UTF-8\n"
      "      --json         one JSON object per entry with the whole outcome\n"
      "                     (always UTF-8; nothing on standard error per entry)\n"
      "      --csv          one CSV record per entry: the entry and its string,\n"
      "                     quoted (a two-dimensional symbol's rows in one field)\n"
      "  -h, --help         show this text\n"
      "      --version      show the version\n"
      "\n"
      "Exit status: 0 every entry gave a barcode, 1 some did not, 2 bad usage,\n"
      "3 reading the input or writing the output failed.\n";
  return usage;
}

constexpr std::string_view kVersion = "barfont-encode " BARFONT_VERSION;

// The valued option of "--ecc" or "--ecc=Q".
std::optional<TValuedOption> ValuedArg(std::string_view arg) {
  if (!arg.starts_with("--")) return std::nullopt;
  arg.remove_prefix(2);
  return ValuedOptionByName(arg.substr(0, std::min(arg.find('='), arg.size())));
}

// "one of L, M, Q, H", "a number from 1 to 40".
std::string ValuesInEnglish(TValuedOption option) {
  const TValuedOptionRow& row = kValuedOptions[option];
  if (row.Values.empty())
    return "a number from " + std::to_string(row.Min) + " to " + std::to_string(row.Max);
  std::string values = "one of " + std::string(row.Values);
  for (std::size_t at = 7; (at = values.find(' ', at)) != std::string::npos; at += 2)
    values.replace(at, 1, ", ");
  return values;
}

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
  unsigned givenValued = 0;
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
    } else if (arg == "--csv") {
      args.Options.Csv = true;
    } else if (const std::optional<TValuedOption> valued = ValuedArg(arg)) {
      const std::string_view name = kValuedOptions[*valued].Name;
      if (arg.find('=') != std::string_view::npos) {
        value = arg.substr(arg.find('=') + 1);
      } else {
        if (i + 1 == argc) return UsageError("--" + std::string(name) + " needs a value");
        value = argv[++i];
      }
      if (!SetValue(barcode.Values, *valued, value))
        return UsageError("--" + std::string(name) + " takes " + ValuesInEnglish(*valued) +
                          ", not '" + QuoteUtf8(value) + "'");
      givenValued |= ValuedBit(*valued);
    } else if (arg.starts_with("-")) {
      return UsageError("unknown option '" + QuoteUtf8(arg) + "'");
    } else {
      return UsageError("unexpected argument '" + QuoteUtf8(arg) +
                        "': the entries come from standard input");
    }
  }
  if (!haveSymbology) return UsageError("--symbology is required");
  if (args.Options.Json && args.Options.Csv) return UsageError("--json and --csv exclude each other");
  if (args.Options.Raw && RowOf(barcode.Symbology).Matrix)
    return UsageError("--raw applies to the one-dimensional symbologies only: " + MatrixNames() +
                      " read and write UTF-8");
  for (const TValuedOptionRow& row : kValuedOptions)
    if ((givenValued & ~RowOf(barcode.Symbology).Valued & ValuedBit(row.Option)) != 0)
      return UsageError("--" + std::string(row.Name) + " applies to " + NamesTaking(row.Option) +
                        " only");
  const unsigned refused = OptionBits(barcode) & ~RowOf(barcode.Symbology).Options;
  for (const TOptionName& o : kOptionNames) {
    if ((refused & o.Option) != 0)
      return UsageError("--" + std::string(o.Name) + " applies to " + NamesTaking(o.Option) +
                        " only");
  }
  return args;
}
