// barfont for Node and browsers: the strings that barfont's barcode fonts
// draw as symbols, computed by barfont's own encoders compiled to
// WebAssembly.
//
//   import { encode, symbologies } from 'barfont';
//   const r = encode(symbologies()[0].name, 'ABC');
//   // r.barText in the face r.font at r.size pt, with barfont.css loaded
// .js, not .mjs: static hosts serve it as JavaScript without a MIME entry
// of their own (the package's "type" makes it a module).
import createBarfont from './barfont_wasm.js';

const wasmUrl = new URL('./barfont.wasm', import.meta.url);

// Node reads the file; a browser (or Deno, or a bundler's asset URL)
// fetches it.
async function wasmBinary() {
  if (wasmUrl.protocol === 'file:' && typeof process === 'object' && process.versions?.node) {
    const { readFile } = await import('node:fs/promises');
    return readFile(wasmUrl);
  }
  const response = await fetch(wasmUrl);
  if (!response.ok) throw new Error(`barfont: ${wasmUrl} not loaded (${response.status})`);
  return new Uint8Array(await response.arrayBuffer());
}

const api = (await createBarfont({ wasmBinary: await wasmBinary() })).makeBarfont();

export const { encode, face, symbologies, version } = api;

// The faces, each with the address of its WOFF2 file.
export function faces() {
  return api.faces().map((f) => ({ ...f, url: new URL(f.file, import.meta.url).href }));
}

// The address of barfont.css, whose @font-face rules load every face.
export const cssUrl = new URL('./barfont.css', import.meta.url).href;
