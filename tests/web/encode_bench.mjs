// encode() of the npm package in Node, per call: the best of five runs of
// half a million calls each, per case.
//   node tests/web/encode_bench.mjs [build/web/package]
// (beside the web tests, which may name symbologies; it checks nothing)
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const dir = resolve(process.argv[2] ?? 'build/web/package');
const { encode } = await import(pathToFileURL(`${dir}/index.js`).href);
const CASES = [
  ['ean', '400638133393'],
  ['code128b', 'Barcode 12'],
  ['code128', 'Hello 1234567890'],
  ['ean128', '(01)09501101530003(17)140704(10)AB-123'],
];
const CALLS = 500000;
for (const [symbology, entry] of CASES) {
  let best = Infinity;
  for (let run = 0; run < 5; ++run) {
    const start = process.hrtime.bigint();
    let length = 0;
    for (let i = 0; i < CALLS; ++i) length += encode(symbology, entry).barText.length;
    if (length === 0) throw new Error(`${symbology}: no symbol`);
    best = Math.min(best, Number(process.hrtime.bigint() - start) / CALLS);
  }
  console.log(`${symbology.padEnd(9)} ${JSON.stringify(entry).padEnd(42)} ${best.toFixed(0)} ns`);
}
