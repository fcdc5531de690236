// The table of refusals: the windows' texts as they are, the rest by their
// rules.
#include "encoding/messages.h"

#include <gtest/gtest.h>

#include <string>

#include "encoding/symbology.h"

namespace {

// The texts the windows show, written out here as the windows have them.
TEST(Messages, WindowTextsStandAsTheWindowsShowThem) {
  EXPECT_EQ(MessageText(msEmptyEntry), "Bitte um Eingabe");
  EXPECT_EQ(MessageText(msEmptyEntry39), "Bitte um Eingabe !!");
  EXPECT_EQ(TooLong(18), "Maximal 18 Stellen !!");
  EXPECT_EQ(TooLong(25), "Maximal 25 Stellen !!");
  EXPECT_EQ(MessageText(msOnlyDigits), "Nur Zahlen von 0 - 9 !!");
  EXPECT_EQ(MessageText(msOnlyDigits128C), "Bitte beim Code 128 C nur Zahlen von 0 - 9 eingeben");
  int fixed = 0;
  for (const TMessageText& m : kMessages) fixed += m.Fixed ? 1 : 0;
  EXPECT_EQ(fixed, 5) << "the five above, and no other, are never respelt";
}

TEST(Messages, ArgumentsTakeThePlaceholdersInOrder) {
  EXPECT_EQ(NotDrawable(3, "Code 128"), "Das 3. Zeichen ist im Code 128 nicht darstellbar");
  EXPECT_EQ(Message(msGs1Exactly, {"AI (01)", "14"}), "AI (01) verlangt genau 14 Stellen");
  EXPECT_EQ(WrongCheckDigit("X"),
            "Pr\xFC"
            "fziffer falsch, richtig ist X");
  EXPECT_EQ(Message(msNotDrawable, {"1"}), "Das 1. Zeichen ist im %s nicht darstellbar")
      << "a missing argument leaves its placeholder";
}

// An empty entry: "Bitte um Eingabe !!" in the Code 39 faces, as the Code 39
// window says it, "Bitte um Eingabe" everywhere else.
TEST(Messages, EmptyEntryTakesTheExclamationMarksOfItsFaces) {
  for (const TSymbologyRow& row : kSymbologies) {
    const TEncodeOutcome out = Encode("", {.Symbology = row.Symbology});
    if (out.Kind != eoMessage) continue;  // EAN's empty display, EAN128's prefix alone
    EXPECT_EQ(out.MessageText, row.Faces == &kFaces39 ? "Bitte um Eingabe !!" : "Bitte um Eingabe")
        << row.Name;
  }
}

}  // namespace
