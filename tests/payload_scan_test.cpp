// The structured payloads in their symbols, read back: every published
// example's QR Code by ZXing-C++ and zbar, securPharm's Data Matrix by
// ZXing-C++, each to exactly its payload; the payment codes within their
// versions at level M, without an ECI.
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "encoding/c128_sets.h"
#include "encoding/epc_qr.h"
#include "encoding/gs1_digital_link.h"
#include "encoding/payload_symbols.h"
#include "encoding/securpharm.h"
#include "encoding/swiss_qr.h"
#include "tests/payload_rows.h"

namespace {

using payload_rows::Tabbed;

constexpr int kQuiet = 4, kScale = 4;

std::vector<std::uint8_t> Pixels(const TMatrix& m, int& w, int& h) {
  w = (m.Columns + 2 * kQuiet) * kScale;
  h = (m.Rows + 2 * kQuiet) * kScale;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h), 255);
  for (int r = 0; r < m.Rows; ++r)
    for (int c = 0; c < m.Columns; ++c)
      if (m.At(r, c))
        for (int y = 0; y < kScale; ++y)
          for (int x = 0; x < kScale; ++x)
            pixels[static_cast<std::size_t>(((r + kQuiet) * kScale + y) * w +
                                            (c + kQuiet) * kScale + x)] = 0;
  return pixels;
}

struct TRead {
  bool Found = false;
  std::string Bytes;
  std::string Identifier;
  bool HasEci = false;
};

TRead ReadZxing(const TMatrix& m, ZXing::BarcodeFormat format) {
  int w = 0, h = 0;
  std::vector<std::uint8_t> pixels = Pixels(m, w, h);
  ZXing::DecodeHints hints;
  hints.setFormats(format).setTryRotate(false);
  const ZXing::Result r =
      ZXing::ReadBarcode(ZXing::ImageView(pixels.data(), w, h, ZXing::ImageFormat::Lum), hints);
  TRead read;
  read.Found = r.isValid();
  read.Bytes.assign(r.bytes().begin(), r.bytes().end());
  read.Identifier = r.symbologyIdentifier();
  read.HasEci = r.hasECI();
  return read;
}

// zbarimg on a PGM of the symbol, its bytes as they stand (-Sbinary).
std::optional<std::string> ReadZbar(const TMatrix& m) {
  int w = 0, h = 0;
  std::vector<std::uint8_t> pixels = Pixels(m, w, h);
  char path[] = "/tmp/barfont-payload-XXXXXX.pgm";
  const int fd = mkstemps(path, 4);
  if (fd < 0) return std::nullopt;
  close(fd);
  {
    std::ofstream pgm(path, std::ios::binary);
    pgm << "P5\n" << w << ' ' << h << "\n255\n";
    pgm.write(reinterpret_cast<const char*>(pixels.data()),
              static_cast<std::streamsize>(pixels.size()));
  }
  const std::string command =
      std::string("zbarimg --quiet --raw -Sbinary -Sdisable -Sqrcode.enable ") + path + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  if (pipe != nullptr) {
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    pclose(pipe);
  }
  std::remove(path);
  return out;
}

bool HaveZbar() { return std::system("zbarimg --version >/dev/null 2>&1") == 0; }

struct TQrCase {
  const char* Name;
  void (*Build)(std::string_view, TPayload&);
  std::string Entry;
  TQrLevel Level;
  int MaxVersion;
};

std::vector<TQrCase> QrCases() {
  return {
      {"EPC069-12's example", BuildEpcQr,
       Tabbed({"Red Cross of Belgium", "BE72000000001616", "1", "Urgency fund", "BPOTBEB1", "",
               "CHAR", "Sample EPC QR code", "001"}),
       kEpcLevel, kEpcMaxVersion},
      {"EPC 002 with UTF-8 and an RF reference", BuildEpcQr,
       Tabbed({"Franz Musterm\xC3\xA4nn", "DE71110220330123456789", "12,30", "", "BHBLDEHHXXX",
               "RF18539007547034", "GDDS"}),
       kEpcLevel, kEpcMaxVersion},
      {"GS1 Digital Link", BuildGs1DigitalLink,
       "(01)09520123456788(10)ABC/1%2(21)12345(17)180426", TQrLevel::M, kQrMaxVersion},
      {"Swiss sample bill", BuildSwissQr,
       Tabbed({"CH4431999123000889012", "Robert Schneider AG", "Rue du Lac", "1268", "2501",
               "Biel", "CH", "1949.75", "CHF", "Pia-Maria Rutschmann-Schnyder",
               "Grosse Marktgasse", "28", "9400", "Rorschach", "CH",
               "210000000003139471430009017", "Order dated 18.06.2020",
               "//S1/10/10201409/11/200701/20/140.000-53/30/102673831/31/200615/32/7.7/33/"
               "7.7:139.40/40/0:30",
               "Name AV1: UV;UltraPay005;12345", "Name AV2: XY;XYService;54321"}),
       kSwissLevel, kSwissMaxVersion},
  };
}

TEST(PayloadScan, QrCodesReadBackByZxingAndZbar) {
  const bool zbar = HaveZbar();
  for (const TQrCase& c : QrCases()) {
    SCOPED_TRACE(c.Name);
    TPayload p;
    c.Build(c.Entry, p);
    ASSERT_TRUE(p.Ok) << p.Message;
    TQrSymbol s;
    std::string message;
    ASSERT_TRUE(PayloadQr(p, c.Level, c.MaxVersion, s, message)) << message;
    EXPECT_EQ(s.Level, c.Level);
    const TRead z = ReadZxing(s.Matrix, ZXing::BarcodeFormat::QRCode);
    ASSERT_TRUE(z.Found);
    EXPECT_EQ(z.Bytes, p.Data);
    EXPECT_FALSE(z.HasEci);
    if (!zbar) {
      ADD_FAILURE() << "zbarimg is missing (scripts/install-deps --test)";
      continue;
    }
    const auto read = ReadZbar(s.Matrix);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, p.Data);  // -Sbinary: the bytes alone, no line end
  }
}

TEST(PayloadScan, EpcLongestFitsVersion13) {
  // 331 bytes, the most a version 13-M symbol holds in byte mode; a byte
  // more is refused.
  const auto entry = [](std::size_t note) {
    return Tabbed({std::string(70, 'N'), "LC55HEMM000100010012001200023015", "999999999.99",
                   std::string(140, 'T'), "BHBLDEHHXXX", "", "GDDS", std::string(note, 'H')});
  };
  TPayload p;
  BuildEpcQr(entry(39), p);
  EXPECT_EQ(p.Message, "Die Daten haben 332 Bytes, erlaubt sind 331");
  BuildEpcQr(entry(38), p);
  ASSERT_TRUE(p.Ok) << p.Message;
  EXPECT_EQ(p.Data.size(), kEpcMaxBytes);
  TQrSymbol s;
  std::string message;
  ASSERT_TRUE(PayloadQr(p, kEpcLevel, kEpcMaxVersion, s, message)) << message;
  EXPECT_LE(s.Version, kEpcMaxVersion);  // segments of digits and capitals make it smaller
  EXPECT_EQ(ReadZxing(s.Matrix, ZXing::BarcodeFormat::QRCode).Bytes, p.Data);
}

TEST(PayloadScan, SecurPharmDataMatrixReadsBack) {
  for (const char* format : {"IFA", "GS1"}) {
    SCOPED_TRACE(format);
    TPayload p;
    BuildSecurPharm(Tabbed({"03752864", "12345ABCD", "270600", "12345ABCDEF98765", format}), p);
    ASSERT_TRUE(p.Ok) << p.Message;
    TDmSymbol s;
    PayloadDataMatrix(p, s);
    ASSERT_TRUE(s.Ok) << s.Message;
    EXPECT_EQ(s.Size->Rows, s.Size->Columns);  // square, as the IFA asks
    const TRead z = ReadZxing(s.Matrix, ZXing::BarcodeFormat::DataMatrix);
    ASSERT_TRUE(z.Found);
    if (p.Gs1) {
      EXPECT_EQ(z.Identifier, "]d2");
      EXPECT_EQ(z.Bytes, "0104150037528643172706001012345ABCD\x1D" "2112345ABCDEF98765");
    } else {
      // the envelope of format 06, as ZXing-C++ gives it back from the macro codeword
      EXPECT_EQ(z.Bytes, p.Data);
    }
  }
}

}  // namespace
