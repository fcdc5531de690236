// The package's encode() in Node against barfont-encode --json: a seeded
// table of entries for every symbology of the registry and every
// combination of the options it takes, all fields compared; and the
// refusals of both.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';

import { batchFlags, batchJson, importPackage } from './common.mjs';

const barfont = await importPackage();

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
        } else {
          assert.equal(r.barText, '', where);
          assert.equal(r.plainLine, '', where);
          // barfont-encode writes its input errors in English for the log;
          // it writes no text for an empty display, where the library says
          // why.
          if (b.kind === 'input-error' || b.kind === 'blank') assert.notEqual(r.message, '', where);
          else assert.equal(r.message, b.message, where);
        }
        assert.equal(r.newEntry, b.new_entry ?? '', where);
        assert.deepEqual(Object.keys(r).sort(),
                         ['barText', 'font', 'kind', 'message', 'newEntry', 'plainLine', 'size'], where);
        ++compared;
      });
    }
  }
  assert.ok(compared > 1000, `${compared} entries compared`);
});

test('published strings, from the library as the batch writes them', () => {
  // Code 128 B "ABC": 104 + 33 + 2*34 + 3*35 = 310, 310 % 103 = 1, the
  // check character 33 ("!")
  assert.deepEqual(barfont.encode('code128b', 'ABC'),
    { barText: '\u00A2ABC!\u00A4', font: barfont.face('code128b'), size: 44, plainLine: 'ABC',
      newEntry: '', message: '', kind: 'barcode' });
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
  assert.throws(() => barfont.encode('code39', '1', { post: true }), { message: 'post gilt nur f\u00FCr 2of5' });
  // A number would lose its leading zeros: the entry is a string.
  assert.throws(() => barfont.encode('ean', 4006381333931), TypeError);
  assert.throws(() => barfont.encode('ean', null), TypeError);
  assert.throws(() => barfont.encode(39, 'A'), TypeError);
  assert.throws(() => barfont.encode('2of5', '12', { checkdigit: true }), TypeError);
  assert.throws(() => barfont.encode('2of5', '12', { post: 1 }), TypeError);
  assert.throws(() => barfont.encode('2of5', '12', 'post'), TypeError);
  assert.throws(() => barfont.face('code39', { post: true }), RangeError);
  // Undefined options count as not given.
  assert.equal(barfont.encode('code39', 'A', { demo: undefined }).font, barfont.face('code39'));
});

test('faces(): every face a symbology names, its WOFF2 file in the package', () => {
  const faces = barfont.faces();
  const families = new Set(faces.map((f) => f.family));
  for (const f of faces) {
    assert.ok(existsSync(fileURLToPath(f.url)), f.url);
    assert.ok(f.url.endsWith('/' + f.file), f.url);
    assert.ok(f.size > 0 && f.printSizes.length > 0, f.family);
  }
  for (const { name, options } of barfont.symbologies())
    for (const combination of combinations(options))
      assert.ok(families.has(barfont.face(name, withPad(options, combination))),
                `${name} ${JSON.stringify(combination)}`);
  assert.ok(existsSync(fileURLToPath(barfont.cssUrl)));
  const manifest = join(fileURLToPath(barfont.cssUrl), '..', 'package.json');
  assert.equal(barfont.version(), JSON.parse(readFileSync(manifest, 'utf8')).version);
});
