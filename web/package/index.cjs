// barfont for require: the same package as index.js, from the classic
// build of the module, which is ready once required.
'use strict';

const createBarfont = require('./barfont_wasm.cjs');

const instance = {};
createBarfont(instance);
const api = instance.makeBarfont();

module.exports = { ...api, ready: Promise.resolve(api) };
