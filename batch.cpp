#include "batch.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iterator>
#include <memory>

#include "Ean.h"
#include "c128.h"
#include "c25.h"
#include "c39.h"
#include "cp1252.h"
#include "outcome.h"

namespace {

constexpr std::string_view kProgram = "barfont-encode";

struct TSymbologyName {
  std::string_view Name;
  TSymbology Symbology;
};

constexpr TSymbologyName kSymbologies[] = {
    {"code39", syCode39},     {"2of5", sy2of5},         {"code128a", syCode128a},
    {"code128b", syCode128b}, {"code128c", syCode128c}, {"ean128", syEan128},
    {"ean", syEan},
};
static_assert(std::size(kSymbologies) == syEan + 1);

constexpr std::string_view kUsage =
    "Usage: barfont-encode --symbology S [--demo] [--post] [--check-digit]\n"
    "                      [--raw] [--json]\n"
    "       barfont-encode --help | --version\n"
    "\n"
    "Reads entries from standard input, one per line (UTF-8, \"\\n\" or \"\\r\\n\"),\n"
    "and writes for each entry one line: the string that the barcode font draws.\n"
    "An entry that gives no barcode writes an empty line and says why on\n"
    "standard error as \"line N: ...\".\n"
    "\n"
    "  -s, --symbology S  code39, 2of5, code128a, code128b, code128c, ean128,\n"
    "                     ean (EAN-8, UPC-A, EAN-13 for 7, 11, 12 digits)\n"
    "      --demo         the demo fonts (shown in the font of --json)\n"
    "      --post         2of5 only: the post-code font\n"
    "      --check-digit  2of5 only: append the check digit to an odd entry\n"
    "                     before encoding it\n"
    "      --raw          read and write Windows-1252 bytes instead of UTF-8\n"
    "      --json         one JSON object per entry with the whole outcome\n"
    "                     (always UTF-8; nothing on standard error per entry)\n"
    "  -h, --help         show this text\n"
    "      --version      show the version\n"
    "\n"
    "Exit status: 0 every entry gave a barcode, 1 some did not, 2 bad usage,\n"
    "3 reading the input or writing the output failed.\n";

constexpr std::string_view kVersion = "barfont-encode " BARFONT_VERSION;

// Input is read, and output written, in blocks of this size; a line longer
// than a block is gathered in a separate buffer.
constexpr std::size_t kBlockSize = std::size_t{1} << 17;

TBatchArgs UsageError(std::string error) {
  TBatchArgs args;
  args.Command = bcUsageError;
  args.Error = std::move(error);
  return args;
}

// ---------------------------------------------------------------- output

// Copies n <= 32 bytes with a few overlapping moves instead of a call.
inline void CopyShort(char* dst, const char* src, std::size_t n) {
  if (n >= 16) {
    std::memcpy(dst, src, 16);
    std::memcpy(dst + n - 16, src + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(dst, src, 8);
    std::memcpy(dst + n - 8, src + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(dst, src, 4);
    std::memcpy(dst + n - 4, src + n - 4, 4);
  } else if (n > 0) {
    dst[0] = src[0];
    dst[n / 2] = src[n / 2];
    dst[n - 1] = src[n - 1];
  }
}

// A buffered writer on a file descriptor. The buffer holds Windows-1252
// text; with `to_utf8` (Cp1252ToUtf8, or BarTextToUtf8 for barcode strings)
// it is converted when it is written, in one piece, so that no entry pays
// for a conversion call of its own. After the first failed write it keeps
// the errno and writes nothing more.
class TOutput {
 public:
  using TConversion = void (*)(std::string_view, std::string&);

  TOutput(int fd, TConversion to_utf8)
      : Fd(fd), ToUtf8(to_utf8), Buf(std::make_unique_for_overwrite<char[]>(kCapacity)) {}

  // Each entry appends at most one text and one character before
  // FlushIfFull, which leaves fewer than kBlockSize bytes: a short text and
  // the character always fit, a longer text is flushed as it goes.
  void Append(std::string_view text) {
    if (text.size() <= kShort) {
      CopyShort(Buf.get() + Used, text.data(), text.size());
      Used += text.size();
      return;
    }
    while (!text.empty()) {
      if (Used >= kBlockSize) Flush();
      std::size_t n = std::min(text.size(), kBlockSize - Used);
      std::memcpy(Buf.get() + Used, text.data(), n);
      Used += n;
      text.remove_prefix(n);
    }
  }

  void Put(char c) { Buf[Used++] = c; }

  bool FlushIfFull() { return Used < kBlockSize ? Error == 0 : Flush(); }

  bool Flush() {
    std::string_view text(Buf.get(), Used);
    if (ToUtf8) {
      Utf8.clear();
      ToUtf8(text, Utf8);
      text = Utf8;
    }
    while (Error == 0 && !text.empty()) {
      ssize_t n = ::write(Fd, text.data(), text.size());
      if (n < 0) {
        if (errno != EINTR) Error = errno;
        continue;
      }
      text.remove_prefix(static_cast<std::size_t>(n));
    }
    Used = 0;
    return Error == 0;
  }

  int Errno() const { return Error; }

 private:
  static constexpr std::size_t kShort = 32;
  static constexpr std::size_t kCapacity = kBlockSize + kShort + 1;

  int Fd;
  TConversion ToUtf8;
  int Error = 0;
  std::unique_ptr<char[]> Buf;
  std::size_t Used = 0;
  std::string Utf8;
};

void AppendNumber(std::string& out, unsigned long long n) {
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
  out.append(digits, end);
}

// A JSON string (RFC 8259) of Windows-1252 text, to be converted to UTF-8
// afterwards: the quote, the backslash and the controls U+0000-U+001F are
// escaped, all ASCII and the same code in both; every other character
// stands as it is. In a barcode string (`bar`), a code that leaves barfont
// as another character than its own (BarCodeToUnicode) is escaped as that
// character.
void AppendJsonString(std::string& out, std::string_view text, bool bar = false) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t run = 0;  // start of the bytes not yet copied
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\' && (!bar || BarCodeToUnicode(c) == Cp1252ToUnicode(c)))
      continue;
    out.append(text.data() + run, i - run);
    run = i + 1;
    out += '\\';
    switch (c) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case '\b':
        out += 'b';
        break;
      case '\f':
        out += 'f';
        break;
      case '\n':
        out += 'n';
        break;
      case '\r':
        out += 'r';
        break;
      case '\t':
        out += 't';
        break;
      default: {
        const char32_t u = bar ? BarCodeToUnicode(c) : c;
        out += 'u';
        for (int shift = 12; shift >= 0; shift -= 4) out += kHex[u >> shift & 0xF];
      }
    }
  }
  out.append(text.data() + run, text.size() - run);
  out += '"';
}

// ----------------------------------------------------------------- input

// Reads fd to its end and hands on_lines(text) the input in pieces that
// hold whole lines only, each ending in "\n" (one is added to a last line
// that lacks it). Calls before_read() ahead of every read(), so that output
// already made leaves before the input can block. Stops early when either
// returns false. Returns 0 or the errno of a failed read.
template <class TOnLines, class TBeforeRead>
int ForEachLines(int fd, TOnLines&& on_lines, TBeforeRead&& before_read) {
  auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
  std::string partial;  // a line that the previous blocks began
  for (;;) {
    if (!before_read()) return 0;
    ssize_t n = ::read(fd, block.get(), kBlockSize);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    std::string_view text(block.get(), static_cast<std::size_t>(n));
    std::size_t last = text.rfind('\n');
    if (last == std::string_view::npos) {
      partial += text;
      continue;
    }
    std::string_view whole = text.substr(0, last + 1);
    if (!partial.empty()) {
      std::size_t first = whole.find('\n');
      partial += whole.substr(0, first + 1);
      whole.remove_prefix(first + 1);
      if (!on_lines(std::string_view(partial))) return 0;
      partial.clear();
    }
    if (!whole.empty() && !on_lines(whole)) return 0;
    partial += text.substr(last + 1);
  }
  if (!partial.empty()) {
    partial += '\n';
    on_lines(std::string_view(partial));
  }
  return 0;
}

// ----------------------------------------------------------------- batch

class TBatch {
 public:
  TBatch(const TBatchOptions& options, int out_fd, int err_fd)
      : Opt(options),
        // Plain output is barcode strings alone; JSON holds the other texts too.
        Out(out_fd, options.Json  ? Cp1252ToUtf8
                    : options.Raw ? nullptr
                                  : BarTextToUtf8),
        Err(err_fd, nullptr) {}

  // Whole lines of input, each ending in "\n"; false once the output has
  // failed. In UTF-8 mode the piece is converted in one call; only a piece
  // with a line that does not convert is taken line by line.
  bool Lines(std::string_view text) {
    if (Opt.Raw) return Entries(text);
    // A byte-order mark in front of UTF-8 text, as spreadsheets write it
    // when they save "CSV UTF-8", is no part of the first entry.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (AtStart && text.starts_with(kBom)) text.remove_prefix(kBom.size());
    AtStart = false;
    if (Utf8ToCp1252(text, Converted).What == TUtf8Error::ueNone) return Entries(Converted);
    while (!text.empty()) {
      std::size_t nl = text.find('\n');
      std::string_view line = Chomp(text.substr(0, nl));
      text.remove_prefix(nl + 1);
      TUtf8Error e = Utf8ToCp1252(line, Single);
      if (e.What != TUtf8Error::ueNone)
        InputError(e);
      else
        Entry(Single);
      if (!Out.FlushIfFull()) return false;
    }
    return true;
  }

  bool FlushAll() {
    bool ok = Out.Flush();
    Err.Flush();
    return ok;
  }

  // A line of its own on standard error, after everything else.
  void Complain(std::string_view text) {
    Err.Append(text);
    Err.Flush();
  }

  bool AnyFailed() const { return Failed; }
  int OutErrno() const { return Out.Errno(); }

 private:
  static std::string_view Chomp(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

  // Windows-1252 lines, each ending in "\n".
  bool Entries(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
      auto* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      Entry(Chomp(std::string_view(p, static_cast<std::size_t>(nl - p))));
      p = nl + 1;
      if (!Out.FlushIfFull()) return false;
    }
    return true;
  }

  // One entry, Windows-1252.
  void Entry(std::string_view entry) {
    ++LineNo;
    Encode(entry);
    if (Opt.Json)
      WriteJson(entry);
    else
      WritePlain();
  }

  void Encode(std::string_view entry) {
    if (Opt.CheckDigit) {
      TCheckDigitResult check = CheckDigit2of5(entry);
      if (check.What == TCheckDigitResult::cdConvertError) {
        SetConvertError(Outcome, check.BadChar);
        return;
      }
      if (check.What == TCheckDigitResult::cdNewEntry) {
        Encode2of5(check.NewEntry, Opt.Demo, Opt.Post, Outcome);
        Outcome.EntryChanged = true;
        Outcome.NewEntry = std::move(check.NewEntry);
        return;
      }
    }
    switch (Opt.Symbology) {
      case syCode39:
        Encode39(entry, Opt.Demo, Outcome);
        return;
      case sy2of5:
        Encode2of5(entry, Opt.Demo, Opt.Post, Outcome);
        return;
      case syCode128a:
        Encode128(entry, Opt.Demo, cvA, Outcome);
        return;
      case syCode128b:
        Encode128(entry, Opt.Demo, cvB, Outcome);
        return;
      case syCode128c:
        Encode128(entry, Opt.Demo, cvC, Outcome);
        return;
      case syEan128:
        Encode128(entry, Opt.Demo, cvEan128, Outcome);
        return;
      case syEan:
        EncodeEan(entry, Opt.Demo, Outcome);
        return;
    }
  }

  // "line N: " and the reason on standard error, which is UTF-8 also with
  // --raw: it is for people.
  void Diagnose(std::string_view reason_cp1252) {
    Text.assign("line ");
    AppendNumber(Text, LineNo);
    Text += ": ";
    Cp1252ToUtf8(reason_cp1252, Text);
    Text += '\n';
    Err.Append(Text);
    Err.FlushIfFull();
  }

  void WritePlain() {
    if (Outcome.Kind == eoBarcode) {
      Out.Append(Outcome.BarText);
      Out.Put('\n');
      return;
    }
    Out.Put('\n');
    Failed = true;
    switch (Outcome.Kind) {
      case eoMessage:
        Diagnose(Outcome.MessageText);
        break;
      case eoBlank:
        Diagnose("empty display");
        break;
      case eoConvertError:
        Diagnose(ConvertErrorText(Outcome.BadChar));
        break;
      case eoBarcode:
        break;
    }
  }

  // A line that is not UTF-8 or holds a character outside Windows-1252.
  void InputError(const TUtf8Error& e) {
    ++LineNo;
    Failed = true;
    if (Opt.Json) {
      Text.assign(R"({"kind":"input-error","message":)");
      AppendJsonString(Text, DescribeUtf8Error(e));  // ASCII
      Text += "}\n";
      Out.Append(Text);
      return;
    }
    Out.Put('\n');
    Diagnose(DescribeUtf8Error(e));  // ASCII
  }

  void JsonField(std::string_view name) {
    Text += ",\"";
    Text += name;
    Text += "\":";
  }

  void WriteJson(std::string_view entry) {
    std::string& out = Text;
    const TEncodeOutcome& o = Outcome;
    out.assign(R"({"entry":)");
    AppendJsonString(out, entry);
    JsonField("kind");
    switch (o.Kind) {
      case eoBarcode:
        out += R"("barcode")";
        break;
      case eoMessage:
        out += R"("message")";
        break;
      case eoBlank:
        out += R"("blank")";
        break;
      case eoConvertError:
        out += R"("convert-error")";
        break;
    }
    if (o.Kind == eoBarcode) {
      JsonField("bar_text");
      AppendJsonString(out, o.BarText, true);
      JsonField("bar_codes");
      out += '[';
      for (std::size_t i = 0; i < o.BarText.size(); ++i) {
        if (i > 0) out += ',';
        AppendNumber(out, static_cast<unsigned char>(o.BarText[i]));
      }
      out += ']';
      JsonField("font");
      AppendJsonString(out, o.FontName);
      JsonField("size");
      AppendNumber(out, static_cast<unsigned long long>(o.FontSize));
      JsonField("has_plain_line");
      out += o.HasPlainLine ? "true" : "false";
      if (o.HasPlainLine) {
        JsonField("plain_line");
        AppendJsonString(out, o.PlainLine);
      }
    } else {
      Failed = true;
      if (o.Kind == eoMessage) {
        JsonField("message");
        AppendJsonString(out, o.MessageText);
      } else if (o.Kind == eoConvertError) {
        JsonField("message");
        AppendJsonString(out, ConvertErrorText(o.BadChar));
        JsonField("bad_char");
        AppendJsonString(out, std::string_view(reinterpret_cast<const char*>(&o.BadChar), 1));
      }
      JsonField("clear_string");
      out += o.ClearString ? "true" : "false";
    }
    if (o.EntryChanged) {
      JsonField("new_entry");
      AppendJsonString(out, o.NewEntry);
    }
    out += "}\n";
    Out.Append(out);
  }

  const TBatchOptions& Opt;
  TOutput Out;            // Windows-1252, converted on writing unless --raw
  TOutput Err;            // UTF-8
  std::string Converted;  // a piece of input in Windows-1252
  std::string Single;     // one line in Windows-1252
  std::string Text;       // a JSON object or a diagnostic
  TEncodeOutcome Outcome;
  unsigned long long LineNo = 0;
  bool AtStart = true;  // the next piece begins the input
  bool Failed = false;
};

// A text for people: usage and version.
void WriteAll(int fd, std::string_view text) {
  TOutput out(fd, nullptr);
  out.Append(text);
  out.Flush();
}

}  // namespace

std::string_view BatchUsage() { return kUsage; }
std::string_view BatchVersion() { return kVersion; }

TBatchArgs ParseBatchArgs(int argc, const char* const* argv) {
  TBatchArgs args;
  args.Command = bcRun;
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
      const TSymbologyName* found = nullptr;
      for (const TSymbologyName& s : kSymbologies)
        if (s.Name == value) found = &s;
      if (found == nullptr) return UsageError("unknown symbology '" + std::string(value) + "'");
      args.Options.Symbology = found->Symbology;
      haveSymbology = true;
    } else if (arg == "--demo") {
      args.Options.Demo = true;
    } else if (arg == "--post") {
      args.Options.Post = true;
    } else if (arg == "--check-digit") {
      args.Options.CheckDigit = true;
    } else if (arg == "--raw") {
      args.Options.Raw = true;
    } else if (arg == "--json") {
      args.Options.Json = true;
    } else if (arg.starts_with("-")) {
      return UsageError("unknown option '" + std::string(arg) + "'");
    } else {
      return UsageError("unexpected argument '" + std::string(arg) +
                        "': the entries come from standard input");
    }
  }
  if (!haveSymbology) return UsageError("--symbology is required");
  if (args.Options.Symbology != sy2of5) {
    if (args.Options.Post) return UsageError("--post applies to 2of5 only");
    if (args.Options.CheckDigit) return UsageError("--check-digit applies to 2of5 only");
  }
  return args;
}

int RunBatch(const TBatchOptions& options, int in_fd, int out_fd, int err_fd) {
  TBatch batch(options, out_fd, err_fd);
  int readErrno = ForEachLines(
      in_fd, [&](std::string_view lines) { return batch.Lines(lines); },
      [&] { return batch.FlushAll(); });
  bool written = batch.FlushAll();
  if (readErrno != 0 || !written) {
    std::string text(kProgram);
    if (readErrno != 0)
      text += ": cannot read standard input: " + std::string(std::strerror(readErrno));
    else
      text += ": cannot write standard output: " + std::string(std::strerror(batch.OutErrno()));
    text += '\n';
    batch.Complain(text);
    return kExitIoError;
  }
  return batch.AnyFailed() ? kExitSomeFailed : kExitOk;
}

int BatchMain(int argc, const char* const* argv, int in_fd, int out_fd, int err_fd) {
  TBatchArgs args = ParseBatchArgs(argc, argv);
  switch (args.Command) {
    case bcRun:
      return RunBatch(args.Options, in_fd, out_fd, err_fd);
    case bcHelp:
      WriteAll(out_fd, kUsage);
      return kExitOk;
    case bcVersion:
      WriteAll(out_fd, std::string(kVersion) + "\n");
      return kExitOk;
    case bcUsageError:
      break;
  }
  WriteAll(err_fd, std::string(kProgram) + ": " + args.Error + "\n\n" + std::string(kUsage));
  return kExitUsage;
}
