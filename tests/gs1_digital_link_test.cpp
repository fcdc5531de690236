// GS1 Digital Link URIs: the standard's examples, the path in GS1's order
// whatever the entry's, percent-encoding, and every URI read back to its
// element string.
#include "encoding/gs1_digital_link.h"

#include <gtest/gtest.h>

#include "tests/payload_rows.h"

namespace {

using payload_rows::Check;
using payload_rows::Tabbed;
using payload_rows::TRow;

TEST(BuildGs1DigitalLink, Uris) {
  const TRow rows[] = {
      {1, "(01)09520123456788", "https://id.gs1.org/01/09520123456788", "", "GTIN alone"},
      {2, "(01)09520123456788(10)ABC123(21)12345",
       "https://id.gs1.org/01/09520123456788/10/ABC123/21/12345", "", "batch and serial"},
      {3, "(01)09520123456788(10)ABC1(21)12345(17)180426",
       "https://id.gs1.org/01/09520123456788/10/ABC1/21/12345?17=180426", "",
       "an attribute in the query"},
      {4, "(01)09520123456788(21)12345(17)180426(10)ABC1(22)2A",
       "https://id.gs1.org/01/09520123456788/22/2A/10/ABC1/21/12345?17=180426", "",
       "qualifiers in GS1's order, 22 10 21"},
      {5, "(01)09520123456788(10)ABC/1%2(3103)000189(17)180426",
       "https://id.gs1.org/01/09520123456788/10/ABC%2F1%252?3103=000189&17=180426", "",
       "\"/\" and \"%\" percent-encoded, attributes in the entry's order"},
      {6, "(00)106141411234567897", "https://id.gs1.org/00/106141411234567897", "", "SSCC"},
      {7, "(414)9520012345674(254)32a%b", "https://id.gs1.org/414/9520012345674/254/32a%25b", "",
       "GLN and its extension"},
      {8, Tabbed({"(01)09520123456788", "https://example.com/products/"}),
       "https://example.com/products/01/09520123456788", "", "the brand's domain and path"},
      {9, Tabbed({"(01)09520123456788", "ftp://example.com"}), "",
       "Domain: bitte https:// oder http:// und den Namen, ohne ?, # und Leerzeichen", ""},
      {10, Tabbed({"(01)09520123456788", "https://example.com/?x"}), "",
       "Domain: bitte https:// oder http:// und den Namen, ohne ?, # und Leerzeichen", ""},
      {11, "(17)180426(10)ABC", "",
       "GS1 Digital Link braucht einen Prim\xE4rschl\xFCssel, z. B. AI (01)", "no key"},
      {12, "(01)09520123456788(00)106141411234567897", "",
       "Nur ein Prim\xE4rschl\xFCssel: AI (01) und AI (00)", "two keys"},
      {13, "(01)09520123456789", "", "AI (01): Pr\xFC" "fziffer falsch, richtig ist 8",
       "the GS1 parser's refusal"},
  };
  for (const TRow& row : rows) Check(row, BuildGs1DigitalLink);
}

TEST(Gs1DigitalLinkElements, ReadsBackToTheElementString) {
  for (const char* elements :
       {"(01)09520123456788", "(01)09520123456788(22)2A(10)ABC/1%2(21)12345(17)180426",
        "(01)09520123456788(10)A!\"%&'*+,-./:;<=>?_z(3103)000189",
        "(00)106141411234567897", "(414)9520012345674(254)32a%b"}) {
    SCOPED_TRACE(elements);
    TPayload p;
    BuildGs1DigitalLink(elements, p);
    ASSERT_TRUE(p.Ok) << p.Message;
    std::string back;
    ASSERT_TRUE(Gs1DigitalLinkElements(p.Data, back)) << p.Data;
    EXPECT_EQ(back, elements);
  }
}

}  // namespace
