// The package's TypeScript declarations, checked by tsc --noEmit over a
// small program that imports the installed package by its name.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';

import { installPackage } from './common.mjs';

// In an ES module project and in a CommonJS one, where the "require"
// condition gives index.d.cts.
for (const type of ['module', 'commonjs']) {
  test(`tsc --noEmit accepts the example and its expected errors (${type})`, () => {
    const app = installPackage();
    writeFileSync(join(app, 'package.json'), JSON.stringify({ type, private: true }));
    copyFileSync(fileURLToPath(new URL('./example.ts', import.meta.url)), join(app, 'example.ts'));
    writeFileSync(join(app, 'tsconfig.json'), JSON.stringify({
      compilerOptions: {
        target: 'es2022', module: 'nodenext', moduleResolution: 'nodenext', strict: true,
        noEmit: true, lib: ['es2022', 'dom'], types: [], traceResolution: true,
      },
      files: ['example.ts'],
    }));
    const run = spawnSync('tsc', ['--noEmit', '-p', app], { encoding: 'utf8' });
    assert.ifError(run.error); // Debian: node-typescript
    const declarations = type === 'module' ? 'index.d.ts' : 'index.d.cts';
    assert.match(run.stdout, new RegExp(`'barfont' was successfully resolved to '[^']*/${declarations.replace('.', '\\.')}'`));
    const errors = run.stdout.split('\n').filter((l) => /error TS/.test(l));
    assert.equal(run.status, 0, errors.join('\n') + run.stderr);
  });
}
