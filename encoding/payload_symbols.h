// The symbols of the structured payloads: the payment codes and GS1
// Digital Link in QR Code, UTF-8 bytes in byte mode without an ECI (their
// data declares its own character set); securPharm's in a square Data
// Matrix.
#pragma once

#include <string>

#include "encoding/datamatrix.h"
#include "encoding/payload_fields.h"
#include "encoding/qr.h"

// The QR Code of `payload` at `level`, version `maxVersion` at most; false
// and the refusal in `message` where it does not fit.
bool PayloadQr(const TPayload& payload, TQrLevel level, int maxVersion, TQrSymbol& symbol,
               std::string& message);

// The Data Matrix of `payload` (its macro envelope as one codeword, or GS1
// with FNC1 first).
void PayloadDataMatrix(const TPayload& payload, TDmSymbol& symbol);
