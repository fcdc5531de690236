// The registry's dispatch: every published example through Encode(), and
// the odd entries that callers outside the windows keep or pad.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/symbology.h"
#include "tests/encoder_expect.h"
#include "tests/face_names.h"
#include "tests/published_examples.h"

namespace {

using namespace expect;  // NOLINT: the tables' shorthand

TEST(PublishedExamples, Encoders) {
  for (const published::TExample& example : published::Examples()) {
    SCOPED_TRACE(testing::Message() << example.Entry << " " << example.Note);
    const TSymbology symbology = example.Options.Symbology;
    const TEncodeOutcome got = Encode(example.Entry, example.Options);
    ASSERT_EQ(got.Kind, eoBarcode);
    EXPECT_EQ(CodesOf(got.BarText), example.Codes);
    // The faces that draw their digits have no plain line, but for the
    // ISBN, ISMN or ISSN as typed above the symbol; another plain line is
    // what the symbol holds; for GS1 data, the element string as typed,
    // brackets and all.
    const bool drawsDigits = RowOf(symbology).Faces == &kFacesEan && symbology != TSymbology::Isbn;
    EXPECT_EQ(got.HasPlainLine, !drawsDigits);
    if (got.HasPlainLine) {
      EXPECT_EQ(got.PlainLine, example.Readable);
    }
    EXPECT_EQ(ReadableText(symbology, got), example.Readable);
    // A padded entry or one with its check digit is the new entry (of the
    // windows, Code 128 C writes it back, the check-digit button too).
    const bool written =
        (symbology == TSymbology::Code128C || symbology == TSymbology::Interleaved2of5) &&
        example.Entry != example.Readable;
    EXPECT_EQ(got.EntryChanged, written);
    EXPECT_EQ(got.NewEntry, written ? example.Readable : "");
    // A row's window is its symbology's, or none.
    EXPECT_TRUE(example.Window == RowOf(symbology).Window ||
                example.Window == TSymbologyWindow::swNone);
    EXPECT_EQ(got.ClearString, symbology == TSymbology::Code128C);
    TSymbologyOptions demo = example.Options;
    demo.Demo = true;
    EXPECT_EQ(Encode(example.Entry, demo).BarText, got.BarText) << "demo face, same string";
  }
}

// Outside the windows an odd entry that Code 128 C or 2 of 5 would pad is
// refused when the entry is kept, naming the ways out; Pad asks for the
// windows' padding, and any padding is the new entry.
TEST(KeepEntry, OddEntriesAreRefusedOrPaddedOnRequest) {
  const std::string c128 =
      "Code 128 C braucht eine gerade Anzahl von Ziffern: bitte eine 0 voranstellen oder Code "
      "128 AUTO w\xE4hlen";
  const std::string odd2of5 =
      "2 aus 5 braucht eine gerade Anzahl von Ziffern: bitte eine 0 voranstellen oder die "
      "Pr\xFC"
      "fziffer anh\xE4ngen";
  const struct {
    TSymbologyOptions Options;
    std::string Entry;
    TEncodeKind Kind;
    std::string Message;   // eoMessage
    std::string NewEntry;  // eoBarcode: empty when unchanged
    const char* Note;
  } rows[] = {
      {{.Symbology = TSymbology::Code128C, .KeepEntry = true}, "1234567", eoMessage, c128, "", ""},
      {{.Symbology = TSymbology::Code128C, .KeepEntry = true}, "1", eoMessage, c128, "", "one"},
      {{.Symbology = TSymbology::Code128C, .KeepEntry = true}, "123456", eoBarcode, "", "", "even"},
      {{.Symbology = TSymbology::Code128C, .KeepEntry = true, .Pad = true},
       "12345",
       eoBarcode,
       "",
       "123450",
       "padded on request"},
      {{.Symbology = TSymbology::Code128C}, "12345", eoBarcode, "", "123450", "the windows' rule"},
      {{.Symbology = TSymbology::Code128C, .KeepEntry = true},
       "123A5",
       eoMessage,
       "Bitte beim Code 128 C nur Zahlen von 0 - 9 eingeben",
       "",
       "digits first"},
      {{.Symbology = TSymbology::Code128C, .KeepEntry = true},
       std::string(51, '1'),
       eoMessage,
       "Maximal 25 Stellen !!",
       "",
       "length first"},
      {{.Symbology = TSymbology::Interleaved2of5, .KeepEntry = true},
       "12345",
       eoMessage,
       odd2of5,
       "",
       ""},
      {{.Symbology = TSymbology::Interleaved2of5, .Post = true, .KeepEntry = true},
       "1",
       eoMessage,
       odd2of5,
       "",
       "post-code faces alike"},
      {{.Symbology = TSymbology::Interleaved2of5, .KeepEntry = true, .Pad = true},
       "12345",
       eoBarcode,
       "",
       "123450",
       "padded on request"},
      {{.Symbology = TSymbology::Interleaved2of5},
       "12345",
       eoBarcode,
       "",
       "123450",
       "the windows' rule, said"},
      {{.Symbology = TSymbology::Interleaved2of5, .CheckDigit = true, .KeepEntry = true},
       "12345",
       eoBarcode,
       "",
       "123457",
       "the check digit: 3*(1+3+5) + (2+4) = 33"},
      {{.Symbology = TSymbology::Interleaved2of5, .KeepEntry = true},
       "12a45",
       eoMessage,
       "Nur Zahlen von 0 - 9 !!",
       "",
       "digits first"},
      {{.Symbology = TSymbology::Code128B, .KeepEntry = true},
       "12345",
       eoBarcode,
       "",
       "",
       "no padding elsewhere"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.Entry << " " << row.Note);
    const TEncodeOutcome got = Encode(row.Entry, row.Options);
    ASSERT_EQ(got.Kind, row.Kind) << got.MessageText;
    EXPECT_EQ(got.MessageText, row.Message);
    EXPECT_EQ(got.EntryChanged, !row.NewEntry.empty());
    EXPECT_EQ(got.NewEntry, row.NewEntry);
    if (row.Kind == eoMessage) {
      EXPECT_EQ(got.ClearString, row.Options.Symbology == TSymbology::Code128C)
          << "as the symbology's other refusals";
    }
  }
}

}  // namespace
