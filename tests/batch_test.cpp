// barfont-encode run as a program: every symbology and option on real
// input, line ends, input that is not UTF-8 or not Windows-1252, long lines,
// --raw, --json, exit statuses and usage errors.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "encoding/c128.h"
#include "encoding/c25.h"
#include "encoding/cp1252.h"
#include "fonts/faces.h"
#include "tests/batch_run.h"
#include "tests/face_names.h"
#include "tests/published_examples.h"

extern char** environ;

namespace {

using nlohmann::json;
using namespace std::string_literals;

std::vector<int> Repeat(int code, int n) {
  return std::vector<int>(static_cast<std::size_t>(n), code);
}

std::vector<int> Framed(int first, const std::vector<int>& middle, std::vector<int> last) {
  std::vector<int> codes = {first};
  codes.insert(codes.end(), middle.begin(), middle.end());
  codes.insert(codes.end(), last.begin(), last.end());
  return codes;
}

// The Windows-1252 form of a UTF-8 text, for feeding entries to --raw.
std::string Cp1252Of(const std::string& utf8) {
  std::string bytes;
  EXPECT_EQ(Utf8ToCp1252(utf8, bytes).What, TUtf8Error::ueNone) << utf8;
  return bytes;
}

const std::string kUe = "\xC3\xBC";  // u umlaut, UTF-8

// ------------------------------------------------------------------ plain

struct TPlainCase {
  std::vector<std::string> Args;
  std::string Entry;       // UTF-8
  std::vector<int> Codes;  // the barcode string; empty when none
  std::string Diagnostic;  // what follows "line 1: " on standard error
  const char* Note;
};

// Rows of our own, beside the published examples.
const TPlainCase kOwnPlainCases[] = {
    // EAN and UPC: lengths that fit nothing, a conversion error.
    {{"-s", "ean"}, "123456", {}, "empty display", "6 digits fit nothing"},
    {{"-s", "ean"}, "12345678901234", {}, "empty display", "14 digits fit nothing"},
    {{"-s", "ean"}, "", {}, "empty display", "empty line"},
    {{"-s", "ean"},
     "12345a789012",
     {},
     "'a' ist kein g" + kUe + "ltiger Integerwert.",
     "conversion error"},
    // Code 39: the 43 characters between two "*".
    {{"-s", "code39"}, "$/+%.", {42, 36, 47, 43, 37, 46, 42}, "", "the symbols"},
    {{"-s", "code39"}, "abc", {}, "empty display", "lower case"},
    {{"-s", "code39"}, "A*B", {}, "empty display", "* would end the symbol"},
    {{"-s", "code39"}, "", {}, "Bitte um Eingabe !!", ""},
    {{"-s", "code39"}, std::string(18, 'A'), Framed(42, Repeat(65, 18), {42}), "", "18 characters"},
    {{"-s", "code39"}, std::string(19, 'A'), {}, "Maximal 18 Stellen !!", "19 characters"},
    // Interleaved 2 of 5.
    {{"-s", "2of5"}, "89", {34, 125, 35}, "", ""},
    {{"-s", "2of5"}, "90", {34, 160, 35}, "", "no-break space"},
    {{"-s", "2of5"}, "99", {34, 169, 35}, "", ""},
    {{"-s", "2of5", "--post"},
     "12345",
     {34, 48, 70, 86, 35},
     "12345 encoded as 123450",
     "post-code font: same string"},
    {{"-s", "2of5"},
     "1234567890123456789012345",
     {34, 48, 70, 92, 114, 160, 48, 70, 92, 114, 160, 48, 70, 86, 35},
     "1234567890123456789012345 encoded as 12345678901234567890123450",
     "25 digits"},
    {{"-s", "2of5"}, "12345678901234567890123456", {}, "Maximal 25 Stellen !!", "26 digits"},
    {{"-s", "2of5"}, "12a4", {}, "Nur Zahlen von 0 - 9 !!", ""},
    {{"-s", "2of5"}, "", {}, "Bitte um Eingabe", ""},
    {{"-s", "2of5", "--check-digit"}, "12", {34, 48, 35}, "", "even: unchanged"},
    {{"-s", "2of5", "--check-digit"},
     "1ab",
     {},
     "'b' ist kein g" + kUe + "ltiger Integerwert.",
     "odd positions first"},
    {{"-s", "2of5", "--check-digit"},
     "1234567890123456789012345",
     {},
     "Maximal 25 Stellen !!",
     "26 with the check digit"},
    // Code 128.
    {{"-s", "code128b"}, "AIM", {162, 65, 73, 77, 77, 164}, "", "the standard's example: check M"},
    {{"-s", "code128b"}, "~", {162, 126, 166, 164}, "", "check value 95"},
    {{"-s", "code128b"}, "!R", {162, 33, 82, 173, 164}, "", "check value 102: U+F0AD"},
    // U+F041 U+F042 as a string copied out of a document holds them
    {{"-s", "code128b"}, "\xEF\x81\x81\xEF\x81\x82", {162, 65, 66, 173, 164}, "", "twins of AB"},
    {{"-s", "code128a"}, "abc", {161, 97, 98, 99, 121, 164}, "", "lower case passes in A"},
    {{"-s", "code128c"}, "12A", {}, "Bitte beim Code 128 C nur Zahlen von 0 - 9 eingeben", ""},
    {{"-s", "ean128"}, "", {162, 165, 32, 164}, "", "FNC1 counts 102"},
    {{"-s", "ean128"}, "10", {162, 165, 49, 48, 114, 164}, "", ""},
    {{"-s", "code128b"},
     "M" + kUe + "ller",
     {},
     "Das 2. Zeichen ist im Code 128 nicht darstellbar",
     "not in the font"},
    {{"-s", "code128b"}, "", {}, "Bitte um Eingabe", ""},
    {{"-s", "code128b"},
     std::string(25, 'A'),
     Framed(162, Repeat(65, 25), {46, 164}),
     "",
     "25 characters"},
    {{"-s", "code128b"}, std::string(26, 'A'), {}, "Maximal 25 Stellen !!", "26 characters"},
    // Code 128 in its shortest symbol; GS1 data and EAN with their checks.
    {{"-s", "code128"}, "12345678", {163, 44, 66, 88, 110, 79, 164}, "", "subset C"},
    {{"-s", "code128"},
     "abc\x01"
     "def",
     {162, 97, 98, 99, 169, 97, 100, 101, 102, 166, 164},
     "",
     "a control character: Shift"},
    {{"-s", "code128"},
     "M" + kUe + "ller",
     {162, 77, 171, 124, 108, 108, 101, 114, 63, 164},
     "",
     "Latin-1 through FNC4 (171)"},
    {{"-s", "code128"},
     "5 \xE2\x82\xAC",
     {},
     "Das 3. Zeichen ist im Code 128 nicht darstellbar: \xE2\x82\xAC gibt es in Latin-1 nicht",
     "the euro sign: Windows-1252, not Latin-1"},
    {{"-s", "code128"}, std::string(49, 'a'), {}, "Maximal 48 Stellen !!", "49 characters"},
    {{"-s", "code128"}, "", {}, "Bitte um Eingabe", ""},
    {{"-s", "ean128"},
     "(01)09501101530004",
     {},
     "AI (01): Pr" + kUe + "fziffer falsch, richtig ist 3",
     "GS1: wrong check digit"},
    {{"-s", "ean128"}, "(17)141332", {}, "AI (17): 141332 ist kein g" + kUe + "ltiges Datum", ""},
    {{"-s", "ean"}, "4006381333930", {}, "Pr" + kUe + "fziffer falsch, richtig ist 1", ""},
    // UPC-A alone: 12 digits with their check digit (03600029145, check 2)
    {{"-s", "upca"},
     "036000291452",
     {34, 58, 61, 64, 58, 58, 58, 35, 80, 87, 79, 82, 83, 80, 34},
     "",
     "UPC-A typed with its check digit"},
    {{"-s", "upca"}, "036000291453", {}, "Pr" + kUe + "fziffer falsch, richtig ist 2", ""},
    {{"-s", "upca", "--demo"},
     "03600029145",
     {34, 58, 61, 64, 58, 58, 58, 35, 80, 87, 79, 82, 83, 80, 34},
     "",
     "11 digits"},
    {{"-s", "upca"}, "0360002914522", {}, "empty display", "13 digits"},
};

// The published examples in the full and the demo face, then rows of our
// own. An example whose symbol carries its entry padded with a 0 says so on
// standard error.
const std::vector<TPlainCase>& PlainCases() {
  static const std::vector<TPlainCase> rows = [] {
    std::vector<TPlainCase> table;
    for (const published::TExample& example : published::Examples()) {
      for (bool demo : {false, true}) {
        TSymbologyOptions options = example.Options;
        options.Demo = demo;
        const bool changed = (options.Symbology == TSymbology::Code128C ||
                              options.Symbology == TSymbology::Interleaved2of5) &&
                             !options.CheckDigit && example.Entry != example.Readable;
        table.push_back(
            {ArgsFor(options), std::string(example.Entry), example.Codes,
             changed ? std::string(example.Entry) + " encoded as " + std::string(example.Readable)
                     : "",
             example.Note.data()});
      }
    }
    table.insert(table.end(), std::begin(kOwnPlainCases), std::end(kOwnPlainCases));
    return table;
  }();
  return rows;
}

TEST(BatchPlain, EachEntryGivesItsStringInUtf8) {
  for (const TPlainCase& row : PlainCases()) {
    SCOPED_TRACE(row.Args[1] + " '" + row.Entry + "' " + row.Note);
    const TRun run = RunEncode(row.Args, row.Entry + "\n");
    EXPECT_EQ(run.Out, BarUtf8OfCodes(row.Codes) + "\n");
    EXPECT_EQ(run.Err, row.Diagnostic.empty() ? "" : "line 1: " + row.Diagnostic + "\n");
    EXPECT_EQ(run.Status, row.Codes.empty() ? 1 : 0);
  }
}

// The same entries in Windows-1252 give the same strings as bytes; the
// diagnostics stay UTF-8.
TEST(BatchPlain, RawReadsAndWritesWindows1252) {
  for (const TPlainCase& row : PlainCases()) {
    SCOPED_TRACE(row.Args[1] + " '" + row.Entry + "' " + row.Note);
    std::vector<std::string> args = row.Args;
    args.push_back("--raw");
    const TRun run = RunEncode(args, Cp1252Of(row.Entry) + "\n");
    EXPECT_EQ(run.Out, BytesOfCodes(row.Codes) + "\n");
    EXPECT_EQ(run.Err, row.Diagnostic.empty() ? "" : "line 1: " + row.Diagnostic + "\n");
    EXPECT_EQ(run.Status, row.Codes.empty() ? 1 : 0);
  }
}

// An entry that the symbol does not carry as it is, padded as the windows
// pad it, is never silent: one line on standard error each, by line
// number, and the run still succeeds.
TEST(BatchPlain, ChangedEntriesAreNamedOnStandardError) {
  // Start C, 12 as 44, 30 as 62, check (105 + 12 + 2*30) % 103 = 74 as 106
  const TRun c = RunEncode({"-s", "code128c"}, "12\n123\n1234\n");
  EXPECT_EQ(SplitLines(c.Out).size(), 3u);
  EXPECT_EQ(SplitLines(c.Out)[1], BarUtf8OfCodes({163, 44, 62, 106, 164}));
  EXPECT_EQ(c.Err, "line 2: 123 encoded as 1230\n");
  EXPECT_EQ(c.Status, 0);
  // 2 of 5 likewise; the check digit that --check-digit asks for is no
  // surprise (--json has it as new_entry)
  const TRun run2of5 = RunEncode({"-s", "2of5"}, "12345\n1234\n1\n");
  EXPECT_EQ(run2of5.Err, "line 1: 12345 encoded as 123450\nline 3: 1 encoded as 10\n");
  EXPECT_EQ(run2of5.Status, 0);
  const TRun check = RunEncode({"-s", "2of5", "--check-digit", "--raw"}, "123\n");
  EXPECT_EQ(check.Err, "");
  EXPECT_EQ(check.Status, 0);
  // No other symbology changes an entry.
  for (const char* symbology : {"code39", "code128a", "code128b", "code128", "ean128", "ean"})
    EXPECT_EQ(RunEncode({"-s", symbology}, "1234567\n").Err, "") << symbology;
}

TEST(BatchPlain, RawBytes80To9FAreWindows1252) {
  // 0x80 is the euro sign in Windows-1252, a C1 control in Latin-1.
  const TRun run = RunEncode({"-s", "code39", "--raw", "--json"}, "\x80\n");
  EXPECT_EQ(json::parse(run.Out).at("entry"), "\xE2\x82\xAC");
}

// ------------------------------------------------------------- line ends

struct TLinesCase {
  const char* Symbology;
  std::string Input;
  std::string Out;
  std::string Err;
  const char* Note;
};

TEST(BatchLines, LineEndsAndEmptyLines) {
  const std::string abc = Utf8OfCodes({162, 65, 66, 67, 33, 164}) + "\n";
  const std::string empty = "line 1: Bitte um Eingabe\n";
  const std::vector<TLinesCase> rows = {
      {"code128b", "", "", "", "no input, no output"},
      {"code128b", "\n", "\n", empty, "one empty entry"},
      {"code128b", "\r\n", "\n", empty, "one empty entry, CRLF"},
      {"ean", "\n", "\n", "line 1: empty display\n", "empty EAN entry"},
      {"code128b", "ABC", abc, "", "last line without a line end"},
      {"code128b", "ABC\n", abc, "", ""},
      {"code128b", "ABC\r\n", abc, "", "CRLF"},
      {"code128b", "ABC\r\nABC\n", abc + abc, "", "mixed"},
      {"code128b", "ABC\n\nABC", abc + "\n" + abc, "line 2: Bitte um Eingabe\n", "numbered from 1"},
      {"code128b", "ABC\n\n", abc + "\n", "line 2: Bitte um Eingabe\n", "a trailing empty line"},
      // Start B, the data, the check character (104 + the values times
      // their positions, mod 103, plus 32), stop: "A" is 104 + 33 = 137,
      // check 34, code 66; "B" check 35, code 67.
      {"code128b", "A\rB\n",
       Utf8OfCodes({162, 65, 66, 164}) + "\n" + Utf8OfCodes({162, 66, 67, 164}) + "\n", "",
       "a lone CR ends a line"},
      {"code128b", "ABC\rABC\r", abc + abc, "", "old Mac line ends, the last one too"},
      {"code128b", "\r", "\n", empty, "a CR alone: one empty entry"},
      {"code128b", "ABC\r\r\nABC", abc + "\n" + abc, "line 2: Bitte um Eingabe\n",
       "CR, then CR LF: an empty line between"},
      {"code128b", "ABC\n\r\n\rABC\n", abc + "\n\n" + abc,
       "line 2: Bitte um Eingabe\nline 3: Bitte um Eingabe\n", "LF, CR LF, CR"},
      {"code128b", "A\0B\nABC\n"s, "\n" + abc,
       "line 1: Das 2. Zeichen ist im Code 128 nicht darstellbar\n",
       "NUL inside a line: a character like any other"},
      {"code39", "\0\n"s, "\n", "line 1: empty display\n", "NUL alone"},
      {"code128b",
       "\xEF\xBB\xBF"
       "ABC\nABC\n",
       abc + abc, "", "a byte-order mark opening the input is skipped"},
      {"code128b", "\xEF\xBB\xBF", "", "", "a byte-order mark alone is empty input"},
      {"ean128", "\xEF\xBB\xBF", "", "", "... with every symbology"},
      {"code128b", "\xEF\xBB\xBF\n", "\n", empty, "a mark and an empty line: one empty entry"},
      {"code128b",
       "ABC\n\xEF\xBB\xBF"
       "ABC\n",
       abc + "\n", "line 2: U+FEFF at byte 1 is not a Windows-1252 character\n",
       "elsewhere it is a character"},
  };
  for (const TLinesCase& row : rows) {
    SCOPED_TRACE(row.Note);
    const TRun run = RunEncode({"-s", row.Symbology}, row.Input);
    EXPECT_EQ(run.Out, row.Out);
    EXPECT_EQ(run.Err, row.Err);
    EXPECT_EQ(run.Status, row.Err.empty() ? 0 : 1);
  }
}

// ------------------------------------------------------- input not usable

struct TInputErrorCase {
  std::string Line;
  std::string Description;
};

TEST(BatchInput, LinesThatAreNotUtf8OrNotWindows1252AreReported) {
  const std::vector<TInputErrorCase> rows = {
      {"\xFF", "invalid UTF-8 at byte 1"},
      {"AB\xC3", "invalid UTF-8 at byte 3"},            // cut short
      {"\xC0\xAF", "invalid UTF-8 at byte 1"},          // overlong "/"
      {"\xED\xA0\x80", "invalid UTF-8 at byte 1"},      // surrogate
      {"\xF4\x90\x80\x80", "invalid UTF-8 at byte 1"},  // above U+10FFFF
      {"A\xC3\xA4\x80", "invalid UTF-8 at byte 4"},     // stray continuation byte
      {"\xC4\x80", "U+0100 at byte 1 is not a Windows-1252 character"},
      {"x\xE2\x86\x92", "U+2192 at byte 2 is not a Windows-1252 character"},
  };
  for (const TInputErrorCase& row : rows) {
    SCOPED_TRACE(row.Description);
    const TRun plain = RunEncode({"-s", "code128b"}, "ABC\n" + row.Line + "\nABC\n");
    const std::string abc = Utf8OfCodes({162, 65, 66, 67, 33, 164});
    EXPECT_EQ(plain.Out, abc + "\n\n" + abc + "\n");
    EXPECT_EQ(plain.Err, "line 2: " + row.Description + "\n");
    EXPECT_EQ(plain.Status, 1);

    const TRun js = RunEncode({"-s", "code128b", "--json"}, row.Line + "\n");
    EXPECT_EQ(json::parse(js.Out), (json{{"kind", "input-error"}, {"message", row.Description}}));
    EXPECT_EQ(js.Err, "");
    EXPECT_EQ(js.Status, 1);
  }
}

TEST(BatchInput, Windows1252CharactersOutsideLatin1AreAccepted) {
  for (const std::string& entry :
       {"\xE2\x82\xAC"s /* euro, 0x80 */, "\xC5\xA0"s /* S caron, 0x8A */,
        "\xC3\xBF"s /* y diaeresis, 0xFF */}) {
    const TRun run = RunEncode({"-s", "code39", "--json"}, entry + "\n");
    EXPECT_EQ(json::parse(run.Out),
              (json{{"entry", entry}, {"kind", "blank"}, {"clear_string", false}}));
  }
}

// ------------------------------------------------------------------ JSON

// `text` with the faces' names from the table of faces in place of
// "{key}" for the full face of kFaces<key>, "{key demo}" for its demo twin.
std::string WithFaces(std::string text) {
  const std::pair<std::string_view, const TBarcodeFace*> faces[] = {{"39", &kFaces39},
                                                                    {"2of5", &kFaces2of5},
                                                                    {"2of5Post", &kFaces2of5Post},
                                                                    {"128", &kFaces128},
                                                                    {"Ean", &kFacesEan}};
  for (const auto& [key, face] : faces) {
    for (bool demo : {false, true}) {
      const std::string token = "{" + std::string(key) + (demo ? " demo}" : "}");
      for (std::size_t at; (at = text.find(token)) != std::string::npos;)
        text.replace(at, token.size(), face->Family(demo));
    }
  }
  return text;
}

struct TJsonCase {
  std::vector<std::string> Args;
  std::string Entry;
  const char* Expected;
};

TEST(BatchJson, OneObjectPerEntryWithTheFieldsThatApply) {
  const std::vector<TJsonCase> rows = {
      {{"-s", "ean"},
       "400638133393",
       R"({"entry":"400638133393","kind":"barcode","bar_text":"4\uf022:D@=LE#QQQWQO\uf022",
        "bar_codes":[52,34,58,68,64,61,76,69,35,81,81,81,87,81,79,34],"font":"{Ean}","size":34,"has_plain_line":false})"},
      {{"-s", "ean", "--demo"},
       "9638507",
       R"({"entry":"9638507","kind":"barcode","bar_text":"\uf022C@=B#SNUR\uf022",
        "bar_codes":[34,67,64,61,66,35,83,78,85,82,34],"font":"{Ean demo}","size":34,"has_plain_line":false})"},
      {{"-s", "ean"}, "123", R"({"entry":"123","kind":"blank","clear_string":false})"},
      {{"-s", "ean"}, "12345a789012", R"({"entry":"12345a789012","kind":"convert-error",
        "message":"'a' ist kein g\u00fcltiger Integerwert.","bad_char":"a","clear_string":false})"},
      {{"-s", "code39"}, "ABC-12", R"({"entry":"ABC-12","kind":"barcode","bar_text":"*ABC-12*",
        "bar_codes":[42,65,66,67,45,49,50,42],"font":"{39}","size":24,"has_plain_line":true,"plain_line":"ABC-12"})"},
      // past eight bytes, where ASCII goes at once: the spaces leave as
      // U+F020 in the barcode string alone
      {{"-s", "code39"}, "AB  CD  EF", R"({"entry":"AB  CD  EF","kind":"barcode",
        "bar_text":"*AB\uf020\uf020CD\uf020\uf020EF*","bar_codes":[42,65,66,32,32,67,68,32,32,69,70,42],
        "font":"{39}","size":24,"has_plain_line":true,"plain_line":"AB  CD  EF"})"},
      {{"-s", "code39", "--demo"},
       "A",
       R"({"entry":"A","kind":"barcode","bar_text":"*A*","bar_codes":[42,65,42],
        "font":"{39 demo}","size":24,"has_plain_line":true,"plain_line":"A"})"},
      {{"-s", "code39"},
       "",
       R"({"entry":"","kind":"message","message":"Bitte um Eingabe !!","clear_string":false})"},
      {{"-s", "ean128"},
       "(10)",
       R"j({"entry":"(10)","kind":"message","message":"AI (10) ohne Daten","clear_string":true})j"},
      {{"-s", "code128"},
       "abc",
       R"({"entry":"abc","kind":"barcode","bar_text":"\u00a2abcz\u00a4","bar_codes":[162,97,98,99,122,164],
        "font":"{128}","size":44,"has_plain_line":true,"plain_line":"abc"})"},
      {{"-s", "2of5"},
       "12345",
       R"({"entry":"12345","kind":"barcode","bar_text":"\uf0220FV#","bar_codes":[34,48,70,86,35],
        "font":"{2of5}","size":30,"has_plain_line":true,"plain_line":"123450",
        "new_entry":"123450"})"},
      {{"-s", "2of5", "--demo"},
       "90",
       R"({"entry":"90","kind":"barcode","bar_text":"\uf022\u00a0#","bar_codes":[34,160,35],
        "font":"{2of5 demo}","size":30,"has_plain_line":true,"plain_line":"90"})"},
      {{"-s", "2of5", "--post"},
       "99",
       R"({"entry":"99","kind":"barcode","bar_text":"\uf022\u00a9#","bar_codes":[34,169,35],
        "font":"{2of5Post}","size":30,"has_plain_line":true,"plain_line":"99"})"},
      {{"-s", "2of5", "--post", "--demo"},
       "0",
       R"({"entry":"0","kind":"barcode","bar_text":"\uf022$#","bar_codes":[34,36,35],
        "font":"{2of5Post demo}","size":30,"has_plain_line":true,"plain_line":"00","new_entry":"00"})"},
      {{"-s", "2of5", "--check-digit"},
       "123",
       R"({"entry":"123","kind":"barcode","bar_text":"\uf0220H#",
        "bar_codes":[34,48,72,35],"font":"{2of5}","size":30,"has_plain_line":true,"plain_line":"1236",
        "new_entry":"1236"})"},
      {{"-s", "2of5", "--check-digit"},
       "12",
       R"({"entry":"12","kind":"barcode","bar_text":"\uf0220#",
        "bar_codes":[34,48,35],"font":"{2of5}","size":30,"has_plain_line":true,"plain_line":"12"})"},
      {{"-s", "2of5", "--check-digit"}, "1a3", R"({"entry":"1a3","kind":"convert-error",
        "message":"'a' ist kein g\u00fcltiger Integerwert.","bad_char":"a","clear_string":false})"},
      {{"-s", "2of5", "--check-digit"},
       "1234567890123456789012345",
       R"({"entry":"1234567890123456789012345",
        "kind":"message","message":"Maximal 25 Stellen !!","clear_string":false,"new_entry":"12345678901234567890123457"})"},
      {{"-s", "code128b", "--demo"},
       "ABC",
       R"({"entry":"ABC","kind":"barcode","bar_text":"\u00a2ABC!\u00a4",
        "bar_codes":[162,65,66,67,33,164],"font":"{128 demo}","size":44,"has_plain_line":true,"plain_line":"ABC"})"},
      {{"-s", "code128b"}, "M\u00fcller", R"({"entry":"M\u00fcller","kind":"message",
        "message":"Das 2. Zeichen ist im Code 128 nicht darstellbar","clear_string":false})"},
      {{"-s", "code128c"}, "123", R"({"entry":"123","kind":"barcode","bar_text":"\u00a3,>j\u00a4",
        "bar_codes":[163,44,62,106,164],"font":"{128}","size":44,"has_plain_line":true,"plain_line":"1230",
        "new_entry":"1230"})"},
      {{"-s", "code128c"}, "1234", R"({"entry":"1234","kind":"barcode","bar_text":"\u00a3,Br\u00a4",
        "bar_codes":[163,44,66,114,164],"font":"{128}","size":44,"has_plain_line":true,"plain_line":"1234"})"},
      {{"-s", "code128c"}, "12A", R"({"entry":"12A","kind":"message",
        "message":"Bitte beim Code 128 C nur Zahlen von 0 - 9 eingeben","clear_string":true})"},
      {{"-s", "code128c"},
       "",
       R"({"entry":"","kind":"message","message":"Bitte um Eingabe","clear_string":true})"},
      {{"-s", "ean128"}, "10", R"({"entry":"10","kind":"barcode","bar_text":"\u00a2\u00a510r\u00a4",
        "bar_codes":[162,165,49,48,114,164],"font":"{128}","size":44,"has_plain_line":true,"plain_line":"10"})"},
      // FNC1 typed as code 173: 104 + 102 + 2*17 + 3*16 + 4*102 + 5*18 + 6*17 = 888,
      // 888 % 103 = 64, code 96. Only the barcode string has U+F0AD.
      {{"-s", "ean128"}, "10\u00ad21", R"({"entry":"10\u00ad21","kind":"barcode",
        "bar_text":"\u00a2\u00a510\uf0ad21`\u00a4","bar_codes":[162,165,49,48,173,50,49,96,164],
        "font":"{128}","size":44,"has_plain_line":true,"plain_line":"10\u00ad21"})"},
  };
  for (const TJsonCase& row : rows) {
    SCOPED_TRACE(row.Args[1] + " '" + row.Entry + "'");
    const json expected = json::parse(WithFaces(row.Expected), nullptr, false);
    ASSERT_FALSE(expected.is_discarded()) << row.Expected;
    std::vector<std::string> args = row.Args;
    args.push_back("--json");
    const TRun run = RunEncode(args, row.Entry + "\n");
    ASSERT_EQ(run.Out.back(), '\n');
    EXPECT_EQ(run.Out.find('\n'), run.Out.size() - 1) << "one line";
    EXPECT_EQ(json::parse(run.Out, nullptr, false), expected) << run.Out;
    EXPECT_EQ(run.Err, "") << "--json says it all on standard output";
    EXPECT_EQ(run.Status, expected.at("kind") == "barcode" ? 0 : 1);
  }
}

// Entries with the characters JSON must escape, and others it must not
// touch, come back unchanged through a JSON parser; the output itself holds
// no control character.
TEST(BatchJson, EntriesRoundTripThroughEscaping) {
  const std::vector<std::string> entries = {
      "tab\there",
      "quote\"mark",
      "back\\slash",
      "\x01\x02\x1F",
      "a\vb\f\b",
      "bell\a",
      "del\x7F",
      "\xC3\xA4\xE2\x82\xAC \xC2\xA0\xC2\xAD",  // a umlaut, euro, no-break space, soft hyphen
      "/slash/",
      "",
      "nul\0inside"s,
      // The same after eight plain characters, and sixteen plain ones.
      "12345678\"9",
      "12345678\\",
      "12345678\x1F",
      "abcdefgh\xC3\xA4\xE2\x82\xAC",
      "ABCDEFGHIJKLMNOP",
      "ABCDEFG\x7F!",
  };
  std::string input;
  for (const std::string& e : entries) input += e + "\n";
  for (const char* raw : {"--json", "--raw"}) {
    std::vector<std::string> args = {"-s", "code128b", "--json"};
    if (std::string(raw) == "--raw") args.push_back("--raw");
    const TRun run = RunEncode(args, std::string(raw) == "--raw" ? Cp1252Of(input) : input);
    std::vector<std::string> lines = SplitLines(run.Out);
    ASSERT_EQ(lines.size(), entries.size()) << raw;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      SCOPED_TRACE(lines[i]);
      for (char c : lines[i]) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "unescaped control";
      EXPECT_EQ(json::parse(lines[i]).at("entry"), entries[i]);
    }
  }
}

// ---------------------------------------------------------- long and many

TEST(BatchStream, LineLongerThanAnyBuffer) {
  const std::string longLine(std::size_t{1} << 20, 'A');
  const TRun plain = RunEncode({"-s", "code128b"}, longLine + "\nABC\n");
  EXPECT_EQ(SplitLines(plain.Out),
            (std::vector<std::string>{"", Utf8OfCodes({162, 65, 66, 67, 33, 164})}));
  EXPECT_EQ(plain.Err, "line 1: Maximal 25 Stellen !!\n");

  // An odd number of digits: Code 128 C would pad it, but refuses the
  // length, so the entry stays as it was.
  const std::string digits(1'000'001, '7');
  const TRun js = RunEncode({"-s", "code128c", "--json"}, digits);
  EXPECT_EQ(json::parse(js.Out), (json{{"entry", digits},
                                       {"kind", "message"},
                                       {"message", "Maximal 25 Stellen !!"},
                                       {"clear_string", true}}));

  std::string mixed;
  while (mixed.size() + 6 <= (std::size_t{1} << 20)) mixed += "A\xC3\xA4\xE2\x82\xAC";
  const TRun utf8 = RunEncode({"-s", "code39", "--json"}, mixed + "\r\n");
  EXPECT_EQ(json::parse(utf8.Out).at("entry"), mixed);
}

// A message quotes 24 characters of a long entry or argument, then "…";
// what it quotes of an argument that is not UTF-8 is U+FFFD.
TEST(BatchStream, MessagesQuoteAShortPartOfTheEntry) {
  const std::string dots = "\xE2\x80\xA6";
  const std::string unclosed = "(" + std::string(1'000'000, '1');
  const TRun plain = RunEncode({"-s", "ean128"}, unclosed + "\n");
  EXPECT_EQ(plain.Err, "line 1: Nach \"(" + std::string(23, '1') + dots + "\" fehlt \")\"\n");

  const TRun js = RunEncode({"-s", "ean128", "--json"}, "(" + std::string(1'000'000, '9') + ")1\n");
  EXPECT_EQ(json::parse(js.Out).at("message"),
            "Unbekannter AI (" + std::string(24, '9') + dots + ")");

  const TRun arg = RunEncode({"-s", std::string(100'000, 'q') + "\xFF"}, "");
  EXPECT_EQ(arg.Status, 2);
  EXPECT_EQ(arg.Err.substr(0, arg.Err.find('\n')),
            "barfont-encode: unknown symbology '" + std::string(24, 'q') + dots + "'");
  const TRun bad = RunEncode({"-s", "ean", "--\xFF"}, "");
  EXPECT_EQ(bad.Err.substr(0, bad.Err.find('\n')),
            "barfont-encode: unknown option '--\xEF\xBF\xBD'");
}

// A control character that a message quotes is shown, not sent: C0 and
// DEL as their Control Pictures, C1 as "<U+0081>", alike on standard
// error (plain and --raw) and in the JSON "message"; so are the controls
// of an argument in a usage error.
TEST(BatchStream, MessagesShowTheControlsTheyQuote) {
  const std::string esc = "\xE2\x90\x9B", bel = "\xE2\x90\x87", nul = "\xE2\x90\x80",
                    del = "\xE2\x90\xA1";
  const struct {
    std::vector<std::string> Args;
    std::string Line, Message;
  } rows[] = {
      {{"-s", "ean128"}, "(\x1B]0;pwned\x07" "01)1", std::string("Unbekannter AI (") + esc + "]0;pwned" + bel + "01)"},
      {{"-s", "2of5", "--check-digit"}, std::string("1\0" "3", 3),
       std::string("'") + nul + "' ist kein g\xC3\xBCltiger Integerwert."},
      {{"-s", "ean128"}, "(\xC2\x81\x7F\xE2\x80\xA6", std::string("Nach \"(<U+0081>") + del + "\xE2\x80\xA6\" fehlt \")\""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Message);
    const TRun plain = RunEncode(row.Args, row.Line + "\n");
    EXPECT_EQ(plain.Err, std::string("line 1: ") + row.Message + "\n");
    std::vector<std::string> raw = row.Args;
    raw.push_back("--raw");
    std::string rawLine;
    ASSERT_EQ(Utf8ToCp1252(row.Line, rawLine).What, TUtf8Error::ueNone);
    EXPECT_EQ(RunEncode(raw, rawLine + "\n").Err, plain.Err);
    std::vector<std::string> js = row.Args;
    js.push_back("--json");
    const json object = json::parse(RunEncode(js, row.Line + "\n").Out);
    EXPECT_EQ(object.at("message"), row.Message);
    EXPECT_EQ(object.at("entry"), row.Line) << "the entry is data, as it was";
  }
  const TRun usage = RunEncode({"-s", "\x1B[31mred"}, "");
  EXPECT_EQ(usage.Err.substr(0, usage.Err.find('\n')),
            std::string("barfont-encode: unknown symbology '") + esc + "[31mred'");
  const TRun option = RunEncode({"-s", "ean", "--\xC2\x9B" "1m"}, "");
  EXPECT_EQ(option.Err.substr(0, option.Err.find('\n')),
            "barfont-encode: unknown option '--<U+009B>1m'");
}

// A line over 1 MiB (1048576 bytes, its line end not counted) is an input
// error of its own; the run goes on with the next line.
TEST(BatchStream, LinesOverOneMebibyteAreRefused) {
  const std::string abc = Utf8OfCodes({162, 65, 66, 67, 33, 164});
  const std::string over((std::size_t{1} << 20) + 1, 'A');
  const std::string reason = "line 1: longer than 1048576 bytes\n";

  const TRun plain = RunEncode({"-s", "code128b"}, over + "\r\nABC\n");
  EXPECT_EQ(SplitLines(plain.Out), (std::vector<std::string>{"", abc}));
  EXPECT_EQ(plain.Err, reason);
  EXPECT_EQ(plain.Status, 1);

  const TRun raw = RunEncode({"-s", "code128b", "--raw"}, over + "\rABC");
  EXPECT_EQ(SplitLines(raw.Out),
            (std::vector<std::string>{"", BytesOfCodes({162, 65, 66, 67, 33, 164})}));
  EXPECT_EQ(raw.Err, reason);

  const TRun js = RunEncode({"-s", "code128b", "--json"}, over + "\nABC\n");
  const std::vector<std::string> lines = SplitLines(js.Out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(json::parse(lines[0]),
            (json{{"kind", "input-error"}, {"message", "longer than 1048576 bytes"}}));
  EXPECT_EQ(json::parse(lines[1]).at("bar_text"), abc);
  EXPECT_EQ(js.Err, "");
}

// The memory for a line stays bounded, whatever the line: 64 MiB of
// control characters, which JSON writes six bytes each. The input is
// written in pieces, so that this process stays small: a child's peak
// counts what its parent held when it started.
TEST(BatchStream, MemoryStaysBoundedOnAHugeLine) {
  const int input = memfd_create("huge-line", 0);
  ASSERT_GE(input, 0);
  const std::string piece(std::size_t{1} << 16, '\x01');
  for (int i = 0; i < 1024; ++i)
    ASSERT_EQ(write(input, piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
  ASSERT_EQ(write(input, "\nABC\n", 5), 5);
  const std::string path = "/proc/self/fd/" + std::to_string(input);
  const TRun js = RunEncode({"-s", "code128b", "--json"}, "", nullptr, path.c_str());
  close(input);
  EXPECT_EQ(SplitLines(js.Out).size(), 2u);
  rusage usage = {};
  ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
  EXPECT_LT(usage.ru_maxrss, 48 * 1024) << "kB at the most";
}

// Many entries of every length, some not UTF-8, with both line ends: the
// output lines match the entries one by one across every buffer boundary.
TEST(BatchStream, ManyEntriesStayInStep) {
  std::mt19937 rng(17);
  // Mostly ASCII, some two- and three-byte characters, rarely a byte that
  // is not UTF-8.
  const std::vector<std::string> pieces = {"A", "z", "0",        " ",
                                           "~", "B", "\xC3\xBC", "\xE2\x82\xAC"};
  std::string input, out, err;
  const int kEntries = 300'000;
  for (int n = 1; n <= kEntries; ++n) {
    std::string line;
    const int length = static_cast<int>(rng() % 30);
    for (int k = 0; k < length; ++k) {
      const std::size_t pick = rng() % 400;
      line += pick == 0 ? "\xFF" : pieces[pick % pieces.size()];
    }
    input += line + (rng() % 4 == 0 ? "\r\n" : "\n");
    std::string entry;
    TUtf8Error e = Utf8ToCp1252(line, entry);
    std::string reason;
    if (e.What != TUtf8Error::ueNone) {
      reason = DescribeUtf8Error(e);
      out += "\n";
    } else {
      TEncodeOutcome o = Encode128(entry, false, cvB);
      if (o.Kind == eoBarcode)
        BarTextToUtf8(o.BarText, out);
      else
        Cp1252ToUtf8(o.MessageText, reason);
      out += "\n";
    }
    if (!reason.empty()) err += "line " + std::to_string(n) + ": " + reason + "\n";
  }
  const TRun run = RunEncode({"-s", "code128b"}, input);
  EXPECT_EQ(SplitLines(run.Out).size(), static_cast<std::size_t>(kEntries));
  EXPECT_TRUE(run.Out == out) << "output differs";
  EXPECT_TRUE(run.Err == err) << "diagnostics differ";
}

// Output leaves as soon as an entry is done, while the input is still open:
// a script can talk to the command through two pipes.
TEST(BatchStream, AnswersBeforeTheInputEnds) {
  int toChild[2], fromChild[2];
  ASSERT_EQ(pipe(toChild), 0);
  ASSERT_EQ(pipe(fromChild), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, toChild[1]);
  posix_spawn_file_actions_addclose(&actions, fromChild[0]);
  std::string program = BARFONT_ENCODE, s = "-s", sym = "code128b";
  char* argv[] = {program.data(), s.data(), sym.data(), nullptr};
  pid_t pid;
  ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(toChild[0]);
  close(fromChild[1]);

  ASSERT_EQ(write(toChild[1], "ABC\n", 4), 4);
  pollfd ready = {fromChild[0], POLLIN, 0};
  EXPECT_EQ(poll(&ready, 1, 10'000), 1) << "no answer while the input is open";
  char buf[64];
  ssize_t n = read(fromChild[0], buf, sizeof buf);
  EXPECT_EQ(std::string(buf, static_cast<std::size_t>(std::max<ssize_t>(n, 0))),
            Utf8OfCodes({162, 65, 66, 67, 33, 164}) + "\n");

  close(toChild[1]);
  int status = -1;
  waitpid(pid, &status, 0);
  close(fromChild[0]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// ------------------------------------------------------ command and status

struct TUsageCase {
  std::vector<std::string> Args;
  int Status;
  std::string Out;  // a part of standard output
  std::string Err;  // a part of standard error
};

TEST(BatchCommand, ArgumentsAndExitStatus) {
  const std::vector<TUsageCase> rows = {
      {{}, 2, "", "barfont-encode: --symbology is required\n\nUsage:"},
      {{"--symbology"}, 2, "", "--symbology needs a symbology"},
      {{"-s", "aztec"}, 2, "", "unknown symbology 'aztec'"},
      // The face's name is no symbology's.
      {{"--symbology=" + std::string(FullFace(kFaces39))},
       2,
       "",
       "unknown symbology '" + std::string(FullFace(kFaces39)) + "'"},
      {{"-s", "ean", "--frobnicate"}, 2, "", "unknown option '--frobnicate'"},
      {{"-s", "ean", "entries.txt"}, 2, "", "unexpected argument 'entries.txt'"},
      {{"-s", "ean", "--post"}, 2, "", "--post applies to 2of5, leitcode, identcode only"},
      {{"-s", "code128c", "--check-digit"},
       2,
       "",
       "--check-digit applies to code39, 2of5, code39ext only"},
      {{"--help"}, 0, "Usage: barfont-encode --symbology S", ""},
      {{"-h"}, 0, "the symbology, one of:\n      code39      Code 39: ", ""},
      {{"-s", "aztec", "--help"}, 2, "", "unknown symbology 'aztec'"},
      {{"-s", "ean", "--ecc", "Q"}, 2, "", "--ecc applies to qr, gs1qr, gs1dl only"},
      {{"-s", "gs1qr", "--eci=none"}, 2, "", "--eci applies to qr only"},
      {{"-s", "qr", "--ecc", "X"}, 2, "", "--ecc takes one of L, M, Q, H, not 'X'"},
      {{"-s", "qr", "--ecc"}, 2, "", "--ecc needs a value"},
      {{"-s", "qr", "--qr-version=41"}, 2, "", "--qr-version takes a number from 1 to 40"},
      {{"-s", "qr", "--raw"}, 2, "", "--raw applies to the one-dimensional symbologies only"},
      {{"-s", "qr", "--json", "--csv"}, 2, "", "--json and --csv exclude each other"},
      {{"-s", "qr", "--ecc=h", "--qr-version", "2", "--eci", "none", "--json"},
       0,
       "\"modules\":[25,25]",
       ""},
      {{"--version"}, 0, "barfont-encode " BARFONT_VERSION "\n", ""},
      {{"--symbology=2of5"}, 0, "", ""},
      {{"-s", "2of5", "--post", "--check-digit", "--demo", "--raw", "--json"},
       0,
       "\"font\":\"{2of5Post demo}\"",
       ""},
  };
  for (const TUsageCase& row : rows) {
    std::string name;
    for (const std::string& a : row.Args) name += a + " ";
    SCOPED_TRACE(name);
    const TRun run = RunEncode(row.Args, "12\n");
    EXPECT_EQ(run.Status, row.Status);
    EXPECT_NE(run.Out.find(WithFaces(row.Out)), std::string::npos) << run.Out;
    EXPECT_NE(run.Err.find(row.Err), std::string::npos) << run.Err;
    if (row.Status == 2) {
      EXPECT_EQ(run.Out, "");
    }
  }
}

// A two-dimensional symbol: its rows as lines and an empty line after them
// in plain output; in JSON the string with "\n" and the rows; in CSV one
// quoted field holding the LFs; a refusal an empty line, an empty field.
TEST(BatchCommand, MatrixRowsInEachForm) {
  const std::string entry = "Gr\xC3\xBC\xC3\x9F" "e";
  const TEncodeOutcome o = Encode(entry, {.Symbology = TSymbology::Qr});
  ASSERT_EQ(o.Kind, eoBarcode);
  ASSERT_EQ(std::count(o.BarText.begin(), o.BarText.end(), '\n'), 7) << "29 modules, 8 lines";
  const std::string tooLong(3000, 'x');
  const TRun plain = RunEncode({"-s", "qr"}, entry + "\n" + tooLong + "\n" + entry + "\n");
  EXPECT_EQ(plain.Status, 1);
  EXPECT_EQ(plain.Out, o.BarText + "\n\n\n" + o.BarText + "\n\n");
  EXPECT_EQ(plain.Err,
            "line 2: Zu lang f\xC3\xBCr einen QR-Code: h\xC3\xB6" "chstens 2331 Zeichen bei "
            "Fehlerkorrektur M\n");

  const TRun jsonRun = RunEncode({"-s", "qr", "--json"}, entry + "\n");
  std::string rows, escaped;
  for (std::size_t at = 0; at <= o.BarText.size();) {
    const std::size_t nl = std::min(o.BarText.find('\n', at), o.BarText.size());
    rows += (at > 0 ? ",\"" : "\"") + o.BarText.substr(at, nl - at) + "\"";
    escaped += (at > 0 ? "\\n" : "") + o.BarText.substr(at, nl - at);
    at = nl + 1;
  }
  EXPECT_NE(jsonRun.Out.find("{\"entry\":\"" + entry + "\",\"kind\":\"barcode\",\"bar_text\":\"" +
                             escaped + "\",\"rows\":[" + rows + "],\"bar_codes\":[10240,"),
            std::string::npos)
      << jsonRun.Out;
  EXPECT_NE(jsonRun.Out.find(",\"font\":\"Matrix\",\"size\":12,\"modules\":[21,21]"),
            std::string::npos);

  const TRun csv = RunEncode({"-s", "qr", "--csv"}, entry + "\n\xFF\n");
  EXPECT_EQ(csv.Out, "\"" + entry + "\",\"" + o.BarText + "\"\r\n\"\",\"\"\r\n");
  EXPECT_EQ(csv.Err, "line 2: not UTF-8\n");
  // One-dimensional strings too, in UTF-8, the entry's quote doubled.
  EXPECT_EQ(RunEncode({"-s", "code39", "--csv"}, "A\"\n12\n").Out,
            "\"A\"\"\",\"\"\r\n\"12\",\"*12*\"\r\n");
}

TEST(BatchCommand, SomeEntriesFailingGivesStatus1) {
  EXPECT_EQ(RunEncode({"-s", "ean"}, "400638133393\n9638507\n").Status, 0);
  EXPECT_EQ(RunEncode({"-s", "ean"}, "400638133393\n963850\n").Status, 1);
  EXPECT_EQ(RunEncode({"-s", "ean", "--json"}, "400638133393\n963850\n").Status, 1);
}

TEST(BatchCommand, ReadAndWriteErrorsGiveStatus3) {
  const TRun full = RunEncode({"-s", "ean"}, "400638133393\n", "/dev/full");
  EXPECT_EQ(full.Status, 3);
  EXPECT_EQ(full.Err, "barfont-encode: cannot write standard output: No space left on device\n");

  const TRun dir = RunEncode({"-s", "ean"}, "", nullptr, "/");
  EXPECT_EQ(dir.Status, 3);
  EXPECT_EQ(dir.Err, "barfont-encode: cannot read standard input: Is a directory\n");

  for (const char* option : {"--version", "--help"}) {
    SCOPED_TRACE(option);
    const TRun run = RunEncode({option}, "", "/dev/full");
    EXPECT_EQ(run.Status, 3);
    EXPECT_EQ(run.Err, "barfont-encode: cannot write standard output: No space left on device\n");
    const TRun closed = RunEncodeToFd({option}, "", -1, false, 10'000);
    EXPECT_EQ(closed.Status, 3);
    EXPECT_EQ(closed.Err, "barfont-encode: cannot write standard output: Bad file descriptor\n");
  }
}

// Standard input and output handed over non-blocking, as some supervisors
// and event loops do: the command waits for input that has not come yet and
// for a pipe that is full, and loses nothing.
TEST(BatchStream, NonBlockingInputAndOutputAreWaitedFor) {
  // A command that gives up early must not take this process with it.
  struct sigaction ignore = {}, previous = {};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(sigaction(SIGPIPE, &ignore, &previous), 0);
  int in[2], out[2];
  ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
  ASSERT_EQ(fcntl(in[0], F_SETFL, O_NONBLOCK), 0);
  ASSERT_EQ(fcntl(out[1], F_SETFL, O_NONBLOCK), 0);
  FILE* err = tmpfile();
  ASSERT_NE(err, nullptr);
  const pid_t pid = SpawnEncode({"-s", "ean"}, in[0], out[1], fileno(err));
  ASSERT_GT(pid, 0);
  close(in[0]);
  close(out[1]);
  ASSERT_EQ(fcntl(in[1], F_SETFL, O_NONBLOCK), 0);

  // GS1's example 400638133393, check digit 1, in the EAN font; far more
  // output than a pipe holds, so that writing it has to wait too.
  constexpr int kEntries = 200'000;
  std::string input;
  for (int i = 0; i < kEntries; ++i) input += "400638133393\n";
  usleep(200'000);  // the first read finds nothing yet
  std::string output;
  std::size_t sent = 0;
  for (;;) {
    pollfd fds[2] = {{out[0], POLLIN, 0}, {sent < input.size() ? in[1] : -1, POLLOUT, 0}};
    ASSERT_GT(poll(fds, 2, 10'000), 0) << "stuck";
    if (fds[1].revents & POLLOUT) {
      ssize_t n =
          write(in[1], input.data() + sent, std::min<std::size_t>(input.size() - sent, 4096));
      if (n > 0) sent += static_cast<std::size_t>(n);
      if (n < 0 && errno == EPIPE) sent = input.size();
      if (sent == input.size()) close(in[1]);
    }
    if (fds[0].revents & (POLLIN | POLLHUP)) {
      char buf[4096];
      ssize_t n = read(out[0], buf, sizeof buf);
      if (n == 0) break;
      if (n > 0) output.append(buf, static_cast<std::size_t>(n));
    }
  }
  close(out[0]);
  sigaction(SIGPIPE, &previous, nullptr);
  int status = -1;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  std::string expected;
  for (int i = 0; i < kEntries; ++i) expected += "4\uF022:D@=LE#QQQWQO\uF022\n";
  EXPECT_TRUE(output == expected) << output.size() << " bytes of output";
  std::string diagnostics(4096, '\0');
  const ssize_t got = pread(fileno(err), diagnostics.data(), diagnostics.size(), 0);
  diagnostics.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  EXPECT_EQ(diagnostics, "");
  fclose(err);
}

// Standard output a pipe whose reader has gone, as with `| head -1`: with
// SIGPIPE ignored every write fails with EPIPE, and the command stops at
// the first failure with status 3; with SIGPIPE's default action the
// signal ends it. Either way it neither hangs nor loops on the error.
TEST(BatchCommand, OutputToAClosedPipeEndsTheRun) {
  std::string input;
  for (int i = 0; i < 2'000'000; ++i) input += "400638133393\n";
  struct sigaction ignore = {}, previous = {};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(sigaction(SIGPIPE, &ignore, &previous), 0);
  for (bool default_sigpipe : {false, true}) {
    SCOPED_TRACE(default_sigpipe ? "SIGPIPE default" : "SIGPIPE ignored");
    for (const char* format : {"--raw", "--json"}) {
      SCOPED_TRACE(format);
      int out[2];
      ASSERT_EQ(pipe(out), 0);
      close(out[0]);
      const TRun run = RunEncodeToFd({"-s", "ean", format}, input, out[1], default_sigpipe, 20'000);
      close(out[1]);
      if (default_sigpipe) {
        EXPECT_EQ(run.Signal, SIGPIPE);
        EXPECT_EQ(run.Err, "");
      } else {
        EXPECT_EQ(run.Signal, 0) << "killed after the time limit";
        EXPECT_EQ(run.Status, 3);
        EXPECT_EQ(run.Err, "barfont-encode: cannot write standard output: Broken pipe\n");
      }
    }
  }
  sigaction(SIGPIPE, &previous, nullptr);
}

// The check digit of Interleaved 2 of 5 for more digits than a line of the
// command may hold, as the window's check-digit button may get from a
// paste: 200000001 nines weigh 3 x 9 x 100000001 + 9 x 100000000 =
// 3600000027, so the check digit is 3.
TEST(BatchCheckDigit, AnyLengthGetsItsCheckDigit) {
  const std::string nines(200'000'001, '9');
  const TCheckDigitResult check = CheckDigit2of5(nines);
  ASSERT_EQ(check.What, TCheckDigitResult::cdNewEntry);
  EXPECT_EQ(check.NewEntry.size(), nines.size() + 1);
  EXPECT_EQ(check.NewEntry.back(), '3');
}

}  // namespace
