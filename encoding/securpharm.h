// The Data Matrix of a German prescription pack (securPharm): product code,
// batch, expiry and serial number, in the IFA's format (the PPN with data
// identifiers in the ISO/IEC 15434 envelope, format 06) or in GS1's (the
// NTIN from the PZN with AIs 01, 17, 10 and 21).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "encoding/payload_fields.h"

inline constexpr std::string_view kSecurPharmFields =
    "PZN; Charge; Verfall; Seriennummer; Format";
enum TSecurPharmField : unsigned char { spPzn, spBatch, spExpiry, spSerial, spFormat };
static_assert(FieldCount(kSecurPharmFields) == spFormat + 1);

// Batch and serial number: 1 to 20 characters each.
inline constexpr std::size_t kPackFieldMax = 20;

// The PPN of a PZN8: "11" (the IFA's Product Registration Agency code),
// the PZN, and two check digits: the characters' codes weighed 2, 3, 4 ...
// from the left, the sum modulo 97.
int PpnCheck(std::string_view body);
// The NTIN: "04150" and the PZN8, then GS1's modulo-10 check digit.
std::string NtinOfPzn(std::string_view pzn8);

// The IFA form: "[)>" RS "06" GS "9N" PPN GS "1T" batch GS "D" expiry GS
// "S" serial RS EOT. The GS1 form (Format "GS1"): 01 NTIN 17 expiry
// 10 batch FNC1 21 serial, Gs1 set.
void BuildSecurPharm(std::string_view entry, TPayload& out);
