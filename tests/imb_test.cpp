// The Intelligent Mail barcode: USPS-B-3200's examples are published rows
// (tests/published_examples.h); here the entry's forms and its refusals.
#include "encoding/imb.h"

#include <gtest/gtest.h>

#include <string>

#include "encoding/symbology.h"
#include "tests/face_names.h"
#include "tests/text_rows.h"

namespace {

using text_rows::Check;
using text_rows::TRow;

// USPS-B-3200's example with the 5-digit ZIP Code 01234.
const std::string kZip = "DTTAFADDTTFTDTFTFDTDDADADAFADFATDDFTAAAFDTTADFAAATDFDTDFADDDTDFFT";
constexpr const char* kRouting =
    "Intelligent Mail: die Routing-Postleitzahl hat 0, 5, 9 oder 11 Ziffern";
constexpr const char* kTracking =
    "Intelligent Mail: bitte den Tracking-Code mit 20 Ziffern eingeben, dann die "
    "Routing-Postleitzahl mit 0, 5, 9 oder 11 Ziffern";

TEST(EncodeImb, Table) {
  const TRow rows[] = {
      {1, "01234567094987654321 01234", kZip, "01234567094987654321 01234", "a space"},
      {2, "01234567094987654321-01234", kZip, "01234567094987654321 01234", "a hyphen"},
      {3, "0123456709498765432101234", kZip, "01234567094987654321 01234", "nothing between"},
      {4, "01234567094987654321 012", "", kRouting, "a routing code of 3 digits"},
      {5, "01234567094987654321 0123456", "", kRouting, "7 digits"},
      {6, "0123456709498765432", "", kTracking, "19 digits of tracking code"},
      {7, "0123456709498765432 01234", "", kTracking, "19, then a routing code"},
      {8, "05234567094987654321", "",
       "Intelligent Mail: die zweite Ziffer des Tracking-Codes ist 0 bis 4",
       "barcode identifier 05"},
      {9, "01234567094987654321  01234", "", "Nur Zahlen von 0 - 9 !!", "two spaces"},
      {10, "", "", "Bitte um Eingabe", "empty"},
  };
  for (const TRow& row : rows)
    Check(row, Encode(row.Entry, {TSymbology::Imb}), FullFace(kFacesImb), 18);
}

}  // namespace
