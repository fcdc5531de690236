// The JavaScript face of the WebAssembly module, added to both builds (the
// package's ES module and the page's classic script) with --post-js, so it
// sees the module's own scope: HEAPU8, the exported functions. It only
// moves texts in and out: every rule, the names, the messages and the
// UTF-8 <-> Windows-1252 conversion are the library's (lib/barfont.cpp).
// makeBarfont() is called once the module is ready and returns the API.
Module['makeBarfont'] = function () {
  // barfont_kind, in its order (include/barfont.h); the names are
  // barfont-encode's in --json.
  var KINDS = ['barcode', 'message', 'blank', 'convert-error', 'input-error', 'usage-error'];
  var USAGE_ERROR = 5;
  var encoder = new TextEncoder();
  var decoder = new TextDecoder();
  var entry = 0; // a buffer for the entry, grown as needed
  var entrySize = 0;
  var length = 0; // a size_t that the accessors write the length into
  // The registry: its options by their names in an options object (the
  // command line's in camel case, "check-digit" as checkDigit) with the
  // library's bits, and its symbologies.
  var registry = JSON.parse(cString(_barfont_web_symbologies()));
  var OPTIONS = {};
  registry.options.forEach(function (o) {
    OPTIONS[o.name.replace(/-([a-z])/g, function (m, c) { return c.toUpperCase(); })] = o.bit;
  });

  // UTF-8 from `n` bytes at `ptr`; short ASCII, the common case, without
  // the decoder's call.
  function utf8(ptr, n) {
    if (n <= 32) {
      var s = '';
      for (var i = 0; i < n; ++i) {
        var c = HEAPU8[ptr + i];
        if (c >= 0x80) return decoder.decode(HEAPU8.subarray(ptr, ptr + n));
        s += String.fromCharCode(c);
      }
      return s;
    }
    return decoder.decode(HEAPU8.subarray(ptr, ptr + n));
  }

  function text(ptr) { return utf8(ptr, HEAPU32[length >> 2]); }

  function cString(ptr) {
    var end = ptr;
    while (HEAPU8[end] !== 0) ++end;
    return utf8(ptr, end - ptr);
  }

  // Writes `s` NUL-terminated into the entry buffer and returns its UTF-8
  // length. A UTF-16 unit takes at most 3 bytes of UTF-8.
  function putEntry(s) {
    var room = 3 * s.length + 1;
    if (room > entrySize) {
      if (entry) _free(entry);
      entrySize = Math.max(room, 2 * entrySize, 256);
      entry = _malloc(entrySize);
      if (!entry) throw new RangeError('barfont: kein Speicher');
    }
    var n = encoder.encodeInto(s, HEAPU8.subarray(entry, entry + entrySize - 1)).written;
    HEAPU8[entry + n] = 0;
    return n;
  }

  function flagsOf(options) {
    if (options === undefined || options === null) return 0;
    if (typeof options !== 'object')
      throw new TypeError('barfont: die Optionen sind ein Objekt wie { demo: true }');
    var flags = 0;
    for (var key in options) {
      if (!Object.prototype.hasOwnProperty.call(options, key)) continue;
      var value = options[key];
      if (!Object.prototype.hasOwnProperty.call(OPTIONS, key))
        throw new TypeError('barfont: unbekannte Option \u201E' + key + '\u201C (' +
                            Object.keys(OPTIONS).join(', ') + ')');
      if (value === undefined) continue;
      if (typeof value !== 'boolean')
        throw new TypeError('barfont: die Option \u201E' + key + '\u201C ist true oder false');
      if (value) flags |= OPTIONS[key];
    }
    return flags;
  }

  function symbologyName(symbology) {
    if (typeof symbology !== 'string')
      throw new TypeError('barfont: die Symbologie ist ein Name, wie symbologies() sie nennt');
    return symbology;
  }

  // The symbology's name, the flags and the entry go in; what the library
  // says comes out as one object of strings, numbers and the kind.
  function encode(symbology, entryText, options) {
    var name = symbologyName(symbology);
    if (typeof entryText !== 'string')
      throw new TypeError('barfont: die Eingabe ist eine Zeichenkette, nicht ' + typeof entryText +
                          ' (eine Zahl verl\u00F6re ihre f\u00FChrenden Nullen)');
    var flags = flagsOf(options);
    var n = putEntry(entryText);
    // One result for every call, refilled: the library then allocates
    // nothing once it has held entries of a size.
    var r = result;
    var namePtr = names.get(name);
    var kind = namePtr !== undefined
      ? _barfont_encode_into(r, namePtr, flags, entry, n)
      : withName(name, function (ptr) { return _barfont_encode_into(r, ptr, flags, entry, n); });
    if (kind === USAGE_ERROR) throw new RangeError(cString(_barfont_result_message(r)));
    var barcode = kind === 0;
    return {
      barText: barcode ? text(_barfont_result_bar_text(r, length)) : '',
      font: cString(_barfont_result_face(r)),
      size: _barfont_result_size(r),
      plainLine: barcode && _barfont_result_has_plain_line(r)
        ? text(_barfont_result_readable(r, length)) : '',
      newEntry: _barfont_result_entry_changed(r) ? text(_barfont_result_new_entry(r, length)) : '',
      message: barcode ? '' : cString(_barfont_result_message(r)),
      kind: KINDS[kind]
    };
  }

  // The names of the registry, each copied once into the module's memory
  // when it first works; any other name goes on the stack for its call.
  var names = new Map();
  function withName(name, call) {
    var known = names.get(name);
    if (known !== undefined) return call(known);
    var stack = stackSave();
    try {
      var bytes = encoder.encode(name);
      var ptr = stackAlloc(bytes.length + 1);
      HEAPU8.set(bytes, ptr);
      HEAPU8[ptr + bytes.length] = 0;
      return call(ptr);
    } finally {
      stackRestore(stack);
    }
  }

  // The face that a symbology's symbols are set in with these options.
  function face(symbology, options) {
    var name = symbologyName(symbology);
    var flags = flagsOf(options);
    var ptr = withName(name, function (namePtr) { return _barfont_face(namePtr, flags); });
    if (!ptr) {
      // The library's message for an unknown name or an option it does not take.
      encode(name, '', options);
      throw new RangeError('barfont: ' + name);
    }
    return cString(ptr);
  }

  function remember(name) {
    if (names.has(name)) return;
    var bytes = encoder.encode(name);
    var ptr = _malloc(bytes.length + 1);
    if (!ptr) return;
    HEAPU8.set(bytes, ptr);
    HEAPU8[ptr + bytes.length] = 0;
    names.set(name, ptr);
  }

  var facesJson = null;

  // Every symbology of the registry, in its order: its name, its line of
  // barfont-encode --help and the options it takes.
  function symbologies() {
    return registry.symbologies.map(function (s) {
      return {
        name: s.name,
        help: s.help,
        options: Object.keys(OPTIONS).filter(function (key) { return (s.options & OPTIONS[key]) !== 0; })
      };
    });
  }

  // The faces: family, the WOFF2 file beside the module, the point size
  // barfont sets them at, and the smallest safe size per printer
  // resolution.
  function faces() {
    if (facesJson === null) facesJson = cString(_barfont_web_faces());
    return JSON.parse(facesJson).map(function (f) {
      return {
        family: f.family,
        file: 'fonts/' + f.file.replace(/\.ttf$/, '.woff2'),
        size: f.size,
        demo: f.demo,
        printSizes: f.printSizes
      };
    });
  }

  function version() { return cString(_barfont_version()); }

  length = _malloc(4);
  var result = _barfont_result_new();
  if (!length || !result) throw new RangeError('barfont: kein Speicher');
  symbologies().forEach(function (s) { remember(s.name); });
  return { encode: encode, face: face, symbologies: symbologies, faces: faces, version: version };
};
