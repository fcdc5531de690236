// Completes the npm package in PACKAGE from the module it holds: its
// version (the library's), and the README and package.json from their
// templates in TEMPLATES, with every symbology of the registry; the
// declarations also for require (index.d.cts).
//
//   node make_package.mjs TEMPLATES PACKAGE
import { copyFileSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [templates, dir] = process.argv.slice(2);
const barfont = await import(pathToFileURL(join(dir, 'index.js')).href);
const rows = barfont.symbologies();
const version = barfont.version();

const cell = (text) => text.replace(/\|/g, '\\|');
const table = [
  '| name | symbology | what it takes | options |',
  '|---|---|---|---|',
  ...rows.map((s) => `| \`${s.name}\` | ${cell(s.displayName)} | ${cell(s.help)} | ` +
                     `${s.options.map((o) => `\`${o}\``).join(', ')} |`),
].join('\n');
const fill = (file, values) => {
  let text = readFileSync(join(templates, file), 'utf8');
  for (const [key, value] of Object.entries(values)) text = text.split(`@${key}@`).join(value);
  if (/@[A-Z]+@/.test(text)) throw new Error(`${file}: ${text.match(/@[A-Z]+@/)[0]} not filled`);
  return text;
};

writeFileSync(join(dir, 'README.md'), fill('README.md.in', { VERSION: version, SYMBOLOGIES: table }));
const keywords = ['barcode', 'font', ...rows.map((s) => s.name)];
writeFileSync(join(dir, 'package.json'), fill('package.json.in', {
  VERSION: version,
  SYMBOLOGIES: rows.map((s) => s.displayName).join(', ').replace(/"/g, '\\"'),
  KEYWORDS: JSON.stringify(keywords),
}));
JSON.parse(readFileSync(join(dir, 'package.json'), 'utf8'));
copyFileSync(join(dir, 'index.d.ts'), join(dir, 'index.d.cts'));
