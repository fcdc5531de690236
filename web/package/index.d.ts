// Types of the barfont package.

/** Options as barfont-encode takes them (--demo, --post, --check-digit), and pad. */
export interface EncodeOptions {
  /** The demo faces; the strings stay the same. */
  demo?: boolean;
  // Each of the others only where symbologies() lists it for the symbology.
  /** The post-code faces (2 of 5). */
  post?: boolean;
  /** The check character: 2 of 5 appends it to an odd entry, Code 39 its modulo 43. */
  checkDigit?: boolean;
  /**
   * An odd entry is padded with "0" (2 of 5, Code 128 C), as barfont's
   * windows and barfont-encode pad it, and newEntry says so; without it
   * such an entry is refused.
   */
  pad?: boolean;
  // The valued options (barfont-encode --ecc, --qr-version, --eci of the
  // two-dimensional symbologies, --modulo of MSI), where symbologies()
  // lists them as valued.
  /** QR Code error correction, "L", "M" (the default), "Q" or "H". */
  ecc?: 'L' | 'M' | 'Q' | 'H';
  /** The smallest QR Code version, 1-40; larger where the data needs it. */
  qrVersion?: number;
  /** "none": UTF-8 beyond ASCII without its ECI 26, as payment codes ask. */
  eci?: '26' | 'none';
  /** MSI's check digits: modulo "10" (the default), "11", "10+10" or "11+10". */
  modulo?: '10' | '11' | '10+10' | '11+10';
  /** ITF-14's bearer bars: "top-bottom" (the default) or "frame". */
  bearers?: 'top-bottom' | 'frame';
  /** The Swiss QR-bill's Swiss cross: "swiss" (the default) or "none". */
  cross?: 'swiss' | 'none';
}

/** barfont-encode's kinds in --json. */
export type Kind = 'barcode' | 'message' | 'blank' | 'convert-error' | 'input-error';

export interface Encoded {
  /** kind "barcode": the string to set in `font` at `size` pt; else "". */
  barText: string;
  /** The face for barText ("EAN", "Code128" ...); "" where there is none. */
  font: string;
  /** The point size barfont sets the face at; 0 where there is no face. */
  size: number;
  /** The readable line beneath the symbol; "" for EAN and UPC, whose faces draw their digits. */
  plainLine: string;
  /**
   * kind "barcode": what a reader reads under the symbol, the plain line or
   * for EAN and UPC the number the face draws, check digit included; else "".
   */
  readable: string;
  /** The entry the symbol carries where it differs from the one given ("" otherwise). */
  newEntry: string;
  /** Every kind but "barcode": why there is no symbol, in German. */
  message: string;
  kind: Kind;
  /**
   * A two-dimensional symbol's modules, rows and columns, without its quiet
   * zone; [0, 0] for the others. barText then holds its rows of cells
   * joined by "\n", to be set line under line with no gap.
   */
  modules: [number, number];
}

export interface SymbologyInfo {
  /** The name encode() and barfont-encode take: "code39", "ean" ... */
  name: string;
  /** Its name for German users, as a list of symbologies shows it. */
  displayName: string;
  /** One line of German help. */
  germanHelp: string;
  /** Its line of barfont-encode --help, in English. */
  help: string;
  /** The options it takes. */
  options: Array<keyof EncodeOptions>;
  /** The valued options it takes. */
  valued: Array<keyof EncodeOptions>;
  /** A two-dimensional symbology: barText is several lines. */
  matrix: boolean;
  /** An entry of several fields: their German names, in order (encodeFields). */
  fields: string[];
}

export interface PrintSize {
  dpi: number;
  /** The smallest point size that prints safely at dpi. */
  size: number;
}

export interface FaceInfo {
  /** The font-family name, as in barfont.css and Encoded.font. */
  family: string;
  /** The WOFF2 file, relative to the package. */
  file: string;
  /** A data: address of the WOFF2 file, which loads wherever the package is bundled. */
  url: string;
  /** The point size barfont sets the face at. */
  size: number;
  /** Modules per em: a module is size / modulesPerEm points. */
  modulesPerEm: number;
  demo: boolean;
  /** A typed face, which draws a number as typed; no symbology's face. */
  typed: boolean;
  printSizes: PrintSize[];
}

/**
 * The string that barfont's face draws as the symbol of `text`.
 * Throws a TypeError for arguments of the wrong type or an unknown option,
 * a RangeError for an unknown symbology or an option it does not take;
 * an entry that gives no symbol comes back with its kind and message.
 */
export function encode(symbology: string, text: string, options?: EncodeOptions): Encoded;

/**
 * A symbology whose entry is several fields ("epcqr", "swissqr" ...), each
 * by its German name as symbologies() lists it, the others left empty.
 */
export function encodeFields(symbology: string, fields: Record<string, string>,
                             options?: EncodeOptions): Encoded;

/** The face a symbology's symbols are set in with these options. */
export function face(symbology: string, options?: EncodeOptions): string;

export function symbologies(): SymbologyInfo[];

export interface ValuedOptionInfo {
  /** Its key in EncodeOptions: "ecc", "qrVersion" ... */
  key: keyof EncodeOptions;
  /** barfont-encode's name of it: "ecc", "qr-version" ... */
  name: string;
  /** Its German label, as barfont's window shows it: "Fehlerkorrektur". */
  label: string;
  /** A list's values, as encode() takes them; empty for a number. */
  values: string[];
  /** The same values as German users see them, in the same order. */
  germanValues: string[];
  /** A number's range; 0 and 0 for a list. */
  min: number;
  max: number;
  /** The value that holds where none is given. */
  default: string;
}

/** Every option that takes a value, in the order of symbologies()' valued. */
export function valuedOptions(): ValuedOptionInfo[];

export function faces(): FaceInfo[];

/** The version of barfont's library, which is the package's. */
export function version(): string;

/** A data: address of a style sheet whose @font-face rules load every face. */
export const cssUrl: string;

/** The package's functions, as it exports them. */
export interface Barfont {
  encode: typeof encode;
  encodeFields: typeof encodeFields;
  face: typeof face;
  symbologies: typeof symbologies;
  valuedOptions: typeof valuedOptions;
  faces: typeof faces;
  version: typeof version;
  cssUrl: string;
}

/**
 * Resolved once the package is ready, which it is as soon as it is
 * imported: for code that awaits a module's start.
 */
export const ready: Promise<Barfont>;
