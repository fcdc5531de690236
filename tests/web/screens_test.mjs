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
import { importPackage, longestCases, pageDir, rasterise, sameRead, scratch, zbar, zbarExpected,
         zxing } from './common.mjs';

const SCREENS = [
  { name: '390x844@2', width: 390, height: 844, ratio: 2, mobile: true },
  { name: '390x844@3', width: 390, height: 844, ratio: 3, mobile: true },
  { name: '412x915@2.625', width: 412, height: 915, ratio: 2.625, mobile: true },
  { name: '1280x800@1', width: 1280, height: 800, ratio: 1, mobile: false },
  { name: '1280x800@2', width: 1280, height: 800, ratio: 2, mobile: false },
];

// Each symbology's longest entry and what a scanner reads: its block's
// (Longest or PageLongest in tests/row_cases.cpp): the windows' longest
// where they have one, the widest GS1 entry, Code 128 of 48 characters,
// the EAN and UPC symbols with their add-ons, a payment code's text, the
// payloads of several fields at their limits.
const LONGEST = longestCases();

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
  for (const { name } of barfont.symbologies())
    assert.ok(covered.has(name), `${name}: no Longest or PageLongest in tests/row_cases.cpp`);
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
