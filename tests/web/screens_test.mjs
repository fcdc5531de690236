// The page on the screens it is seen on: phones of 390 CSS pixels at
// device pixel ratios 2 and 3, 412 at 2.625, a desktop of 1280 at 1 and 2.
// Every symbology's longest entry either shows whole, at a whole number of
// device pixels a module, and scans with ZXing-C++ and zbar, or shows the
// German "too wide" message and no part of a symbol. The page fits again
// when the window or its ratio changes, and a plain
// `chromium --headless --print-to-pdf` prints the symbol.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';

import { Browser, chromiumPath } from './chromium.mjs';
import { importPackage, pageDir, rasterise, sameRead, scratch, zbar, zbarExpected, zxing } from './common.mjs';

const SCREENS = [
  { name: '390x844@2', width: 390, height: 844, ratio: 2, mobile: true },
  { name: '390x844@3', width: 390, height: 844, ratio: 3, mobile: true },
  { name: '412x915@2.625', width: 412, height: 915, ratio: 2.625, mobile: true },
  { name: '1280x800@1', width: 1280, height: 800, ratio: 1, mobile: false },
  { name: '1280x800@2', width: 1280, height: 800, ratio: 2, mobile: false },
];

const QR_LONG = 'BCD 002 1 SCT BFSWDE33BER Stadtwerke Musterstadt GmbH & Co. KG ' +
  'DE02120300000000202051 EUR1234.56 Rechnung 2027-000123 Kundennummer 4711 ' +
  'Zahlbar bis 31.01.2027 \u00c4nderungen vorbehalten - Gr\u00fc\u00dfe aus K\u00f6ln ' +
  'https://example.com/rechnung/2027-000123?kunde=4711&betrag=1234.56';

// The EPC-QR-Code with every field at its limit, 331 bytes in all.
const EPC_LONG = ['N'.repeat(70), 'LC55HEMM000100010012001200023015', '999999999.99', 'T'.repeat(140),
  'BHBLDEHHXXX', '', 'GDDS', 'H'.repeat(38)];
const EPC_PAYLOAD = ['BCD', '002', '1', 'SCT', 'BHBLDEHHXXX', 'N'.repeat(70),
  'LC55HEMM000100010012001200023015', 'EUR999999999.99', 'GDDS', '', 'T'.repeat(140), 'H'.repeat(38)].join('\n');
const SWISS_SAMPLE = ['CH4431999123000889012', 'Robert Schneider AG', 'Rue du Lac', '1268', '2501', 'Biel',
  'CH', '1949.75', 'CHF', 'Pia-Maria Rutschmann-Schnyder', 'Grosse Marktgasse', '28', '9400', 'Rorschach',
  'CH', '210000000003139471430009017', 'Order dated 18.06.2020',
  '//S1/10/10201409/11/200701/20/140.000-53/30/102673831/31/200615/32/7.7/33/7.7:139.40/40/0:30',
  'Name AV1: UV;UltraPay005;12345', 'Name AV2: XY;XYService;54321'];
const SWISS_PAYLOAD = ['SPC', '0200', '1', 'CH4431999123000889012', 'S', 'Robert Schneider AG', 'Rue du Lac',
  '1268', '2501', 'Biel', 'CH', '', '', '', '', '', '', '', '1949.75', 'CHF', 'S',
  'Pia-Maria Rutschmann-Schnyder', 'Grosse Marktgasse', '28', '9400', 'Rorschach', 'CH', 'QRR',
  '210000000003139471430009017', 'Order dated 18.06.2020', 'EPD',
  '//S1/10/10201409/11/200701/20/140.000-53/30/102673831/31/200615/32/7.7/33/7.7:139.40/40/0:30',
  'Name AV1: UV;UltraPay005;12345', 'Name AV2: XY;XYService;54321'].join('\n');

// Each symbology's longest entry (the windows' longest where they have
// one, the widest GS1 entry, Code 128 of 48 characters, the EAN and UPC
// symbols with their add-ons) and what a scanner reads: published numbers
// with their check digits, else the entry itself.
const LONGEST = [
  { symbology: 'code39', entry: 'ABCDEFGHIJKLMNOPQR', format: 'Code39', decoded: 'ABCDEFGHIJKLMNOPQR' },
  // padded with 0 to an even count
  { symbology: '2of5', entry: '1234567890123456789012345', format: 'ITF',
    decoded: '12345678901234567890123450' },
  { symbology: 'code128a', entry: 'CODE 128 A: 25 CHARACTERS', format: 'Code128',
    decoded: 'CODE 128 A: 25 CHARACTERS' },
  { symbology: 'code128b', entry: 'Barcode 128 B, 25 Zeichen', format: 'Code128',
    decoded: 'Barcode 128 B, 25 Zeichen' },
  { symbology: 'code128c', entry: '98765432109876543210987654321098765432109876543210',
    format: 'Code128', decoded: '98765432109876543210987654321098765432109876543210' },
  { symbology: 'ean128', entry: '(240)ABCDEFGHIJKLMNOPQRSTUVWXYZABCD(21)ABCDEFGHIJKL',
    format: 'Code128', decoded: '240ABCDEFGHIJKLMNOPQRSTUVWXYZABCD\x1D21ABCDEFGHIJKL' },
  { symbology: 'ean', entry: '400638133393 12345', format: 'EAN-13', decoded: '4006381333931 12345' },
  { symbology: 'code128', entry: 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuv',
    format: 'Code128', decoded: 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuv' },
  { symbology: 'upca', entry: '036000291452 12', format: 'UPC-A', decoded: '036000291452 12' },
  { symbology: 'upce', entry: '01234565', format: 'UPC-E', decoded: '01234565' },
  { symbology: 'isbn', entry: '978-3-16-148410-0 51299', format: 'EAN-13',
    decoded: '9783161484100 51299' },
  { symbology: 'codabar', entry: 'A1234567890-$:/.+1234567890B', format: 'Codabar',
    decoded: 'A1234567890-$:/.+1234567890B' },
  // ZXing-C++ in full ASCII reads the entry, zbar the pairs
  { symbology: 'code39ext', entry: 'Code 39 Full ASCII', format: 'Code39', extended: true,
    decoded: 'Code 39 Full ASCII', zbarText: 'C+O+D+E 39 F+U+L+L ASCII' },
  { symbology: 'leitcode', entry: '2134807501640', format: 'ITF', decoded: '21348075016401' },
  { symbology: 'identcode', entry: '21802580906', format: 'ITF', decoded: '218025809066' },
  { symbology: 'pzn', entry: '1234567', format: 'Code39', decoded: '-12345678' },
  { symbology: 'itf14', entry: '1540014128876', format: 'ITF', decoded: '15400141288763' },
  { symbology: 'code93', entry: 'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-. $', format: 'Code93',
    decoded: 'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-. $' },
  { symbology: 'code93ext', entry: 'Code 93 Full ASCII with forty characters', format: 'Code93',
    decoded: 'Code 93 Full ASCII with forty characters' },
  // no decoder reads MSI and the 4-state codes: neither may read anything
  { symbology: 'msi', entry: '123456789012345678901234567890', format: null },
  { symbology: 'rm4scc', entry: 'SN34RD1ASN34RD1ASN34', format: null },
  { symbology: 'kix', entry: '1231FZ13XHS1231FZ1', format: null },
  { symbology: 'imb', entry: '01234567094987654321 01234567891', format: null },
  // the two-dimensional symbols: a payment code's text on one line, a GS1
  // label's element strings
  { symbology: 'qr', entry: QR_LONG, format: 'QRCode', decoded: QR_LONG },
  { symbology: 'gs1qr', entry: '(01)09501101530003(17)251231(10)ABC123(21)XYZ98765(8200)https://example.com/p',
    format: 'QRCode', decoded: '010950110153000317251231' + '10ABC123\x1D21XYZ98765\x1D8200https://example.com/p' },
  // the payloads of several fields: the EPC-QR-Code at its 331 bytes, the
  // IFA's pack code (zbar reads no Data Matrix), a GS1 Digital Link, the
  // Swiss guidelines' sample bill
  { symbology: 'epcqr', entry: EPC_LONG.join('\t'), format: 'QRCode', decoded: EPC_PAYLOAD },
  { symbology: 'securpharm', entry: '03752864\t' + 'B'.repeat(20) + '\t270600\t' + 's'.repeat(20),
    format: 'DataMatrix', zbarReads: false,
    decoded: '[)>\x1E06\x1D9N110375286414\x1D1T' + 'B'.repeat(20) + '\x1DD270600\x1DS' + 's'.repeat(20) + '\x1E\x04' },
  { symbology: 'gs1dl', entry: '(01)09520123456788(10)ABC/1(21)12345(17)180426',
    format: 'QRCode', decoded: 'https://id.gs1.org/01/09520123456788/10/ABC%2F1/21/12345?17=180426' },
  { symbology: 'swissqr', entry: SWISS_SAMPLE.join('\t'), format: 'QRCode', decoded: SWISS_PAYLOAD },
  { symbology: 'datamatrix', entry: QR_LONG, format: 'DataMatrix', zbarReads: false, decoded: QR_LONG },
  { symbology: 'gs1datamatrix', entry: '(01)09501101530003(17)251231(10)ABC123(21)XYZ98765(8200)https://example.com/p',
    format: 'DataMatrix', zbarReads: false, decoded: '010950110153000317251231' + '10ABC123\x1D21XYZ98765\x1D8200https://example.com/p' },
];

const page = pathToFileURL(join(pageDir(), 'index.html')).href;
const dir = process.env.BARFONT_KEEP ?? scratch('barfont-screens-');
let browser;
let tab;

before(async () => {
  browser = await Browser.launch();
  tab = await browser.newPage(1280, 800);
});
after(async () => { await browser?.close(); });

const query = (c) => '?' + new URLSearchParams({ s: c.symbology, d: c.entry });

// What the page shows: the preview's place, the module in device pixels
// (0: too wide), the message, whether the symbol is drawn at all, and
// whether its top left corner stands on the device grid.
function state() {
  return tab.evaluate(`(() => {
    const bar = document.getElementById('bar');
    const preview = document.getElementById('preview').getBoundingClientRect();
    const symbol = document.getElementById('symbol');
    const left = bar.getBoundingClientRect().left * devicePixelRatio;
    const top = bar.getBoundingClientRect().top * devicePixelRatio;
    return {
      entry: document.getElementById('preview').dataset.entry,
      kind: document.getElementById('preview').dataset.kind,
      pixels: Number(bar.dataset.pixels),
      tooWide: document.getElementById('too-wide').textContent,
      drawn: getComputedStyle(symbol).display !== 'none' && bar.getBoundingClientRect().width > 0,
      // within the layout's 1/64 CSS pixel
      onGrid: [left, top].every((at) => Math.abs(at - Math.round(at)) <= devicePixelRatio / 64 + 1e-3),
      fits: bar.getBoundingClientRect().right <= preview.right + 0.01,
      clip: { x: 0, y: preview.top + scrollY, width: innerWidth, height: preview.height },
    };
  })()`);
}

function reads(png, c) {
  const zx = zxing([png], c.extended)[0];
  const zb = c.zbarReads === false ? [] : zbar(png);
  return {
    zxing: zx.length === 0 ? 'none' : zx.every((s) => sameRead(s, c.format, c.decoded)) ? 'right' : 'OTHER DATA',
    zbar: zb.length === 0 ? 'none'
      : zb.every((s) => JSON.stringify(s) === JSON.stringify(zbarExpected(c.format, c.zbarText ?? c.decoded)))
        ? 'right' : 'OTHER DATA',
    raw: { zx, zb },
  };
}

test('every symbology of the registry has its longest entry here', async () => {
  const barfont = await importPackage();
  const covered = new Set(LONGEST.map((c) => c.symbology));
  for (const { name } of barfont.symbologies()) assert.ok(covered.has(name), name);
});

test('every longest entry on every screen: whole and scanning, or the message', async (t) => {
  const table = [];
  for (const screen of SCREENS) {
    await tab.resize(screen.width, screen.height, screen.ratio, screen.mobile);
    for (const c of LONGEST) {
      await t.test(`${screen.name} ${c.symbology}`, async () => {
        await tab.goto(page + query(c));
        const s = await state();
        assert.equal(s.entry, c.entry);
        assert.equal(s.kind, 'barcode');
        const png = join(dir, `${screen.name}-${c.symbology}.png`);
        writeFileSync(png, await tab.screenshot(s.clip));
        const r = reads(png, c);
        table.push(`${screen.name} | ${c.symbology} | ${s.pixels || 'too wide'} | ${r.zxing} | ${r.zbar}`);
        assert.notEqual(r.zxing, 'OTHER DATA', `ZXing-C++ READS OTHER DATA: ${JSON.stringify(r.raw.zx)}`);
        assert.notEqual(r.zbar, 'OTHER DATA', `zbar READS OTHER DATA: ${JSON.stringify(r.raw.zb)}`);
        if (s.pixels === 0) {
          assert.match(s.tooWide, /^Dieser Barcode ist zu breit für die Anzeige \(\d+ Module, hier ist Platz für \d+\)\. Gedruckt in \d+,\d\d pt ist er \d+,\d mm breit\.$/);
          assert.equal(s.drawn, false, 'no part of a symbol');
          assert.equal(r.zxing, 'none');
          assert.equal(r.zbar, 'none');
        } else {
          assert.equal(s.tooWide, '');
          assert.ok(s.drawn && s.fits, 'the whole symbol in the preview');
          assert.ok(s.onGrid, 'its top left corner on the device grid');
          assert.ok(s.pixels >= Math.max(2, Math.ceil(screen.ratio * 0.25 * 96 / 25.4)),
                    `${s.pixels} device pixels a module`);
          assert.equal(r.zxing, c.format ? 'right' : 'none', png);
          assert.equal(r.zbar, c.format && c.zbarReads !== false ? 'right' : 'none', png);
        }
      });
    }
  }
  console.log('screen | symbology | device pixels a module | ZXing-C++ | zbar');
  for (const row of table) console.log(row);
});

test('a change of width or of device pixel ratio fits the symbol again', async () => {
  const c = LONGEST.find((l) => l.symbology === 'code128b');
  await tab.resize(1280, 800, 2);
  await tab.goto(page + query(c));
  const wide = await state();
  await tab.resize(390, 844, 3, true);
  // A frame, in which the browser evaluates its media queries again.
  await tab.screenshot();
  await tab.waitFor(`Number(document.getElementById('bar').dataset.pixels) !== ${wide.pixels}`);
  const phone = await state();
  assert.ok(phone.pixels >= 3 && phone.onGrid && phone.fits, JSON.stringify(phone));
  // The same width at another ratio, as a move to another screen.
  await tab.resize(390, 844, 2, true);
  await tab.screenshot();
  await tab.waitFor(`Number(document.getElementById('bar').dataset.pixels) !== ${phone.pixels}`);
  const other = await state();
  assert.ok(other.pixels >= 2 && other.onGrid && other.fits, JSON.stringify(other));
  const png = join(dir, 'refit.png');
  writeFileSync(png, await tab.screenshot(other.clip));
  const r = reads(png, c);
  assert.deepEqual([r.zxing, r.zbar], ['right', 'right'], JSON.stringify(r.raw));
});

test('chromium --headless --print-to-pdf prints the symbol', () => {
  const profile = mkdtempSync(join(tmpdir(), 'barfont-print-'));
  try {
    const pdf = join(dir, 'plain-print.pdf');
    const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                  '--disable-component-update', '--disable-sync', '--disable-quic',
                  `--user-data-dir=${profile}`, `--print-to-pdf=${pdf}`, '--no-pdf-header-footer',
                  page + '?s=ean&d=400638133393'];
    if (process.getuid?.() === 0) args.unshift('--no-sandbox');
    const run = spawnSync(chromiumPath(), args, { encoding: 'utf8', timeout: 60000 });
    assert.ifError(run.error);
    const png = join(dir, 'plain-print.png');
    rasterise(pdf, png, 300);
    const r = reads(png, { format: 'EAN-13', decoded: '4006381333931' });
    assert.deepEqual([r.zxing, r.zbar], ['right', 'right'], JSON.stringify(r.raw));
  } finally {
    rmSync(profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
  }
});
