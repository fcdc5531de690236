// GS1 element strings in bracket form, the shortest Code 128 symbol, and
// EAN typed with its check digit: tables of {entry, expected} with the
// boundaries side by side. Check digits and sums are written out by hand.
#include "encoding/gs1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/Ean.h"
#include "encoding/c128.h"
#include "encoding/symbology.h"
#include "tests/face_names.h"
#include "tests/published_examples.h"

namespace {

using Codes = std::vector<int>;

using published::CodesOf;

const std::string G = "\xFF";  // FNC1 between fields in TGs1Data::Data

// ------------------------------------------------------- element strings

struct TParseRow {
  int Id;
  std::string Entry;
  std::string Data;  // the data as the symbol carries it
  const char* Note;
};

TEST(Gs1Parse, ElementStrings) {
  const TParseRow rows[] = {
      {1, "(01)09501101530003(17)140704(10)AB-123",
       "0109501101530003"
       "17140704"
       "10AB-123",
       "GS1's example: 01 and 17 predefined, 10 last"},
      {2, "(01)09520123456788(10)ABC123(21)12345",
       "0109520123456788"
       "10ABC123" +
           G + "2112345",
       "a separator after the lot number"},
      {3, "(00)106141412345678908", "00106141412345678908", "SSCC, check 8"},
      {4, "(10)AB-123(01)09501101530003", "10AB-123" + G + "0109501101530003",
       "variable first: separator"},
      {5, "(8005)000100(01)09501101530003", "8005000100" + G + "0109501101530003",
       "fixed length, but not predefined: separator"},
      {6, "(422)276(10)X", "422276" + G + "10X", "(422) likewise"},
      {7, "(7003)2412311200(10)X", "70032412311200" + G + "10X", "(7003) likewise"},
      {8, "(3103)000189(15)251231",
       "3103000189"
       "15251231",
       "31nn predefined"},
      {9, "(410)9501101530003(20)01",
       "4109501101530003"
       "2001",
       "41n predefined, check 3"},
      {10, "(253)4601234567893ABC(17)251231", "2534601234567893ABC" + G + "17251231",
       "check digit in the first part only"},
      {11, "(8010)ABC-#/12", "8010ABC-#/12", "CSET 39"},
      {12, "(8030)AZaz09-_=", "8030AZaz09-_=", "CSET 64, 9 characters with one \"=\""},
      {13, "(10)!\"%&'*+,-./:;<=>?_az", "10!\"%&'*+,-./:;<=>?_az",
       "CSET 82's symbols but the brackets"},
      {14, "(17)250200", "17250200", "day 00: the month's last day"},
      {15, "(7006)240229", "7006240229", "29 February 2024"},
      {16, "(10)12345678901234567890", "1012345678901234567890", "20: the most"},
      {17, "(7007)240101240131", "7007240101240131", "with its optional part"},
      {18, "(253)460123456789312345678901234567", "253460123456789312345678901234567",
       "13 + 17: the most"},
      {19, "(7007)240101", "7007240101", "without it"},
      {20,
       "(10)123456789012345678"
       "9(21)12345678901234567890(30)1",
       "101234567890123456789" + G + "2112345678901234567890" + G + "301",
       "48 characters: 21 + 1 + 22 + 1 + 3"},
      {21, "(8030)ABCD==", "8030ABCD==", "two of them, 6 characters"},
      {22, "(8030)ABCDEF", "8030ABCDEF", "none"},
      {23, "(8030)A", "8030A", "without \"=\", any length"},
  };
  for (const TParseRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "row " << row.Id << " " << row.Note);
    TGs1Data got;
    ParseGs1(row.Entry, got);
    EXPECT_TRUE(got.Ok) << got.Message;
    EXPECT_EQ(got.Data, row.Data);
    EXPECT_EQ(got.Message, "");
  }
}

struct TRefusalRow {
  int Id;
  std::string Entry;
  std::string Message;  // Windows-1252
  const char* Note;
};

TEST(Gs1Parse, EveryRefusal) {
  const std::string pz =
      "Pr\xFC"
      "fziffer falsch, richtig ist ";
  const TRefusalRow rows[] = {
      {1, "(", "Nach \"(\" fehlt \")\"", ""},
      {2, "(01", "Nach \"(01\" fehlt \")\"", ""},
      {3, "(01(17)140704", "Nach \"(01\" fehlt \")\"", "the next field opens first"},
      {4, "(01)09501101530003(", "Nach \"(\" fehlt \")\"", "at the end"},
      {5, "()1", "Unbekannter AI ()", ""},
      {6, "(999)1", "Unbekannter AI (999)", ""},
      {7, "(23)1", "Unbekannter AI (23)", "no AI 23"},
      {8, "(0A)1", "Unbekannter AI (0A)", ""},
      {9, "(12345)1", "Unbekannter AI (12345)", "five digits"},
      {10, "(3106)000100", "Unbekannter AI (3106)", "31n0-31n5 only"},
      {11, "(10)", "AI (10) ohne Daten", ""},
      {12, "(10)(17)140704", "AI (10) ohne Daten", ""},
      {13, "(01)0950110153000", "AI (01) verlangt genau 14 Stellen", "13"},
      {14, "(01)095011015300031", "AI (01) verlangt genau 14 Stellen", "15"},
      {15, "(10)123456789012345678901", "AI (10) erlaubt maximal 20 Stellen", "21"},
      {16, "(253)460123456789", "AI (253) verlangt mindestens 13 Stellen", "12"},
      {17, "(253)4601234567893123456789012345678", "AI (253) erlaubt maximal 30 Stellen",
       "13 + 17 + 1"},
      {18, "(7007)240101240", "AI (7007): falsche L\xE4nge", "the optional part cut short"},
      {19, "(01)0950110153000A", "AI (01): Das 14. Zeichen ist nicht erlaubt", "numeric"},
      {20, "(10)AB~", "AI (10): Das 3. Zeichen ist nicht erlaubt", "~ is not in CSET 82"},
      {21, "(10)A B", "AI (10): Das 2. Zeichen ist nicht erlaubt", "nor a blank"},
      {22, "(10)A\xE4", "AI (10): Das 2. Zeichen ist nicht erlaubt", "nor a umlaut"},
      {23, "(8010)abc", "AI (8010): Das 1. Zeichen ist nicht erlaubt", "CSET 39: capitals"},
      {24, "(8030)AB+", "AI (8030): Das 3. Zeichen ist nicht erlaubt", "CSET 64"},
      {40, "(8030)A=B", "AI (8030): \"=\" nur als letztes oder vorletztes Zeichen", "inside"},
      {41, "(8030)A===", "AI (8030): \"=\" nur als letztes oder vorletztes Zeichen", "three"},
      {42, "(8030)=", "AI (8030): mit \"=\" am Ende muss die L\xE4nge durch 3 teilbar sein",
       "padding alone"},
      {43, "(8030)AB==", "AI (8030): mit \"=\" am Ende muss die L\xE4nge durch 3 teilbar sein",
       "4 characters"},
      {44, "(8030)A=", "AI (8030): mit \"=\" am Ende muss die L\xE4nge durch 3 teilbar sein",
       "2 characters"},
      {45, "(8030)ABCD=(10)1",
       "AI (8030): mit \"=\" am Ende muss die L\xE4nge durch 3 teilbar sein",
       "at the end of its field, not of the entry"},
      {25, "(01)09501101530004", "AI (01): " + pz + "3", ""},
      {26, "(00)106141412345678900", "AI (00): " + pz + "8", "SSCC"},
      {27, "(253)4601234567890ABC", "AI (253): " + pz + "3", ""},
      {28, "(17)141332", "AI (17): 141332 ist kein g\xFCltiges Datum", "month 13"},
      {29, "(17)140032", "AI (17): 140032 ist kein g\xFCltiges Datum", "month 00"},
      {30, "(17)140132", "AI (17): 140132 ist kein g\xFCltiges Datum", "day 32"},
      {31, "(17)140431", "AI (17): 140431 ist kein g\xFCltiges Datum", "30 days in April"},
      {32, "(17)230229", "AI (17): 230229 ist kein g\xFCltiges Datum", "2023 is no leap year"},
      {33, "(7006)240200", "AI (7006): 240200 ist kein g\xFCltiges Datum", "no day 00 here"},
      {34, "(7007)240101241301", "AI (7007): 241301 ist kein g\xFCltiges Datum", "second date"},
      {35,
       "(10)123456789012345678"
       "9(21)12345678901234567890(30)12",
       "Maximal 48 Stellen !!", "49 characters"},
      // A message quotes 24 characters of the entry at most.
      {36, "(" + std::string(23, '1'), "Nach \"(" + std::string(23, '1') + "\" fehlt \")\"",
       "24 characters, quoted whole"},
      {37, "(" + std::string(1 << 20, '1'),
       "Nach \"(" + std::string(23, '1') + "\x85\" fehlt \")\"", "1 MiB without a closing bracket"},
      {38, "(01)09501101530003(" + std::string(1 << 20, 'A') + "(10)1",
       "Nach \"(" + std::string(23, 'A') + "\x85\" fehlt \")\"", "in the middle"},
      {39, "(" + std::string(1 << 20, '9') + ")1",
       "Unbekannter AI (" + std::string(24, '9') + "\x85)", "a 1 MiB AI"},
      {46, "x17)270101(10)AB-123", "Das 1. Zeichen ist in GS1-Daten nicht erlaubt",
       "not a bracket first: never read as the AI's opening"},
      {47, "\x04(17)270101", "Das 1. Zeichen ist in GS1-Daten nicht erlaubt",
       "a control character before the first field"},
  };
  for (const TRefusalRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "row " << row.Id << " " << row.Note);
    TGs1Data got;
    ParseGs1(row.Entry, got);
    EXPECT_EQ(got.Ok, row.Message.empty());
    EXPECT_EQ(got.Message, row.Message);
  }
}

// --------------------------------------------------------------- symbols

struct TSymbolRow {
  int Id;
  TSymbology Symbology;
  std::string Entry;
  Codes Bar;
  const char* Note;
};

TEST(Code128Shortest, Symbols) {
  const TSymbolRow rows[] = {
      // GS1's example; codes: Debian's zint 2.11 (zint -b GS1_128 --gs1parens --verbose)
      // gives the same symbol values 105 102 1 9 50 11 1 53 0 3 17 14 7 4 10 100 33 34 13
      // 17 18 19 61 106.
      {1,
       TSymbology::Ean128,
       "(01)09501101530003(17)140704(10)AB-123",
       {163, 165, 33, 41,  82, 43, 33, 85, 32, 35, 49, 46,
        39,  36,  42, 171, 65, 66, 45, 49, 50, 51, 93, 164},
       "Start C, FNC1, 14 pairs, Code B, 6 characters"},
      {2,
       TSymbology::Ean128,
       "(00)106141412345678908",
       {163, 165, 32, 42, 93, 73, 73, 55, 77, 99, 121, 40, 79, 164},
       "10 pairs: 105 + 2929 = 3034, % 103 = 47 (zint: the same values)"},
      {3, TSymbology::Code128, "abc", {162, 97, 98, 99, 122, 164}, "502 % 103 = 90"},
      {4,
       TSymbology::Code128,
       "12345678",
       {163, 44, 66, 88, 110, 79, 164},
       "four pairs: 665 % 103 = 47"},
      {5,
       TSymbology::Code128,
       "123456789A",
       {163, 44, 66, 88, 110, 171, 57, 65, 33, 164},
       "C, then Code B for the odd digit: 1546 % 103 = 1"},
      {6,
       TSymbology::Code128,
       "a123456b",
       {162, 97, 170, 44, 66, 88, 171, 98, 59, 164},
       "B, Code C, 3 pairs, Code B: 1881 % 103 = 27"},
      {7,
       TSymbology::Code128,
       "abc\x01"
       "def",
       {162, 97, 98, 99, 169, 97, 100, 101, 102, 166, 164},
       "one control character: Shift (98) and SOH in A (65)"},
      {8,
       TSymbology::Code128,
       "\x01\x02"
       "ab",
       {161, 97, 98, 171, 97, 98, 89, 164},
       "two lower-case letters: Code B, cheaper than two shifts"},
      {9,
       TSymbology::Code128,
       "\x01"
       "a\x02",
       {161, 97, 169, 97, 98, 173, 164},
       "one letter between controls: Shift; 823 % 103 = 102"},
      // Latin-1 through FNC4 (100 in B, 101 in A); the values as zint gives them
      {10,
       TSymbology::Code128,
       "M\xFCller",
       {162, 77, 171, 124, 108, 108, 101, 114, 63, 164},
       "FNC4 and 92 for 0xFC: 2297 % 103 = 31"},
      {11,
       TSymbology::Code128,
       "\xC4\xD6\xDC\xE4\xF6\xFC\xDF",
       {162, 171, 171, 68, 86, 92, 100, 118, 124, 95, 77, 164},
       "seven upper-half characters: FNC4 twice latches; 3341 % 103 = 45"},
      {12,
       TSymbology::Code128,
       "Gr\xF6\xDF"
       "e 12345678",
       {162, 71, 114, 171, 118, 171, 95, 101, 32, 170, 44, 66, 88, 110, 59, 164},
       "two shifted, then C for the digits"},
  };
  for (const TSymbolRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "row " << row.Id << " " << row.Note);
    const TEncodeOutcome got = Encode(row.Entry, {.Symbology = row.Symbology});
    ASSERT_EQ(got.Kind, eoBarcode) << got.MessageText;
    EXPECT_EQ(CodesOf(got.BarText), row.Bar);
    EXPECT_EQ(got.PlainLine, row.Entry) << "the element string with its brackets";
    EXPECT_TRUE(got.HasPlainLine);
    EXPECT_FALSE(got.ClearString);
    EXPECT_FALSE(got.EntryChanged);
    EXPECT_EQ(got.FontName, FullFace(kFaces128));
    EXPECT_EQ(got.FontSize, 44);
  }
}

// White space around GS1 data, as CSV exports leave it, is dropped: the
// symbol and the plain line are those of the element string alone. Inside
// the data it stays a character that GS1 does not allow.
TEST(Code128Shortest, WhiteSpaceAroundGs1Data) {
  const std::string gs1 = "(01)09501101530003";
  const TEncodeOutcome bare = Encode(gs1, {.Symbology = TSymbology::Ean128});
  ASSERT_EQ(bare.Kind, eoBarcode);
  for (const std::string& entry : {" " + gs1, "   " + gs1 + "  ", "\t" + gs1 + "\t", gs1 + " "}) {
    SCOPED_TRACE("'" + entry + "'");
    const TEncodeOutcome got = Encode(entry, {.Symbology = TSymbology::Ean128});
    ASSERT_EQ(got.Kind, eoBarcode) << got.MessageText;
    EXPECT_EQ(got.BarText, bare.BarText);
    EXPECT_EQ(got.PlainLine, gs1);
    EXPECT_FALSE(got.EntryChanged);
  }
  // Refused as GS1 data, not taken as plain EAN128 data
  const TEncodeOutcome inside = Encode(" (01) 09501101530003", {.Symbology = TSymbology::Ean128});
  EXPECT_EQ(inside.Kind, eoMessage);
  EXPECT_EQ(inside.MessageText, "AI (01) verlangt genau 14 Stellen");
  const TEncodeOutcome wrong = Encode(" (01)09501101530004", {.Symbology = TSymbology::Ean128});
  EXPECT_EQ(wrong.MessageText,
            "AI (01): Pr\xFC"
            "fziffer falsch, richtig ist 3");
  // Without a bracket first, spaces are data as before; only EAN128 reads GS1.
  EXPECT_EQ(Encode(" 10AB", {.Symbology = TSymbology::Ean128}).PlainLine, " 10AB");
  EXPECT_EQ(Encode(" (01)", {.Symbology = TSymbology::Code128B}).PlainLine, " (01)");
  EXPECT_EQ(Encode("   ", {.Symbology = TSymbology::Ean128}).PlainLine, "   ");
}

struct TMessageRow {
  int Id;
  TSymbology Symbology;
  std::string Entry;
  std::string Message;
  bool ClearString;
  const char* Note;
};

TEST(Code128Shortest, Refusals) {
  const TMessageRow rows[] = {
      {1, TSymbology::Ean128, "(01)09501101530004",
       "AI (01): Pr\xFC"
       "fziffer falsch, richtig ist 3",
       true, "a refusal empties the string"},
      {2, TSymbology::Ean128, "(99)", "AI (99) ohne Daten", true, ""},
      {3, TSymbology::Code128, std::string(48, 'a').append("b"), "Maximal 48 Stellen !!", false,
       "49"},
      {4, TSymbology::Code128, "", "Bitte um Eingabe", false, ""},
      {5, TSymbology::Code128, "ab\x80",
       "Das 3. Zeichen ist im Code 128 nicht darstellbar: \x80 gibt es in Latin-1 nicht", false,
       "the euro sign, Windows-1252 only"},
      {6, TSymbology::Code128, "a\x9F",
       "Das 2. Zeichen ist im Code 128 nicht darstellbar: \x9F gibt es in Latin-1 nicht", false,
       "Y diaeresis of Windows-1252, 159; Latin-1 has it at 255"},
  };
  for (const TMessageRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "row " << row.Id << " " << row.Note);
    const TEncodeOutcome got = Encode(row.Entry, {.Symbology = row.Symbology});
    EXPECT_EQ(got.Kind, eoMessage);
    EXPECT_EQ(got.MessageText, row.Message);
    EXPECT_EQ(got.ClearString, row.ClearString);
    EXPECT_EQ(got.BarText, "");
  }
  // 48 pass, in A, B and C.
  EXPECT_EQ(Encode(std::string(48, 'a'), {.Symbology = TSymbology::Code128}).Kind, eoBarcode);
  EXPECT_EQ(Encode(std::string(48, '\t'), {.Symbology = TSymbology::Code128}).Kind, eoBarcode);
  EXPECT_EQ(Encode(std::string(48, '7'), {.Symbology = TSymbology::Code128}).Kind, eoBarcode);
}

}  // namespace
