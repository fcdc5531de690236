// The package's TypeScript declarations, checked by tsc --noEmit over a
// small program that imports the installed package by its name.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';

import { installPackage } from './common.mjs';

test('tsc --noEmit accepts the example and its expected errors', () => {
  const app = installPackage();
  copyFileSync(fileURLToPath(new URL('./example.ts', import.meta.url)), join(app, 'example.ts'));
  writeFileSync(join(app, 'tsconfig.json'), JSON.stringify({
    compilerOptions: {
      target: 'es2022', module: 'nodenext', moduleResolution: 'nodenext', strict: true,
      noEmit: true, lib: ['es2022', 'dom'], types: [],
    },
    files: ['example.ts'],
  }));
  const run = spawnSync('tsc', ['--noEmit', '-p', app], { encoding: 'utf8' });
  assert.ifError(run.error); // Debian: node-typescript
  assert.equal(run.status, 0, run.stdout + run.stderr);
});
