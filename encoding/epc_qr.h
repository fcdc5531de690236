// The EPC-QR-Code: a SEPA credit transfer for banking apps to read, the
// European Payments Council's guidelines EPC069-12, versions 001 and 002,
// character set 1 (UTF-8); in a QR Code at level M, version 13 at most.
#pragma once

#include <cstddef>
#include <string_view>

#include "encoding/payload_fields.h"
#include "encoding/qr.h"

// The fields of an entry, in this order (Windows-1252).
inline constexpr std::string_view kEpcQrFields =
    "Empf\xE4nger; IBAN; Betrag; Verwendungszweck; BIC; Referenz; Zweckcode; Hinweis; Version";
enum TEpcQrField : unsigned char {
  epName, epIban, epAmount, epText, epBic, epReference, epPurpose, epNote, epVersion,
};
static_assert(FieldCount(kEpcQrFields) == epVersion + 1);

// EPC069-12, section 3.4: the data elements' limits.
inline constexpr std::size_t kEpcNameMax = 70;
inline constexpr std::size_t kEpcIbanMax = 34;
inline constexpr std::size_t kEpcTextMax = 140;
inline constexpr std::size_t kEpcNoteMax = 70;
inline constexpr std::size_t kEpcMaxBytes = 331;  // all of it, version 13-M in byte mode
inline constexpr int kEpcMaxVersion = 13;
inline constexpr TQrLevel kEpcLevel = TQrLevel::M;

// The payload of a tab-separated entry: its lines "BCD", version, "1",
// "SCT", BIC, name, IBAN, "EUR" and amount, purpose, reference, text,
// note, joined by LF, the trailing empty ones left out.
void BuildEpcQr(std::string_view entry, TPayload& out);
