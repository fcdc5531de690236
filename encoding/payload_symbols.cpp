#include "encoding/payload_symbols.h"

#include "encoding/messages.h"

bool PayloadQr(const TPayload& payload, TQrLevel level, int maxVersion, TQrSymbol& symbol,
               std::string& message) {
  TQrOptions options;
  options.Level = level;
  options.Eci = false;
  TQrSymbol s;
  if (!EncodeQrSymbol(payload.Data, options, s) || s.Version > maxVersion) {
    message = Message(msQrVersionLimit, {std::to_string(maxVersion)});
    return false;
  }
  symbol = std::move(s);
  return true;
}

void PayloadDataMatrix(const TPayload& payload, TDmSymbol& symbol) {
  TDmRequest request;
  request.Gs1 = payload.Gs1;
  if (payload.Gs1) {
    EncodeDataMatrixData(payload.Data, request, symbol);
  } else {
    EncodeDataMatrix(payload.Data, request, symbol);
  }
}
