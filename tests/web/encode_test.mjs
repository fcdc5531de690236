// The package's encode() in Node against barfont-encode --json: a seeded
// table of entries for every symbology of the registry and every
// combination of the options it takes, all fields compared; and the
// refusals of both.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { test } from 'node:test';

import { batchFlags, batchJson, importInstalled, registry } from './common.mjs';

const { barfont, dir } = await importInstalled();

// mulberry32: the same entries on every run.
function random(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const POOLS = [
  '0123456789',
  'ABCDEFGHIJKLMNOPQRSTUVWXYZ',
  'abcdefghijklmnopqrstuvwxyz',
  ' -.$/+%',
  '!"#&\'()*,:;<=>?@[\\]^_`{|}~',
  'äöüßé€£µ\u00A0\u00AD\t',
];

// Entries that reach every kind: digits of each length that EAN, 2 of 5
// and Code 128 C tell apart, mixed texts, GS1 element strings, and the
// fixed cases below.
function entries(seed) {
  const next = random(seed);
  const pick = (s) => s[Math.floor(next() * s.length)];
  const list = ['', '\u0100', 'A\uD83D\uDE00B', '12345', '2222223', ' (01)09501101530003',
                '(01)09501101530003(17)140704(10)AB-123', '(00)106141412345678908', '(01)123',
                '(8030)A=B', 'Hello 1234567890', 'ABC  DEF', '120000', '"'];
  for (let length = 0; length <= 26; ++length) {
    let digits = '';
    for (let i = 0; i < length; ++i) digits += pick(POOLS[0]);
    list.push(digits);
  }
  for (let n = 0; n < 50; ++n) {
    const pools = POOLS.filter(() => next() < 0.5);
    if (pools.length === 0) pools.push(POOLS[0]);
    const alphabet = pools.join('');
    let text = '';
    for (let i = Math.floor(next() * 30); i > 0; --i) text += pick(alphabet);
    list.push(text);
  }
  return list;
}

// Every combination of the options a symbology takes that barfont-encode
// has too; it pads an odd entry as the windows do, which encode() does with
// pad.
function combinations(options) {
  let all = [{}];
  for (const key of options.filter((k) => k !== 'pad'))
    all = all.flatMap((o) => [o, { ...o, [key]: true }]);
  return all;
}
const withPad = (options, combination) =>
  options.includes('pad') ? { ...combination, pad: true } : combination;

test('encode() gives what barfont-encode --json gives, every field', () => {
  const symbologies = barfont.symbologies();
  assert.ok(symbologies.length >= 8, 'the registry lists its symbologies');
  let seed = 24;
  let compared = 0;
  for (const { name, options } of symbologies) {
    for (const combination of combinations(options)) {
      const list = entries(seed++);
      const batch = batchJson(name, list, batchFlags(combination));
      assert.equal(batch.objects.length, list.length, `${name}: one object per entry`);
      list.forEach((entry, i) => {
        const b = batch.objects[i];
        const r = barfont.encode(name, entry, withPad(options, combination));
        const where = `${name} ${JSON.stringify(combination)} ${JSON.stringify(entry)}`;
        // Without pad the entry is kept: where padding changed it, refused
        // with the reason; else the same.
        const kept = barfont.encode(name, entry, combination);
        if (r.newEntry !== '' && !combination.checkDigit) {
          assert.equal(kept.kind, 'message', where);
          assert.match(kept.message, /gerade Anzahl von Ziffern/, where);
        } else {
          assert.deepEqual(kept, r, where);
        }
        assert.equal(r.kind, b.kind, where);
        if (b.kind === 'barcode') {
          assert.equal(r.barText, b.bar_text, where);
          assert.equal(r.font, b.font, where);
          assert.equal(r.size, b.size, where);
          assert.equal(r.plainLine, b.has_plain_line ? b.plain_line : '', where);
          assert.equal(r.message, '', where);
          if (b.has_plain_line) assert.equal(r.readable, r.plainLine, where);
          else if (b.modules) assert.equal(r.readable, '', where);  // a matrix: no line
          else assert.match(r.readable, /^\d[\d ]*$/, where);
        } else {
          assert.equal(r.barText, '', where);
          assert.equal(r.plainLine, '', where);
          assert.equal(r.readable, '', where);
          // barfont-encode writes its input errors in English for the log;
          // it writes no text for an empty display, where the library says
          // why.
          if (b.kind === 'input-error' || b.kind === 'blank') assert.notEqual(r.message, '', where);
          else assert.equal(r.message, b.message, where);
        }
        assert.equal(r.newEntry, b.new_entry ?? '', where);
        assert.deepEqual(Object.keys(r).sort(),
                         ['barText', 'font', 'kind', 'message', 'modules', 'newEntry', 'plainLine',
                          'readable', 'size'], where);
        assert.deepEqual(r.modules, b.kind === 'barcode' && b.modules ? b.modules : [0, 0], where);
        ++compared;
      });
    }
  }
  assert.ok(compared > 1000, `${compared} entries compared`);
});

test('valued options as the batch command takes them', () => {
  const qr = barfont.symbologies().find((s) => s.name === 'qr');
  assert.deepEqual(qr.valued, ['ecc', 'qrVersion', 'eci']);
  assert.equal(qr.matrix, true);
  const entry = 'Gr\u00FC\u00DFe';
  for (const [options, flags] of [[{ ecc: 'H', qrVersion: 2 }, ['--ecc', 'H', '--qr-version', '2']],
                                  [{ eci: 'none', demo: true }, ['--eci', 'none', '--demo']]]) {
    const r = barfont.encode('qr', entry, options);
    const b = batchJson('qr', [entry], flags).objects[0];
    assert.equal(r.barText, b.bar_text);
    assert.equal(r.font, b.font);
    assert.deepEqual(r.modules, b.modules);
  }
  // the Swiss guidelines' bill with a creditor reference, with the cross
  // (the default) and without
  const bill = 'CH5800791123000889012\tRobert Schneider AG\tRue du Lac\t1268\t2501\tBiel\tCH' +
               '\t199.95\tCHF\t\t\t\t\t\t\tRF18539007547034';
  const crossed = batchJson('swissqr', [bill]).objects[0].bar_text;
  const bare = batchJson('swissqr', [bill], ['--cross', 'none']).objects[0].bar_text;
  assert.notEqual(crossed, bare);
  assert.equal(barfont.encode('swissqr', bill).barText, crossed);
  assert.equal(barfont.encode('swissqr', bill, { cross: 'swiss' }).barText, crossed);
  assert.equal(barfont.encode('swissqr', bill, { cross: 'none' }).barText, bare);
  assert.throws(() => barfont.encode('qr', entry, { ecc: 'X' }), /ecc nimmt L, M, Q oder H/);
  assert.throws(() => barfont.encode('code39', 'A', { ecc: 'H' }), /ecc gilt nur/);
});

test('published strings, from the library as the batch writes them', () => {
  // Code 128 B "ABC": 104 + 33 + 2*34 + 3*35 = 310, 310 % 103 = 1, the
  // check character 33 ("!")
  assert.deepEqual(barfont.encode('code128b', 'ABC'),
    { barText: '\u00A2ABC!\u00A4', font: barfont.face('code128b'), size: 44, plainLine: 'ABC',
      readable: 'ABC', newEntry: '', message: '', kind: 'barcode', modules: [0, 0] });
  // EAN-13 4006381333931: the face draws the digits; the readable text is
  // the number with its check digit.
  assert.equal(barfont.encode('ean', '400638133393').readable, '4006381333931');
  // An odd Code 128 C entry is padded where asked, and says so.
  assert.equal(barfont.encode('code128c', '123', { pad: true }).newEntry, '1230');
  assert.equal(barfont.encode('code128c', '123').kind, 'message');
  assert.equal(barfont.encode('2of5', '2222223', { checkDigit: true }).newEntry, '22222237');
  // The faces as face() names them (the library's, held to the table of
  // faces by its own tests): the demo option picks the demo twin, post the
  // post-code face.
  const demoOf = (family) => barfont.faces().find((f) => f.family === family)?.demo;
  assert.equal(barfont.encode('ean', '400638133393').font, barfont.face('ean'));
  assert.equal(demoOf(barfont.face('ean')), false);
  assert.equal(barfont.encode('ean', '400638133393', { demo: true }).font,
               barfont.face('ean', { demo: true }));
  assert.equal(demoOf(barfont.face('ean', { demo: true })), true);
  assert.equal(barfont.encode('2of5', '1234', { post: true }).font,
               barfont.face('2of5', { post: true }));
  assert.notEqual(barfont.face('2of5', { post: true }), barfont.face('2of5'));
  assert.equal(barfont.encode('code39', '').message, 'Bitte um Eingabe !!');
  // The whole message: a NUL or a control it names is shown as its picture.
  assert.equal(barfont.encode('2of5', '1\u00003', { checkDigit: true }).message,
               "'\u2400' ist kein g\u00FCltiger Integerwert.");
  assert.equal(barfont.encode('ean128', '(\u00001').message, 'Nach "(\u24001" fehlt ")"');
  // A lone surrogate is refused by name, never replaced: the symbol would
  // carry other data.
  const lone = (n, code) =>
    `Das ${n}. Zeichen (U+${code}) ist eine einzelne Surrogat-H\u00E4lfte, kein Unicode-Zeichen`;
  for (const [entry, n, code] of [['A\uD800B', 2, 'D800'], ['\uD800', 1, 'D800'],
                                  ['A\uDC00', 2, 'DC00'], ['\u00E9\uDFFF', 2, 'DFFF']]) {
    const r = barfont.encode('code128', entry);
    assert.deepEqual([r.kind, r.message], ['input-error', lone(n, code)], entry);
  }
  // A pair is one character, which the fonts' code page lacks.
  assert.equal(barfont.encode('code128', '\uD83D\uDE00').kind, 'input-error');
});

test('refusals: wrong arguments throw, as barfont-encode stops with status 2', () => {
  const cases = [
    // [symbology, options, what encode throws, barfont-encode's arguments]
    ['nope', {}, RangeError, ['-s', 'nope']],
    ['CODE39', {}, RangeError, ['-s', 'CODE39']],
    ['code39', { post: true }, RangeError, ['-s', 'code39', '--post']],
    ['ean', { checkDigit: true }, RangeError, ['-s', 'ean', '--check-digit']],
    ['code128b', { pad: true }, RangeError, ['-s', 'code128b', '--pad']],
  ];
  for (const [symbology, options, error, args] of cases) {
    assert.throws(() => barfont.encode(symbology, '1', options), error, symbology);
    const batch = batchJson(args[1], ['1'], args.slice(2));
    assert.equal(batch.status, 2, args.join(' '));
  }
  assert.throws(() => barfont.encode('nope', '1'), { message: 'Unbekannte Symbologie \u201Enope\u201C' });
  assert.throws(() => barfont.encode('code39', '1', { post: true }), { message: 'post gilt nur f\u00FCr 2of5, leitcode, identcode' });
  // A number would lose its leading zeros: the entry is a string.
  assert.throws(() => barfont.encode('ean', 4006381333931), TypeError);
  assert.throws(() => barfont.encode('ean', null), TypeError);
  assert.throws(() => barfont.encode(39, 'A'), TypeError);
  assert.throws(() => barfont.encode('2of5', '12', { checkdigit: true }), TypeError);
  assert.throws(() => barfont.encode('2of5', '12', { post: 1 }), TypeError);
  assert.throws(() => barfont.encode('2of5', '12', 'post'), TypeError);
  // An unknown option's name quoted as the library quotes an entry: a
  // control character by its picture or code point, a long name cut after
  // 24 characters.
  for (const [key, quoted] of [
    ['a\tb\u001B\u0000', 'a\u2409b\u241B\u2400'],
    ['x\u007F\u0085', 'x\u2421<U+0085>'],
    ['o'.repeat(30), 'o'.repeat(24) + '\u2026'],
  ]) {
    assert.throws(() => barfont.encode('2of5', '12', { [key]: true }), (e) => {
      assert.ok(e instanceof TypeError);
      assert.ok(e.message.startsWith('barfont: unbekannte Option \u201E' + quoted + '\u201C ('),
                e.message);
      return true;
    });
  }
  assert.throws(() => barfont.face('code39', { post: true }), RangeError);
  // Undefined options count as not given.
  assert.equal(barfont.encode('code39', 'A', { demo: undefined }).font, barfont.face('code39'));
});

test('faces(): every face of the style sheet, each address giving its WOFF2 file', async () => {
  const faces = barfont.faces();
  const families = new Set(faces.map((f) => f.family));
  // The style sheet beside the files lists the same faces, in the same
  // order, the typed ones among them.
  const css = readFileSync(join(dir, 'barfont.css'), 'utf8');
  const rules = [...css.matchAll(/font-family: "([^"]+)"; src: url\("([^"]+)"\)/g)];
  assert.deepEqual(faces.map((f) => [f.family, f.file]), rules.map((m) => [m[1], m[2]]));
  assert.ok(faces.some((f) => f.typed) && faces.some((f) => f.demo));
  for (const f of faces) {
    const bytes = Buffer.from(await (await fetch(f.url)).arrayBuffer());
    assert.ok(bytes.equals(readFileSync(join(dir, f.file))), f.family);
    assert.ok(f.size > 0 && f.modulesPerEm > 0 && f.printSizes.length > 0, f.family);
  }
  for (const { name, options } of barfont.symbologies())
    for (const combination of combinations(options))
      assert.ok(families.has(barfont.face(name, withPad(options, combination))),
                `${name} ${JSON.stringify(combination)}`);
  // The style sheet of cssUrl: every face, by its data.
  const sheet = decodeURIComponent(barfont.cssUrl.slice(barfont.cssUrl.indexOf(',') + 1));
  assert.deepEqual([...sheet.matchAll(/font-family: "([^"]+)"; src: url\(([^)]+)\)/g)]
    .map((m) => [m[1], m[2]]), faces.map((f) => [f.family, f.url]));
  // One version: the library's, the manifest's and the README's.
  const manifest = JSON.parse(readFileSync(join(dir, 'package.json'), 'utf8'));
  assert.equal(barfont.version(), manifest.version);
  const readme = readFileSync(join(dir, 'README.md'), 'utf8');
  assert.ok(readme.includes(barfont.version()));
  for (const s of barfont.symbologies()) {
    assert.ok(readme.includes(`| \`${s.name}\` | ${s.displayName} |`), s.name);
    assert.ok(manifest.description.includes(s.displayName), s.name);
    assert.ok(manifest.keywords.includes(s.name), s.name);
  }
  assert.equal(await barfont.ready.then((b) => b.encode), barfont.encode);
});

test('a name with a NUL is refused as the C interface refuses it, not cut', () => {
  for (const name of ['ean\u0000garbage', 'code39\u0000', '\u0000ean']) {
    assert.throws(() => barfont.encode(name, '400638133393'),
                  { name: 'RangeError', message: 'Der Name der Symbologie enth\u00E4lt ein NUL-Zeichen' },
                  JSON.stringify(name));
    assert.throws(() => barfont.face(name), RangeError, JSON.stringify(name));
  }
  // A NUL in the entry is a character like any other.
  assert.equal(barfont.encode('code128b', 'A\u0000B').kind, 'message');
  assert.equal(barfont.encode('ean', '400638133393').kind, 'barcode');
});

test('an entry too large for the module leaves it as it was: the next call works', () => {
  // The module's memory ends at 2 GiB. An entry of 230 million characters
  // takes 690 MB of entry buffer (3 bytes a UTF-16 unit); one of 500
  // million asks for 1.5 GB more beside it, more than is left. In a
  // process of its own, for the memory's sake.
  const script = `
    const barfont = await import(${JSON.stringify(pathToFileURL(join(dir, 'index.js')).href)});
    const out = [];
    const tryEncode = (n) => {
      try { return barfont.encode('ean', 'x'.repeat(n)).kind; } catch (e) { return e.name + ': ' + e.message; }
    };
    out.push(tryEncode(230e6));
    out.push(tryEncode(500e6));
    out.push(barfont.encode('ean', '400638133393').barText);
    out.push(barfont.encode('code39', 'ABC').kind);
    out.push(tryEncode(230e6));
    console.log(JSON.stringify(out));`;
  const run = spawnSync(process.execPath, ['--max-old-space-size=4096', '--input-type=module', '-e', script],
                        { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  const [first, refused, ean, code39, again] = JSON.parse(run.stdout);
  assert.equal(first, 'blank');
  assert.equal(refused, 'RangeError: barfont: kein Speicher f\u00FCr eine Eingabe von 500000000 Zeichen');
  assert.equal(ean, barfont.encode('ean', '400638133393').barText);
  assert.equal(code39, 'barcode');
  assert.equal(again, 'blank');
});

test('encodeFields() joins the fields by their German names, as one entry of tabs', () => {
  const epc = barfont.symbologies().find((s) => s.name === 'epcqr');
  assert.deepEqual(epc.fields.slice(0, 3), ['Empf\u00E4nger', 'IBAN', 'Betrag']);
  const byFields = barfont.encodeFields('epcqr', {
    'Empf\u00E4nger': 'Red Cross of Belgium', IBAN: 'BE72000000001616', Betrag: '1',
    Verwendungszweck: 'Urgency fund', BIC: 'BPOTBEB1'
  });
  const entry = 'Red Cross of Belgium\tBE72000000001616\t1\tUrgency fund\tBPOTBEB1';
  assert.equal(byFields.kind, 'barcode');
  assert.equal(byFields.barText, barfont.encode('epcqr', entry).barText);
  assert.equal(barfont.encodeFields('epcqr', { 'Empf\u00E4nger': 'A', IBAN: 'BE73000000001616' }).message,
               'IBAN: Pr\u00FCfziffer falsch');
  assert.throws(() => barfont.encodeFields('epcqr', { Kontonummer: '1' }), TypeError);
  assert.throws(() => barfont.encodeFields('epcqr', { IBAN: 'BE72\t1' }), RangeError);
  assert.throws(() => barfont.encodeFields('qr', { Text: '1' }), RangeError);
});

test('valuedOptions(): the keys and values encode() takes, under their German labels', () => {
  const options = barfont.valuedOptions();
  const taken = new Set(barfont.symbologies().flatMap((s) => s.valued));
  assert.deepEqual(new Set(options.map((o) => o.key)), taken);
  const samples = Object.fromEntries(registry().symbologies.map((s) => [s.name, s.sample]));
  for (const o of options) {
    const row = barfont.symbologies().find((s) => s.valued.includes(o.key));
    const values = o.values.length > 0 ? o.values : [o.min, o.max];
    assert.equal(o.germanValues.length, o.values.length, o.key);
    assert.ok(!o.label.includes('&'), o.label);
    for (const value of [...values, o.default])
      barfont.encode(row.name, samples[row.name], { [o.key]: value });  // throws for a value it refuses
  }
  assert.deepEqual(options.find((o) => o.key === 'cross'),
                   { key: 'cross', name: 'cross', label: 'Schweizerkreuz', values: ['swiss', 'none'],
                     germanValues: ['mit', 'ohne'], min: 0, max: 0, default: 'swiss' });
  assert.equal(options.find((o) => o.key === 'qrVersion').label, 'Mindestversion');
});
