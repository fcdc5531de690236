// A small program on the package, as its README shows it: the types must
// accept it, and reject the misuses at the end.
import { encode, faces, face, symbologies, version, cssUrl, ready } from 'barfont';
import type { Encoded, EncodeOptions, FaceInfo, Kind } from 'barfont';

const options: EncodeOptions = { demo: false, checkDigit: true };
const r: Encoded = encode('2of5', '1234567', options);
const kind: Kind = r.kind;
if (kind === 'barcode') {
  const line: string = r.barText + r.plainLine;
  const points: number = r.size;
  console.log(line, points, r.font, r.newEntry);
} else {
  console.log(r.message);
}
const first: FaceInfo | undefined = faces().find((f) => f.family === face('ean'));
console.log(first?.url, first?.printSizes[0].dpi, symbologies().map((s) => s.name + s.options.join()));
console.log(version().split('.'), new URL(cssUrl).protocol, symbologies()[0].displayName);
ready.then((barfont) => console.log(barfont.encode('ean', '400638133393').readable));

// @ts-expect-error the entry is a string, never a number
encode('ean', 400638133393);
// @ts-expect-error an option's name as the package spells it
encode('2of5', '12', { 'check-digit': true });
// @ts-expect-error options are booleans
encode('2of5', '12', { post: 1 });
// @ts-expect-error no such kind
const wrong: Kind = 'usage-error';
console.log(wrong);
