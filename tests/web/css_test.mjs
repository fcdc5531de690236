// The package's style sheet in a plain HTML page, as a web label page uses
// it: each barcode string from encode() written into the markup with the
// default white-space, which folds runs of spaces, in the face and size
// that encode() names; printed to PDF by headless Chromium, rasterised at
// 300 dpi and read by ZXing-C++ and zbar to exactly the entry's data.
// Then the package as a browser loads it, an ES module from a static host
// (a server of Node's own on the loopback address), without a bundler.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';

import { Browser } from './chromium.mjs';
import { installPackage, rasterise, sameRead, scratch, zbar, zbarExpected, zxing } from './common.mjs';

// Strings whose spaces (Code 128 value 0, Code 39's space) and guards (")
// a markup page drops or folds unless they leave barfont as their twins;
// what the scanner must read is the data as typed.
const CASES = [
  { symbology: 'code128c', entry: '120000', format: 'Code128', decoded: '120000' },
  { symbology: 'code128c', entry: '99000000', format: 'Code128', decoded: '99000000' },
  { symbology: 'code128b', entry: 'AB  ', format: 'Code128', decoded: 'AB  ' },
  { symbology: 'code128b', entry: '  A', format: 'Code128', decoded: '  A' },
  { symbology: 'code39', entry: 'A  B', format: 'Code39', decoded: 'A  B' },
  { symbology: 'ean', entry: '9638507', format: 'EAN-8', decoded: '96385074' },
  { symbology: 'ean', entry: '03600029145', format: 'UPC-A', decoded: '036000291452' },
  { symbology: '2of5', entry: '12345', options: { pad: true }, format: 'ITF', decoded: '123450' },
  { symbology: 'ean128', entry: '(01)09501101530003', format: 'Code128',
    decoded: '0109501101530003' },
];

const app = installPackage();
const barfont = await import(pathToFileURL(join(app, 'node_modules', 'barfont', 'index.js')).href);
// The typed EAN face as the package's style sheet names it (by its file).
const typedFace = readFileSync(join(app, 'node_modules', 'barfont', 'barfont.css'), 'utf8')
  .match(/font-family: "([^"]+)"; src: url\("fonts\/EANTyped\.woff2"\)/)[1];
const dir = scratch('barfont-css-');
let browser;
let tab;

before(async () => {
  browser = await Browser.launch();
  tab = await browser.newPage(1000, 400);
});
after(async () => { await browser?.close(); });

const html = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
  .replace(/"/g, '&quot;');

test('barfont.css in a plain page: the printed symbols scan to the data', async (t) => {
  let n = 0;
  for (const c of CASES) {
    await t.test(`${c.symbology} ${JSON.stringify(c.entry)}`, async () => {
      const r = barfont.encode(c.symbology, c.entry, c.options);
      assert.equal(r.kind, 'barcode', r.message);
      const name = String(++n);
      const file = join(app, `${name}.html`);
      writeFileSync(file, `<!DOCTYPE html>
<html><head><meta charset="utf-8">
<link rel="stylesheet" href="node_modules/barfont/barfont.css">
<style>body { margin: 0 } .label { padding: 10mm; }</style></head>
<body><div class="label"><span id="bar" style="font-family: &quot;${html(r.font)}&quot;; font-size: ${r.size}pt">${html(r.barText)}</span></div></body></html>
`);
      await tab.goto(pathToFileURL(file).href);
      await tab.evaluate('document.fonts.ready.then(() => true)');
      assert.equal(await tab.evaluate("getComputedStyle(document.getElementById('bar')).whiteSpace"), 'normal');
      assert.equal(await tab.evaluate(`document.fonts.check('${r.size}pt "${r.font}"')`), true, r.font);
      const pdf = join(dir, `${name}.pdf`);
      writeFileSync(pdf, await tab.pdf());
      const png = join(dir, `${name}.png`);
      rasterise(pdf, png, 300);
      const zx = zxing([png])[0];
      assert.ok(zx.length > 0, `ZXing-C++ reads nothing in ${png}`);
      for (const s of zx)
        assert.ok(sameRead(s, c.format, c.decoded),
                  `ZXing-C++ READS OTHER DATA: ${s.format} ${JSON.stringify(s.text)}`);
      const zb = zbar(png);
      assert.ok(zb.length > 0, `zbar reads nothing in ${png}`);
      for (const s of zb) assert.deepEqual(s, zbarExpected(c.format, c.decoded), 'zbar READS OTHER DATA');
    });
  }
});

// The folder `root` over HTTP on 127.0.0.1, as a static host serves it.
async function serve(root) {
  const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
                  '.css': 'text/css', '.wasm': 'application/wasm', '.woff2': 'font/woff2' };
  const server = createServer((request, response) => {
    const path = normalize(join(root, decodeURIComponent(new URL(request.url, 'http://x').pathname)));
    try {
      if (!path.startsWith(root + sep)) throw new Error('outside');
      const body = readFileSync(path);
      response.writeHead(200, { 'Content-Type': types[extname(path)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return server;
}

test('the package as an ES module in the browser: the same strings, the symbols scan', async () => {
  const server = await serve(app);
  try {
    const cases = [CASES[2], CASES[6], CASES[8]];
    writeFileSync(join(app, 'module.html'), `<!DOCTYPE html>
<html><head><meta charset="utf-8">
<link rel="stylesheet" href="node_modules/barfont/barfont.css">
<style>body { margin: 0 } .label { padding: 10mm; }</style>
<script type="module">
import { encode } from './node_modules/barfont/index.js';
const c = JSON.parse(decodeURIComponent(location.hash.slice(1)));
const r = encode(c.symbology, c.entry, c.options);
const bar = document.getElementById('bar');
bar.style.fontFamily = '"' + r.font + '"';
bar.style.fontSize = r.size + 'pt';
bar.textContent = r.barText;
await document.fonts.load(bar.style.fontSize + ' ' + bar.style.fontFamily, r.barText);
window.encoded = r;
</script></head>
<body><div class="label"><span id="bar"></span></div></body></html>
`);
    const base = `http://127.0.0.1:${server.address().port}/module.html`;
    let n = 0;
    for (const c of cases) {
      await tab.goto(`${base}?${n + 1}#${encodeURIComponent(JSON.stringify(c))}`);
      const r = await tab.waitFor('window.encoded');
      assert.deepEqual(r, barfont.encode(c.symbology, c.entry, c.options), c.entry);
      const pdf = join(dir, `module-${++n}.pdf`);
      writeFileSync(pdf, await tab.pdf());
      const png = join(dir, `module-${n}.png`);
      rasterise(pdf, png, 300);
      const zx = zxing([png])[0];
      assert.ok(zx.length > 0 && zx.every((s) => sameRead(s, c.format, c.decoded)),
                `ZXing-C++: ${JSON.stringify(zx)}`);
      assert.deepEqual(zbar(png), [zbarExpected(c.format, c.decoded)]);
    }
  } finally {
    server.close();
  }
});

test('the typed EAN face as WOFF2 keeps its rules: the digits as typed scan', async () => {
  // 400638133393 + check digit 1 (3*(0+6+8+3+3+3) + (4+0+3+1+3+9) = 89)
  const file = join(app, 'typed.html');
  writeFileSync(file, `<!DOCTYPE html>
<html><head><meta charset="utf-8">
<link rel="stylesheet" href="node_modules/barfont/barfont.css">
<style>body { margin: 0 } .label { padding: 10mm; font: 34pt "${typedFace}"; }</style></head>
<body><div class="label">400638133393</div></body></html>
`);
  await tab.goto(pathToFileURL(file).href);
  await tab.evaluate('document.fonts.ready.then(() => true)');
  assert.equal(await tab.evaluate(`document.fonts.check('34pt "${typedFace}"')`), true);
  const pdf = join(dir, 'typed.pdf');
  writeFileSync(pdf, await tab.pdf());
  const png = join(dir, 'typed.png');
  rasterise(pdf, png, 300);
  const zx = zxing([png])[0];
  assert.ok(zx.length > 0 && zx.every((s) => sameRead(s, 'EAN-13', '4006381333931')),
            `ZXing-C++: ${JSON.stringify(zx)}`);
  assert.deepEqual(zbar(png), [{ type: 'EAN-13', text: '4006381333931' }]);
});
