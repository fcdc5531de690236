// barfont for Node and browsers: the strings that barfont's barcode fonts
// draw as symbols, computed by barfont's own encoders compiled to
// WebAssembly.
//
//   import { encode, symbologies } from 'barfont';
//   const r = encode(symbologies()[0].name, 'ABC');
//   // r.barText in the face r.font at r.size pt, with cssUrl loaded
//
// The module carries its WebAssembly and compiles it as it loads, so it
// is ready once imported: no top-level await, no file for a bundler to
// find. index.cjs is the same for require.
// .js, not .mjs: static hosts serve it as JavaScript without a MIME entry
// of their own (the package's "type" makes it a module).
import createBarfont from './barfont_wasm.js';

const instance = {};
createBarfont(instance);
const api = instance.makeBarfont();

export const { encode, encodeFields, face, symbologies, valuedOptions, faces, version, cssUrl } = api;

// For code that awaits a module's start: the package itself, resolved.
export const ready = Promise.resolve(api);
