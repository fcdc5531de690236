// The npm package as a web developer takes it: a tiny page built with each
// bundler (webpack 5, Vite 5, 6 and 8, esbuild), and a page written by a
// Node script that imports it as an ES module or requires it (Node 18 and
// the Node running the tests). Each must build or run without a warning;
// in Chromium each page sets a symbol in the face that encode() names,
// loaded from cssUrl, checks that every faces() address loads, and the
// screenshot scans with ZXing-C++ and zbar to the entry. The bundlers come
// from tests/web/bundlers/package-lock.json (scripts/install-deps --test).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createReadStream, existsSync, mkdirSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';

import { Browser } from './chromium.mjs';
import { installPackage, sameRead, scratch, zbar, zbarExpected, zxing } from './common.mjs';

const tools = new URL('./bundlers/node_modules/', import.meta.url);
if (!existsSync(new URL('webpack/', tools)))
  throw new Error(`${tools.pathname} is missing: scripts/install-deps --test installs the bundlers`);
const { load } = await import('./bundlers/load.mjs');

const ENTRY = 'Bundled 0123456789';
const CASE = { format: 'Code128', decoded: ENTRY };

// The page's script: the symbol at 2 CSS pixels a module, once its face
// has loaded; what it found in document.title and window.barfontCheck.
const PAGE_SCRIPT = `import { encode, faces, cssUrl, ready } from 'barfont';

ready.then(async (barfont) => {
  const link = document.createElement('link');
  link.rel = 'stylesheet';
  link.href = cssUrl;
  document.head.append(link);
  const r = encode('code128', ${JSON.stringify(ENTRY)});
  const info = faces().find((f) => f.family === r.font);
  const bar = document.getElementById('bar');
  bar.style.fontFamily = JSON.stringify(r.font);
  bar.style.fontSize = 2 * info.modulesPerEm + 'px';
  bar.textContent = r.barText;
  const loads = await Promise.all(faces().map((f) => fetch(f.url).then((x) => x.ok, () => false)));
  await document.fonts.load(bar.style.fontSize + ' ' + bar.style.fontFamily, r.barText);
  window.barfontCheck = { kind: r.kind, same: barfont.encode === encode,
                          facesLoad: loads.every(Boolean), faces: loads.length };
  document.title = 'shown';
});
`;
const HTML = (script) => `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>barfont</title></head>
<body style="margin:0;background:#fff"><div id="bar" style="white-space:pre;padding:20px"></div>
${script}
</body></html>
`;

// A fresh application with the package installed and the page's sources.
function app(name) {
  const dir = installPackage();
  mkdirSync(join(dir, 'src'));
  writeFileSync(join(dir, 'src', 'main.js'), PAGE_SCRIPT);
  return { dir, out: join(dir, 'dist'), name };
}

// A logger for Vite that keeps what it warns of.
function viteLogger(vite, warnings) {
  const logger = vite.createLogger('info', { allowClearScreen: false });
  logger.info = () => {};
  logger.warn = (m) => warnings.push(m);
  logger.warnOnce = (m) => warnings.push(m);
  logger.error = (m) => warnings.push(m);
  return logger;
}

async function buildVite(name) {
  const vite = await load(name);
  const a = app(name);
  writeFileSync(join(a.dir, 'index.html'), HTML('<script type="module" src="/src/main.js"></script>'));
  const warnings = [];
  await vite.build({ root: a.dir, configFile: false, logLevel: 'warn',
                     customLogger: viteLogger(vite, warnings), base: './',
                     build: { outDir: a.out } });
  return { dir: a.out, warnings };
}

const BUILDS = {
  'webpack 5': async () => {
    const { default: webpack } = await load('webpack');
    const a = app('webpack');
    const stats = await new Promise((resolve, reject) => {
      // the module carries its WebAssembly and every face inline, some
      // 250 KB today; webpack's advice begins at 244 KiB, so its limit here
      // is about twice that, to catch a package that balloons
      webpack({ mode: 'production', context: a.dir, entry: './src/main.js', target: 'web',
                output: { path: a.out, filename: 'main.js' },
                performance: { maxAssetSize: 500_000, maxEntrypointSize: 500_000 } },
              (e, s) => (e ? reject(e) : resolve(s)));
    });
    const json = stats.toJson({ all: false, warnings: true, errors: true });
    writeFileSync(join(a.out, 'index.html'), HTML('<script src="main.js"></script>'));
    return { dir: a.out, warnings: [...json.errors, ...json.warnings].map((w) => w.message ?? w) };
  },
  'Vite 5': () => buildVite('vite5'),
  'Vite 6': () => buildVite('vite6'),
  'Vite 8': () => buildVite('vite8'),
  esbuild: async () => {
    const esbuild = await load('esbuild');
    const a = app('esbuild');
    const result = await esbuild.build({ absWorkingDir: a.dir, entryPoints: ['src/main.js'],
                                         bundle: true, format: 'esm', minify: true,
                                         outfile: join(a.out, 'main.js'), logLevel: 'silent' });
    writeFileSync(join(a.out, 'index.html'), HTML('<script type="module" src="main.js"></script>'));
    return { dir: a.out, warnings: [...result.errors, ...result.warnings].map((w) => w.text) };
  },
};

// A Node script that imports (ESM) or requires (CommonJS) the package and
// writes the page with the symbol, the style sheet and the faces' check
// as the package gives them.
const NODE_WRITER = (importLine) => `${importLine}
const { writeFileSync } = require_('node:fs');
const r = encode('code128', ${JSON.stringify(ENTRY)});
const info = faces().find((f) => f.family === r.font);
const bar = r.barText.replace(/&/g, '&amp;').replace(/</g, '&lt;');
const check = \`<script>
Promise.all(\${JSON.stringify(faces().map((f) => f.url))}.map((u) => fetch(u).then((x) => x.ok, () => false)))
  .then((loads) => document.fonts.load('\${2 * info.modulesPerEm}px "\${r.font}"').then(() => {
    window.barfontCheck = { kind: '\${r.kind}', same: true, facesLoad: loads.every(Boolean), faces: loads.length };
    document.title = 'shown';
  }));
</script>\`;
ready.then(() => writeFileSync(process.argv[2], \`<!DOCTYPE html><html><head><meta charset="utf-8">
<link rel="stylesheet" href="\${cssUrl}"></head><body style="margin:0;background:#fff">
<div style="white-space:pre;padding:20px;font:\${2 * info.modulesPerEm}px '\${r.font}'">\${bar}</div>
\${check}</body></html>\`));
`;
const ESM_IMPORT = "import { encode, faces, cssUrl, ready } from 'barfont';\n" +
  "import { createRequire } from 'node:module';\nconst require_ = createRequire(import.meta.url);";
const CJS_IMPORT = "const { encode, faces, cssUrl, ready } = require('barfont');\nconst require_ = require;";

function runNode(node, kind) {
  const a = app(`node ${kind}`);
  const script = join(a.dir, kind === 'esm' ? 'write.mjs' : 'write.cjs');
  writeFileSync(script, NODE_WRITER(kind === 'esm' ? ESM_IMPORT : CJS_IMPORT));
  // CommonJS beside an application of "type": "module" needs its .cjs.
  mkdirSync(a.out);
  const run = spawnSync(node, [script, join(a.out, 'index.html')], { encoding: 'utf8' });
  assert.ifError(run.error);
  assert.equal(run.status, 0, run.stderr);
  return { dir: a.out, warnings: run.stderr.split('\n').filter((l) => l.trim() !== '') };
}

const node18 = new URL('./node18/bin/node', tools).pathname;
for (const kind of ['esm', 'cjs']) {
  BUILDS[`Node 18 ${kind === 'esm' ? 'ESM' : 'CommonJS'}`] = () => runNode(node18, kind);
  BUILDS[`Node ${process.versions.node.split('.')[0]} ${kind === 'esm' ? 'ESM' : 'CommonJS'}`] =
    () => runNode(process.execPath, kind);
}

// A static host for the built folders, each under its own path.
const MIME = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
               '.woff2': 'font/woff2', '.wasm': 'application/wasm' };
const roots = new Map();
const server = createServer((req, res) => {
  const [, key, ...rest] = decodeURIComponent(new URL(req.url, 'http://x').pathname).split('/');
  const root = roots.get(key);
  let file = root && normalize(join(root, ...rest));
  if (file && existsSync(file) && statSync(file).isDirectory()) file = join(file, 'index.html');
  if (!root || !file.startsWith(root) || !existsSync(file)) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { 'content-type': MIME[extname(file)] ?? 'application/octet-stream' });
  createReadStream(file).pipe(res);
});

const shots = process.env.BARFONT_KEEP ?? scratch('barfont-bundle-');
let browser;
let tab;
before(async () => {
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  browser = await Browser.launch();
  tab = await browser.newPage(900, 300);
});
after(async () => {
  await browser?.close();
  server.close();
});

const table = [];
after(() => {
  console.log('bundler | warnings | faces load | ZXing-C++ | zbar');
  for (const row of table) console.log(`${row.join(' | ')}`);
});

for (const [name, build] of Object.entries(BUILDS)) {
  test(name, async () => {
    const built = await build();
    const key = String(roots.size + 1);
    roots.set(key, built.dir);
    const address = name.startsWith('Node') ? pathToFileURL(join(built.dir, 'index.html')).href
      : `http://127.0.0.1:${server.address().port}/${key}/`;
    await tab.goto(address);
    await tab.waitFor("document.title === 'shown'");
    const check = await tab.evaluate('window.barfontCheck');
    const png = join(shots, `${key}.png`);
    writeFileSync(png, await tab.screenshot());
    const zx = zxing([png])[0];
    const zb = zbar(png);
    table.push([name, built.warnings.length, check.facesLoad ? `${check.faces} of ${check.faces}` : 'no',
                zx.map((s) => s.text).join(' ') || 'none', zb.map((s) => s.text).join(' ') || 'none']);
    assert.deepEqual(built.warnings, [], `${name} warns`);
    assert.equal(check.kind, 'barcode');
    assert.ok(check.same, 'ready gives the functions the module exports');
    assert.ok(check.facesLoad, 'every faces() address loads');
    assert.ok(zx.length > 0, `ZXing-C++ reads nothing in ${png}`);
    for (const s of zx) assert.ok(sameRead(s, CASE.format, CASE.decoded), `ZXing-C++ READS OTHER DATA: ${s.text}`);
    assert.deepEqual(zb, [zbarExpected(CASE.format, CASE.decoded)], 'zbar');
  });
}
