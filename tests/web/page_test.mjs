// The page in headless Chromium, opened from file:// with the query that
// presets it: for every published example and each row's Page cases
// (tests/row_cases.cpp; every symbology of the registry has one), the
// screenshot and the print, rasterised at 300 dpi, read back by ZXing-C++
// and zbar to the entry's data. Then typing into the
// entry, as a keyboard does, changes the symbol.
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';

import { Browser } from './chromium.mjs';
import { importPackage, pageDir, pageCases, rasterise, registry, sameRead, scratch, zbar,
         zbarExpected, zxing } from './common.mjs';

const QUERY = { demo: 'demo', post: 'post', checkDigit: 'check-digit' };

const page = pathToFileURL(join(pageDir(), 'index.html')).href;
const dir = process.env.BARFONT_KEEP ?? scratch('barfont-page-');
let browser;
let tab;

before(async () => {
  browser = await Browser.launch();
  await browser.send('Browser.grantPermissions',
                     { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
  tab = await browser.newPage(1280, 800);
});
after(async () => { await browser?.close(); });

function query(c) {
  const params = new URLSearchParams({ s: c.symbology, d: c.entry });
  for (const [key, on] of Object.entries(c.options)) if (on) params.set(QUERY[key], '1');
  return '?' + params;
}

// What the page shows once its face has loaded.
async function shown() {
  await tab.waitFor("document.getElementById('preview').dataset.shown");
  return tab.evaluate(`({
    shown: document.getElementById('preview').dataset.shown,
    kind: document.getElementById('preview').dataset.kind,
    font: document.getElementById('bar').style.fontFamily,
    bar: document.getElementById('bar').textContent,
    plain: document.getElementById('plain').textContent,
    message: document.getElementById('message').textContent,
    href: location.href })`);
}

// Every read of ZXing and zbar is the expected data; at least one each.
function assertReads(file, c, what) {
  const zx = zxing([file], c.extended)[0];
  assert.ok(zx.length > 0, `${what}: ZXing-C++ reads nothing in ${file}`);
  for (const s of zx)
    assert.ok(sameRead(s, c.format, c.decoded),
              `${what}: ZXing-C++ READS OTHER DATA: ${s.format} ${JSON.stringify(s.text)}, ` +
              `not ${c.format} ${JSON.stringify(c.decoded)}`);
  if (c.zbarReads === false) return;
  const zb = zbar(file);
  const expected = zbarExpected(c.format, c.zbarText ?? c.decoded);
  assert.ok(zb.length > 0, `${what}: zbar reads nothing in ${file}`);
  for (const s of zb) assert.deepEqual(s, expected, `${what}: zbar READS OTHER DATA`);
}

test('every symbology of the registry has a case', async () => {
  const barfont = await importPackage();
  const covered = new Set(pageCases().map((c) => c.symbology));
  for (const { name } of barfont.symbologies())
    assert.ok(covered.has(name), `${name}: no published example, no Page case in tests/row_cases.cpp`);
});

test('the page from file:// with a query: screen and print scan to the entry', async (t) => {
  const cases = pageCases();
  let n = 0;
  for (const c of cases) {
    await t.test(`${c.symbology} ${JSON.stringify(c.options)} ${c.entry}`, async (st) => {
      const name = String(++n);
      await tab.goto(page + query(c));
      const s = await shownFor(c.entry);
      assert.equal(s.kind, 'barcode', s.message);
      // MSI and the 4-state codes: neither decoder reads them (their bars
      // are held against zint's in zint_oracle_test)
      if (c.format === 'None') return st.skip('no decoder reads ' + c.symbology);
      const png = join(dir, `${name}-screen.png`);
      // ZXing-C++ finds no Data Matrix among the whole page's text boxes,
      // only in the preview, as the screens test reads it too
      const clip = c.format === 'DataMatrix' ? await tab.evaluate(`(() => {
        const r = document.getElementById('preview').getBoundingClientRect();
        return { x: 0, y: r.top + scrollY, width: innerWidth, height: r.height };
      })()`) : undefined;
      writeFileSync(png, await tab.screenshot(clip));
      assertReads(png, c, 'screen');
      const pdf = join(dir, `${name}.pdf`);
      writeFileSync(pdf, await tab.pdf());
      const printed = join(dir, `${name}-print.png`);
      rasterise(pdf, printed, 300);
      assertReads(printed, c, 'print at 300 dpi');
    });
  }
});

// What the page shows once it has shown `entry` in its face.
async function shownFor(entry) {
  await tab.waitFor(`document.getElementById('preview').dataset.entry === ${JSON.stringify(entry)}`);
  return shown();
}

test('a symbology of several fields: an input for each, the entry their tab-joined text', async () => {
  await tab.goto(page + '?s=gs1dl&d=' + encodeURIComponent('(01)09520123456788'));
  await shownFor('(01)09520123456788');
  assert.equal(await tab.evaluate("document.querySelectorAll('#fields input').length"), 2);
  await tab.evaluate("document.querySelectorAll('#fields input')[1].focus()");
  await tab.type('https://example.com');
  const s = await shownFor('(01)09520123456788\thttps://example.com');
  assert.equal(s.kind, 'barcode');
  const png = join(dir, 'fields.png');
  writeFileSync(png, await tab.screenshot());
  assertReads(png, { format: 'QRCode', decoded: 'https://example.com/01/09520123456788' }, 'fields');
  await tab.goto(page + '?s=qr&d=x');
  await shownFor('x');
  assert.equal(await tab.evaluate("document.getElementById('fields').hidden"), true);
});

test('typing into the entry changes the symbol and the link', async () => {
  await tab.goto(page + '?s=code128b&d=');
  let s = await shownFor('');
  assert.equal(s.kind, 'message');
  await tab.evaluate("document.getElementById('entry').focus()");
  await tab.type('AB-12');
  s = await shownFor('AB-12');
  assert.equal(s.plain, 'AB-12');
  const png = join(dir, 'typed.png');
  writeFileSync(png, await tab.screenshot());
  assertReads(png, { format: 'Code128', decoded: 'AB-12' }, 'typed');
  await tab.press('Backspace', 'Backspace', 8);
  await tab.type('3');
  s = await shownFor('AB-13');
  writeFileSync(png, await tab.screenshot());
  assertReads(png, { format: 'Code128', decoded: 'AB-13' }, 'typed again');
  assert.match(s.href, /[?&]d=AB-13(&|$)/);
  assert.equal(await tab.evaluate("new URL(document.getElementById('link').href).search"),
               '?s=code128b&d=AB-13');
  // A letter in Code 128 C: the German message instead of a symbol.
  await tab.evaluate(`(() => { const s = document.getElementById('symbology');
    s.value = 'code128c'; s.dispatchEvent(new Event('change')); })()`);
  await tab.waitFor(`document.getElementById('preview').dataset.kind === 'message'`);
  s = await shown();
  assert.equal(s.message, 'Bitte beim Code 128 C nur Zahlen von 0 - 9 eingeben');
  assert.equal(s.bar, '');
});

test('"String kopieren" copies the bare string as encode() gives it', async () => {
  const barfont = await importPackage();
  await tab.goto(page + '?s=code128b&d=' + encodeURIComponent('AB  '));
  await shownFor('AB  ');
  await tab.evaluate("document.getElementById('copy').click()");
  await tab.waitFor("document.getElementById('copied').textContent");
  const copied = await tab.evaluate('navigator.clipboard.readText()');
  // Code 128 B "AB  ": 104 + 33 + 2*34 + 3*0 + 4*0 = 205, 205 % 103 = 102,
  // the check character code 173; the spaces as U+F020, 173 as U+F0AD
  assert.equal(copied, '\u00A2AB\uF020\uF020\uF0AD\u00A4');
  assert.equal(copied, barfont.encode('code128b', 'AB  ').barText);
});

test('the select: German names, the ids as values', async () => {
  const barfont = await importPackage();
  await tab.goto(page + '?s=ean&d=400638133393');
  const options = await tab.evaluate(`[...document.getElementById('symbology').options]
    .map((o) => [o.value, o.textContent])`);
  assert.deepEqual(options, barfont.symbologies().map((s) => [s.name, s.displayName]));
  // the names are the registry's German ones, not the ids
  assert.ok(options.some(([id, text]) => id === 'code128' && text === 'Code 128 automatisch'));
});

test('the print sizes: the face\'s own and each resolution\'s, "," for the decimal point', async () => {
  const barfont = await importPackage();
  await tab.goto(page + '?s=ean&d=400638133393');
  await shownFor('400638133393');
  const labels = await tab.evaluate(`[...document.getElementById('print-size').options]
    .map((o) => o.textContent)`);
  const face = barfont.faces().find((f) => f.family === barfont.encode('ean', '400638133393').font);
  const points = (label) => Number(label.match(/([\d,]+) pt$/)[1].replace(',', '.'));
  assert.match(labels[0], /^Schriftgröße des Programms: \d+(,\d+)? pt$/);
  assert.equal(points(labels[0]), face.size);
  assert.equal(labels.length, face.printSizes.length + 1);
  face.printSizes.forEach((p, i) => {
    assert.match(labels[i + 1], new RegExp(`^${p.dpi} dpi: ab \\d+,\\d\\d pt$`));
    assert.equal(points(labels[i + 1]), p.size);
  });
});

test('an unknown symbology in the address: a message, the address kept', async () => {
  const address = page + '?s=qrcode&d=ABC';
  await tab.goto(address);
  const s = await shownFor('ABC');
  assert.equal(s.href, address);
  assert.equal(await tab.evaluate("document.getElementById('address-note').textContent"),
               'Die Adresse nennt einen unbekannten Barcode \u201Eqrcode\u201C; gezeigt wird Code 39.');
  assert.equal(s.kind, 'barcode');
  // Once the user changes something, the address follows again.
  await tab.evaluate("document.getElementById('entry').focus()");
  await tab.press('End', 'End', 35);
  await tab.type('D');
  const t = await shownFor('ABCD');
  assert.match(t.href, /\?s=code39&d=ABCD$/);
  assert.equal(await tab.evaluate("document.getElementById('address-note').textContent"), '');
});

test('the live region tells the readable text and "kopiert", never the barcode string', async () => {
  await tab.goto(page + '?s=code128b&d=');
  await shownFor('');
  const live = () => tab.evaluate(`[...document.querySelectorAll('[aria-live]')]
    .map((e) => [e.id, e.textContent])`);
  await tab.evaluate("document.getElementById('entry').focus()");
  await tab.type('AB-12');
  await shownFor('AB-12');
  const bar = await tab.evaluate("document.getElementById('bar').textContent");
  // Code 128 B "AB-12": its start and stop characters make it unlike the entry
  assert.notEqual(bar, 'AB-12');
  let regions = await live();
  assert.deepEqual(regions, [['announce', 'AB-12'], ['copied', '']]);
  await tab.goto(page + '?s=ean&d=400638133393');
  await shownFor('400638133393');
  await tab.evaluate("document.getElementById('copy').click()");
  await tab.waitFor("document.getElementById('copied').textContent");
  regions = await live();
  assert.deepEqual(regions, [['announce', '4006381333931'], ['copied', 'kopiert']]);
});

test('"Formatiert kopieren": the string in its face and size as HTML, and as text', async () => {
  const barfont = await importPackage();
  await tab.goto(page + '?s=code128b&d=' + encodeURIComponent('A<B&C'));
  await shownFor('A<B&C');
  await tab.evaluate("document.getElementById('copy-rich').click()");
  await tab.waitFor("document.getElementById('copied').textContent");
  const copied = await tab.evaluate(`navigator.clipboard.read().then(async (items) => {
    const out = {};
    for (const type of items[0].types) out[type] = await (await items[0].getType(type)).text();
    return out;
  })`);
  const r = barfont.encode('code128b', 'A<B&C');
  assert.equal(copied['text/plain'], r.barText + '\nA<B&C');
  // The HTML parsed back: the string in the face at its size, the readable
  // line in Arial 10 pt.
  const parsed = await tab.evaluate(`(() => {
    const doc = new DOMParser().parseFromString(${JSON.stringify(copied['text/html'])}, 'text/html');
    const family = (p) => p.style.fontFamily.replace(/^"(.*)"$/, '$1');
    return [...doc.querySelectorAll('p')]
      .map((p) => [p.textContent, family(p), p.style.fontSize, p.style.whiteSpace]);
  })()`);
  assert.deepEqual(parsed, [[r.barText, r.font, `${r.size}pt`, 'pre'],
                            ['A<B&C', 'Arial', '10pt', 'pre']]);
});

test('a valued option: under its German label, its values by their German names', async () => {
  const barfont = await importPackage();
  const sample = registry().symbologies.find((s) => s.name === 'swissqr').sample;
  await tab.goto(page + '?s=swissqr&d=' + encodeURIComponent(sample));
  await shownFor(sample);
  const offered = () => tab.evaluate(`[...document.querySelectorAll('#valued label')]
    .filter((l) => !l.hidden)
    .map((l) => [l.firstChild.data.trim(), [...l.querySelectorAll('option')].map((o) => o.textContent)])`);
  assert.deepEqual(await offered(), [['Schweizerkreuz :', ['mit', 'ohne']]]);
  await tab.evaluate(`(() => { const c = document.getElementById('valued-cross');
    c.value = 'none'; c.dispatchEvent(new Event('input')); })()`);
  await tab.waitFor("new URL(document.getElementById('link').href).searchParams.get('cross') === 'none'");
  const s = await shown();
  assert.equal(s.bar, barfont.encode('swissqr', sample, { cross: 'none' }).barText);
  assert.notEqual(s.bar, barfont.encode('swissqr', sample).barText);
  // the address presets it: a QR Code at level H, the other options at
  // their defaults and out of the link
  await tab.goto(page + '?s=qr&d=x&ecc=H');
  const qr = await shownFor('x');
  assert.deepEqual(await offered(), [['Fehlerkorrektur :', ['L', 'M', 'Q', 'H']], ['Mindestversion :', []],
                                     ['ECI :', ['26', 'ohne']]]);
  assert.equal(qr.bar, barfont.encode('qr', 'x', { ecc: 'H' }).barText);
  assert.equal(await tab.evaluate("new URL(document.getElementById('link').href).search"),
               '?s=qr&d=x&ecc=H');
});
