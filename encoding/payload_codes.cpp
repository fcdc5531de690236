#include "encoding/payload_codes.h"

#include "encoding/epc_qr.h"
#include "encoding/gs1_digital_link.h"
#include "encoding/matrix_text.h"
#include "encoding/option_values.h"
#include "encoding/payload_symbols.h"
#include "encoding/securpharm.h"
#include "encoding/swiss_qr.h"

namespace {

// A payload's QR Code at the level and largest version its code fixes,
// with `overlay`'s marks where one is given.
void QrRow(std::string_view entry, void (*build)(std::string_view, TPayload&), TQrLevel level,
           int maxVersion, TEncodeOutcome& out,
           void (*overlay)(int version, TMatrix&, TMatrixMarks&) = nullptr) {
  out.Reset();
  if (entry.empty()) return SetBlank(out);
  TPayload p;
  build(entry, p);
  if (!p.Ok) return SetMessage(out, p.Message);
  TQrSymbol s;
  std::string message;
  if (!PayloadQr(p, level, maxVersion, s, message)) return SetMessage(out, message);
  TMatrixMarks marks;
  if (overlay != nullptr) overlay(s.Version, s.Matrix, marks);
  SetMatrixOutcome(s.Matrix, kQrQuietZone, out, marks);
}

}  // namespace

void EncodeEpcQr(std::string_view entry, const TSymbologyOptions&, TEncodeOutcome& out) {
  QrRow(entry, BuildEpcQr, kEpcLevel, kEpcMaxVersion, out);
}

void EncodeSwissQr(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out) {
  const bool cross = ValueText(options.Values, voCross) == "swiss";
  QrRow(entry, BuildSwissQr, kSwissLevel, kSwissMaxVersion, out, cross ? SwissCross : nullptr);
}

void EncodeGs1DigitalLink(std::string_view entry, const TSymbologyOptions& options,
                          TEncodeOutcome& out) {
  QrRow(entry, BuildGs1DigitalLink, static_cast<TQrLevel>(ValueOf(options.Values, voEcc)),
        kQrMaxVersion, out);
}

void EncodeSecurPharm(std::string_view entry, const TSymbologyOptions&, TEncodeOutcome& out) {
  out.Reset();
  if (entry.empty()) return SetBlank(out);
  TPayload p;
  BuildSecurPharm(entry, p);
  if (!p.Ok) return SetMessage(out, p.Message);
  TDmSymbol s;
  PayloadDataMatrix(p, s);
  if (!s.Ok) return SetMessage(out, s.Message);
  SetMatrixOutcome(s.Matrix, kDmQuietZone, out);
}
