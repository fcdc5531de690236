// The rows of the structured payloads (EPC-QR-Code, securPharm, GS1 Digital
// Link, Swiss QR-bill): each builds its payload from the tab-separated
// fields of a UTF-8 entry and gives the symbol in the matrix faces.
#pragma once

#include <string_view>

#include "encoding/options.h"
#include "encoding/outcome.h"

void EncodeEpcQr(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);
void EncodeSecurPharm(std::string_view entry, const TSymbologyOptions& options,
                      TEncodeOutcome& out);
void EncodeGs1DigitalLink(std::string_view entry, const TSymbologyOptions& options,
                          TEncodeOutcome& out);
void EncodeSwissQr(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);
