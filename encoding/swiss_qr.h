// The Swiss QR-bill's QR Code (SIX, Swiss Implementation Guidelines for the
// QR-bill, version 2.3): structured addresses (type S) only; level M,
// version 25 at most.
#pragma once

#include <cstddef>
#include <string_view>

#include "encoding/matrix.h"
#include "encoding/matrix_text.h"
#include "encoding/payload_fields.h"
#include "encoding/qr.h"

inline constexpr std::string_view kSwissQrFields =
    "Konto; Empf\xE4nger; Strasse; Hausnummer; PLZ; Ort; Land; Betrag; W\xE4hrung; Zahler; "
    "ZahlerStrasse; ZahlerHausnummer; ZahlerPLZ; ZahlerOrt; ZahlerLand; Referenz; Mitteilung; "
    "Rechnungsinfo; Verfahren1; Verfahren2";
enum TSwissQrField : unsigned char {
  sqAccount,
  sqName, sqStreet, sqNumber, sqPostCode, sqTown, sqCountry,  // the creditor
  sqAmount, sqCurrency,
  sqDebtor, sqDebtorStreet, sqDebtorNumber, sqDebtorPostCode, sqDebtorTown, sqDebtorCountry,
  sqReference, sqMessage, sqBilling, sqAlternative1, sqAlternative2,
};
static_assert(FieldCount(kSwissQrFields) == sqAlternative2 + 1);

// The guidelines' limits (section 4.3.3), in characters.
inline constexpr std::size_t kSwissNameMax = 70;
inline constexpr std::size_t kSwissStreetMax = 70;
inline constexpr std::size_t kSwissNumberMax = 16;
inline constexpr std::size_t kSwissPostCodeMax = 16;
inline constexpr std::size_t kSwissTownMax = 35;
inline constexpr std::size_t kSwissInfoMax = 140;  // message and billing information together
inline constexpr std::size_t kSwissAlternativeMax = 100;
inline constexpr std::size_t kSwissMaxChars = 997;
inline constexpr int kSwissMaxVersion = 25;
inline constexpr TQrLevel kSwissLevel = TQrLevel::M;

// Whether the guidelines' character set holds `u`: Basic Latin and the
// Latin-1 Supplement without their controls, Latin Extended-A, Ș ș Ț ț
// and €.
bool InSwissSet(char32_t u);

// A QR-IBAN: a CH or LI IBAN whose institution number (its 5th to 9th
// characters) is 30000 to 31999.
bool IsQrIban(std::string_view iban);

// The payload, its lines joined by LF: SPC, 0200, 1; the account; the
// creditor (S, name, street, number, post code, town, country); seven
// empty lines for the ultimate creditor; amount and currency; the debtor
// (seven lines, empty where none is given); the reference type (QRR with
// a QR-IBAN, SCOR for an RF reference, NON) and the reference; the
// message; EPD; the billing information and the alternative procedures,
// where given.
void BuildSwissQr(std::string_view entry, TPayload& out);

// The Swiss cross over a QR Code of `version` (at most kSwissMaxVersion)
// with its quiet zone of kQrQuietZone modules: every module that the 7 mm
// square of the 46 mm symbol touches made light in `matrix` (the level M
// restores them, as it restores those under a printed cross), and in
// `marks` the matrix faces' pieces of the cross, which draw the black
// square with the white cross over them at the style guide's size
// (fonts/matrix_face.py).
void SwissCross(int version, TMatrix& matrix, TMatrixMarks& marks);
