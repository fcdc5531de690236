// The package's style sheet in a plain HTML page, as a web label page uses
// it: each barcode string from encode() written into the markup with the
// default white-space, which folds runs of spaces, in the face and size
// that encode() names; printed to PDF by headless Chromium, rasterised at
// 300 dpi and read by ZXing-C++ and zbar to exactly the entry's data.
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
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
