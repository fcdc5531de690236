// What the web tests share: the packed package unpacked as an application
// installs it, barfont-encode, and the decoders.
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

export function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run the web tests through ctest`);
  return value;
}

export const webDir = () => required('BARFONT_WEB_DIR');
export const pageDir = () => join(webDir(), 'page');

// A folder of its own, removed when the process ends.
export function scratch(prefix) {
  const dir = mkdtempSync(join(tmpdir(), prefix));
  process.on('exit', () => rmSync(dir, { recursive: true, force: true }));
  return dir;
}

// The tarball of `make web` unpacked into node_modules/barfont of a fresh
// folder, as npm installs it; returns the folder.
export function installPackage() {
  const tgz = required('BARFONT_WEB_TGZ');
  if (!existsSync(tgz)) throw new Error(`${tgz} is missing: make web builds it`);
  const app = scratch('barfont-app-');
  const target = join(app, 'node_modules', 'barfont');
  mkdirSync(target, { recursive: true });
  execFileSync('tar', ['-xzf', tgz, '-C', target, '--strip-components=1']);
  writeFileSync(join(app, 'package.json'), '{ "type": "module", "private": true }\n');
  return app;
}

// The package as an application imports it, by its name.
export async function importPackage() {
  return (await importInstalled()).barfont;
}

// The same, with the folder it is installed in.
export async function importInstalled() {
  const app = installPackage();
  const loader = join(app, 'load.mjs');
  writeFileSync(loader, "export * from 'barfont';\n");
  return { barfont: await import(pathToFileURL(loader).href), dir: join(app, 'node_modules', 'barfont') };
}

// barfont-encode --json over `entries`, one object per entry; the exit
// status with it.
export function batchJson(symbology, entries, flags = []) {
  const run = spawnSync(required('BARFONT_ENCODE'), ['-s', symbology, '--json', ...flags],
                        { input: entries.map((e) => e + '\n').join(''), encoding: 'utf8' });
  // A usage error ends it before it reads its input.
  if (run.error && !(run.error.code === 'EPIPE' && run.status !== null)) throw run.error;
  const lines = run.stdout.split('\n').filter((l) => l !== '');
  return { status: run.status, stderr: run.stderr, objects: lines.map((l) => JSON.parse(l)) };
}

export function batchFlags(options) {
  const flags = [];
  if (options.demo) flags.push('--demo');
  if (options.post) flags.push('--post');
  if (options.checkDigit) flags.push('--check-digit');
  return flags;
}

// The published examples (tests/published_examples.h) and the rows' own
// cases for the page (Page in tests/row_cases.cpp).
export function pageCases() {
  const out = execFileSync(required('BARFONT_WEB_ORACLE'), ['cases'], { encoding: 'utf8' });
  return out.split('\n').filter((l) => l !== '').map((l) => JSON.parse(l));
}

// Each row's longest entry on the page (Longest or PageLongest in
// tests/row_cases.cpp).
export function longestCases() {
  const out = execFileSync(required('BARFONT_WEB_ORACLE'), ['longest'], { encoding: 'utf8' });
  return out.split('\n').filter((l) => l !== '').map((l) => JSON.parse(l));
}

// Every symbol ZXing-C++ reads in each PNG: [{format, text}] per file.
// With `extended`, Code 39 in full ASCII.
export function zxing(files, extended = false) {
  const args = ['decode', ...(extended ? ['--code39-extended'] : []), ...files];
  const out = execFileSync(required('BARFONT_WEB_ORACLE'), args, { encoding: 'utf8' });
  return out.split('\n').filter((l) => l !== '').map((l) => {
    const read = JSON.parse(l);
    if (!read.loaded) throw new Error(`${read.file} did not load`);
    return read.symbols;
  });
}

// Every symbol zbar reads in a PNG: [{type, text}]. Interleaved 2 of 5
// is read at any length from 4 on, as the symbols here are short; UPC-E
// as itself, Codabar and the EAN-2/EAN-5 add-ons, which zbar reads as
// symbols of their own, here after their main symbol's text and a space.
export function zbar(file) {
  const run = spawnSync('zbarimg', ['--xml', '-q', '-Si25.min-length=4', '-Supce.enable',
                                    '-Scodabar.enable', '-Sean2.enable', '-Sean5.enable', file],
                        { encoding: 'utf8' });
  if (run.error) throw new Error(`zbarimg: ${run.error.message} (Debian: zbar-tools)`);
  const symbols = [];
  // A text with control characters (GS1's GS) comes as base64.
  const re = /<symbol type='([^']+)'[^>]*>[\s\S]*?<data([^>]*)>([\s\S]*?)<\/data>/g;
  // zbar 0.23 spoils the bytes beyond ASCII in that base64 (UTF-8 "ü" comes
  // as "\xFF\xFF\xBC"); its --raw text has them right, one symbol a line.
  let raw = null;
  for (let m; (m = re.exec(run.stdout));) {
    const data = [...m[3].matchAll(/<!\[CDATA\[([\s\S]*?)\]\]>/g)].map((c) => c[1]).join('');
    let text = /format='base64'/.test(m[2]) ? Buffer.from(data, 'base64').toString('latin1') : data;
    if (/[\x80-\xFF]/.test(text)) {
      raw ??= spawnSync('zbarimg', ['--raw', '-q', file], { encoding: 'utf8' }).stdout.split('\n');
      text = raw[symbols.length] ?? text;
    }
    symbols.push({ type: m[1], text });
  }
  const addOns = symbols.filter((s) => s.type === 'EAN-2' || s.type === 'EAN-5');
  const main = symbols.filter((s) => s.type !== 'EAN-2' && s.type !== 'EAN-5');
  // An add-on belongs to an EAN or UPC symbol; one that zbar finds among a
  // QR Code's modules, with no such symbol, is no reading of anything.
  if (main.length === 1 && main[0].type === 'QR-Code') return main;
  if (addOns.length === 1 && main.length === 1) main[0].text += ' ' + addOns[0].text;
  return addOns.length === 1 && main.length === 1 ? main : symbols;
}

// The registry's rows, as barfont_registry_json writes them.
export const registry = () => JSON.parse(readFileSync(required('BARFONT_REGISTRY_JSON'), 'utf8'));

// zbar's names of ZXing's formats, word for word from the rows, whose
// ZXing names ("Code-128") ZXing reads as it reports them ("Code128"),
// without case, "-" and "_"; UPC-A comes as the EAN-13 it is part of,
// with a leading 0.
const formatKey = (format) => format.toLowerCase().replace(/[-_]/g, '');
let zbarTypes;
export function zbarExpected(format, decoded) {
  if (!zbarTypes) {
    zbarTypes = {};
    for (const row of registry().symbologies)
      row.formats.forEach((f, i) => { zbarTypes[formatKey(f)] = row.zbar_types[i]; });
  }
  const type = zbarTypes[formatKey(format)];
  if (!type) throw new Error(`no row gives zbar's name of ${format}`);
  return { type, text: format === 'UPC-A' ? '0' + decoded : decoded };
}

// A UPC-A symbol read as EAN-13 is the same symbol: the EAN-13 of a
// leading 0.
export function sameRead(read, format, decoded) {
  if (read.format === format && read.text === decoded) return true;
  return format === 'UPC-A' && read.format === 'EAN-13' && read.text === '0' + decoded;
}

// The top of a PDF's first page, 8.27 x 3 inches (A4's width), as a grey
// PNG at `dpi`.
export function rasterise(pdf, png, dpi) {
  execFileSync('pdftoppm', ['-r', String(dpi), '-gray', '-png', '-f', '1', '-l', '1',
                            '-x', '0', '-y', '0', '-W', String(Math.round(8.27 * dpi)),
                            '-H', String(3 * dpi), '-singlefile', pdf, png.replace(/\.png$/, '')]);
}
