#include "encoding/symbology.h"

namespace {

const TBarcodeFace& FacesOf(const TSymbologyRow& row, const TSymbologyOptions& options) {
  return options.Post && row.PostFaces != nullptr ? *row.PostFaces : *row.Faces;
}

}  // namespace

void Encode(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out) {
  const TSymbologyRow& row = RowOf(options.Symbology);
  const bool window = options.WindowMode && row.WindowEncode != nullptr;
  (window ? row.WindowEncode : row.Encode)(entry, options, out);
  if (out.Kind == eoBarcode) {
    const TBarcodeFace& faces = FacesOf(row, options);
    out.FontName = faces.Family(options.Demo);
    out.FontSize = faces.PointSize;
  }
  if (options.WindowMode) return;
  // Padded: the row pads, the entry is odd and gets no check digit.
  const bool padded = !row.OddEntry.empty() && entry.size() % 2 != 0 &&
                      !(options.CheckDigit && (row.Options & soCheckDigit) != 0);
  if (out.Kind != eoBarcode || !padded) return;
  if (options.KeepEntry && !options.Pad) {
    const bool clear = out.ClearString;  // as the symbology's other outcomes
    SetMessage(out, row.OddEntry);
    out.ClearString = clear;
    return;
  }
  out.EntryChanged = true;
  out.NewEntry = entry;
  out.NewEntry += '0';
}

TEncodeOutcome Encode(std::string_view entry, const TSymbologyOptions& options) {
  TEncodeOutcome out;
  Encode(entry, options, out);
  return out;
}

std::optional<TSymbology> SymbologyByName(std::string_view name) {
  for (const TSymbologyRow& row : kSymbologies)
    if (row.Name == name) return row.Symbology;
  return std::nullopt;
}

std::string_view SymbologyName(TSymbology symbology) { return RowOf(symbology).Name; }

std::string_view FaceOf(const TSymbologyOptions& options) {
  return FacesOf(RowOf(options.Symbology), options).Family(options.Demo);
}

std::string NamesTaking(TSymbologyOption option) {
  std::string names;
  for (const TSymbologyRow& row : kSymbologies) {
    if ((row.Options & option) == 0) continue;
    if (!names.empty()) names += ", ";
    names += row.Name;
  }
  return names;
}

std::string NamesTaking(TValuedOption option) {
  std::string names;
  for (const TSymbologyRow& row : kSymbologies) {
    if ((row.Valued & ValuedBit(option)) == 0) continue;
    if (!names.empty()) names += ", ";
    names += row.Name;
  }
  return names;
}

bool ReadableIsPlainLine(TSymbology symbology, const TEncodeOutcome& out) {
  return out.HasPlainLine || RowOf(symbology).Readable == nullptr;
}

std::string ReadableText(TSymbology symbology, const TEncodeOutcome& out) {
  if (ReadableIsPlainLine(symbology, out)) return out.PlainLine;
  return RowOf(symbology).Readable(out);
}
