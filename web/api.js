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
  // The most one allocation may ask for: malloc's size_t is 32 bits wide.
  var MAX_ALLOCATION = 0x7FFFFFFF;
  var encoder = new TextEncoder();
  var decoder = new TextDecoder();
  var entry = 0; // a buffer for the entry, grown as needed
  var entrySize = 0;
  var length = 0; // a size_t that the accessors write the length into
  // The registry: its options by their names in an options object (the
  // command line's in camel case, "check-digit" as checkDigit) with the
  // library's bits, and its symbologies.
  var registry = JSON.parse(cString(_barfont_web_symbologies()));
  function camel(name) { return name.replace(/-([a-z])/g, function (m, c) { return c.toUpperCase(); }); }
  var OPTIONS = {};
  registry.options.forEach(function (o) { OPTIONS[camel(o.name)] = o.bit; });
  // The valued options, in camel case as the others, by their library names.
  var VALUED = {};
  registry.valued.forEach(function (o) { VALUED[camel(o.name)] = o.name; });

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

  // A high surrogate without a low one after it, or a low one without a
  // high one before it (String.isWellFormed is not in every engine).
  var LONE_SURROGATE = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?:^|[^\uD800-\uDBFF])[\uDC00-\uDFFF]/;

  // A lone surrogate as the three bytes UTF-8 would give it (ED A0 80 for
  // U+D800), which the library refuses by name, where TextEncoder would
  // put U+FFFD in its place. Only an entry that is not well-formed.
  function putLoneSurrogates(s, to) {
    var n = 0;
    for (var i = 0; i < s.length; ++i) {
      var u = s.charCodeAt(i);
      var lone = u >= 0xD800 && u <= 0xDFFF &&
        !(u <= 0xDBFF && i + 1 < s.length && (s.charCodeAt(i + 1) & 0xFC00) === 0xDC00);
      if (lone) {
        to[n++] = 0xE0 | u >> 12;
        to[n++] = 0x80 | (u >> 6 & 0x3F);
        to[n++] = 0x80 | (u & 0x3F);
      } else {
        var end = u >= 0xD800 && u <= 0xDBFF ? i + 2 : i + 1;
        n += encoder.encodeInto(s.slice(i, end), to.subarray(n)).written;
        i = end - 1;
      }
    }
    return n;
  }

  // Writes `s` NUL-terminated into the entry buffer and returns its UTF-8
  // length. A UTF-16 unit takes at most 3 bytes of UTF-8. A buffer that
  // cannot be had leaves the old one as it was, so the next call works.
  function putEntry(s) {
    var room = 3 * s.length + 1;
    if (room > entrySize) {
      var size = Math.max(room, Math.min(2 * entrySize, MAX_ALLOCATION), 256);
      var grown = size <= MAX_ALLOCATION ? _malloc(size) : 0;
      if (!grown)
        throw new RangeError('barfont: kein Speicher f\u00FCr eine Eingabe von ' + s.length +
                             ' Zeichen');
      if (entry) _free(entry);
      entry = grown;
      entrySize = size;
    }
    var to = HEAPU8.subarray(entry, entry + entrySize - 1);
    var n = LONE_SURROGATE.test(s) ? putLoneSurrogates(s, to) : encoder.encodeInto(s, to).written;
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
      if (Object.prototype.hasOwnProperty.call(VALUED, key)) continue;  // valuedWords's
      if (!Object.prototype.hasOwnProperty.call(OPTIONS, key))
        throw new TypeError('barfont: unbekannte Option \u201E' + quote(key) + '\u201C (' +
                            Object.keys(OPTIONS).concat(Object.keys(VALUED)).join(', ') + ')');
      if (value === undefined) continue;
      if (typeof value !== 'boolean')
        throw new TypeError('barfont: die Option \u201E' + key + '\u201C ist true oder false');
      if (value) flags |= OPTIONS[key];
    }
    return flags;
  }

  // The option words of `flags`, as barfont_encode_n reads them, and of
  // the valued options `valued` holds.
  function optionWords(flags, valued) {
    return registry.options.filter(function (o) { return (flags & o.bit) !== 0; })
      .map(function (o) { return o.name; }).concat(valuedWords(valued)).join(' ');
  }

  // The valued options of an options object as the library's words
  // "name=value", the name in the library's spelling; the library checks the
  // values and the symbologies that take them.
  function valuedWords(options) {
    var words = [];
    if (options === undefined || options === null || typeof options !== 'object') return words;
    for (var key in VALUED) {
      if (!Object.prototype.hasOwnProperty.call(options, key) || options[key] === undefined)
        continue;
      words.push(VALUED[key] + '=' + String(options[key]));
    }
    return words;
  }

  // A text of the caller's as the library's messages quote one
  // (encoding/quote.h): a control character by its picture or its code
  // point, a long text cut.
  function quote(s) {
    return withText(s, function (ptr, n) { return cString(_barfont_web_quote(ptr, n)); });
  }

  function symbologyName(symbology) {
    if (typeof symbology !== 'string')
      throw new TypeError('barfont: die Symbologie ist ein Name, wie symbologies() sie nennt');
    return symbology;
  }

  // The names of the registry, each copied once into the module's memory
  // when it first works (remember); any other text goes on the stack for
  // its call, as its UTF-8 and its length.
  var names = new Map();
  function withText(textIn, call) {
    var stack = stackSave();
    try {
      var bytes = encoder.encode(textIn);
      var ptr = stackAlloc(bytes.length + 1);
      HEAPU8.set(bytes, ptr);
      HEAPU8[ptr + bytes.length] = 0;
      return call(ptr, bytes.length);
    } finally {
      stackRestore(stack);
    }
  }

  // A name and options that are not a registry name's go in with their
  // lengths, so that a NUL in the name is refused as the C interface
  // refuses it, not taken for its end.
  function withCounted(name, flags, call, valued) {
    return withText(name, function (namePtr, nameLength) {
      return withText(optionWords(flags, valued), function (words, wordsLength) {
        return call(namePtr, nameLength, words, wordsLength);
      });
    });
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
    var namePtr = names.get(name);
    // One result for every call, refilled: the library then allocates
    // nothing once it has held entries of a size. Valued options go in as
    // words.
    if (namePtr !== undefined && valuedWords(options).length === 0)
      return outcome(result, _barfont_encode_into(result, namePtr, flags, entry, n));
    var r = withCounted(name, flags, function (namePtr2, nameLength, words, wordsLength) {
      return _barfont_encode_n(namePtr2, nameLength, words, wordsLength, entry, n);
    }, options);
    if (!r) throw new RangeError('barfont: kein Speicher');
    try {
      return outcome(r, _barfont_result_kind(r));
    } finally {
      _barfont_result_free(r);
    }
  }

  function outcome(r, kind) {
    if (kind === USAGE_ERROR)
      throw new RangeError(cString(_barfont_result_message(r)) || 'barfont: kein Speicher');
    var barcode = kind === 0;
    return {
      barText: barcode ? text(_barfont_result_bar_text(r, length)) : '',
      font: cString(_barfont_result_face(r)),
      size: _barfont_result_size(r),
      plainLine: barcode && _barfont_result_has_plain_line(r)
        ? text(_barfont_result_readable(r, length)) : '',
      readable: barcode ? text(_barfont_result_readable(r, length)) : '',
      newEntry: _barfont_result_entry_changed(r) ? text(_barfont_result_new_entry(r, length)) : '',
      message: barcode ? '' : cString(_barfont_result_message(r)),
      kind: KINDS[kind],
      // a two-dimensional symbol's modules without its quiet zone, [0, 0]
      // for the others; barText then holds its rows joined by "\n"
      modules: [_barfont_result_matrix_rows(r), _barfont_result_matrix_columns(r)]
    };
  }

  // A symbology whose entry is several fields, each by its German name in
  // `fields` ({ 'Empf\u00E4nger': ..., IBAN: ... }), the others empty; the
  // entry is the fields joined by tabs.
  function encodeFields(symbology, fields, options) {
    var name = symbologyName(symbology);
    var row = registry.symbologies.filter(function (s) { return s.name === name; })[0];
    if (!row || row.fields.length === 0)
      throw new RangeError('barfont: ' + name + ' hat keine Felder');
    if (typeof fields !== 'object' || fields === null)
      throw new TypeError('barfont: die Felder als Objekt, etwa { IBAN: "..." }');
    var parts = row.fields.map(function () { return ''; });
    Object.keys(fields).forEach(function (key) {
      var i = row.fields.indexOf(key);
      if (i < 0) throw new TypeError('barfont: ' + name + ' hat kein Feld ' + key);
      if (typeof fields[key] !== 'string')
        throw new TypeError('barfont: ' + key + ' ist eine Zeichenkette, nicht ' + typeof fields[key]);
      if (fields[key].indexOf('\t') >= 0)
        throw new RangeError('barfont: ' + key + ': ein Tabulator verschiebt die Felder danach');
      parts[i] = fields[key];
    });
    while (parts.length > 1 && parts[parts.length - 1] === '') parts.pop();
    return encode(name, parts.join('\t'), options);
  }

  // The face that a symbology's symbols are set in with these options.
  function face(symbology, options) {
    var name = symbologyName(symbology);
    var flags = flagsOf(options);
    var known = names.get(name);
    var ptr = known !== undefined ? _barfont_face(known, flags) : withCounted(name, flags, _barfont_face_n);
    if (!ptr) {
      // The library's message for the name or the options it refuses.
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

  // Every symbology of the registry, in its order: its name, its German
  // name and help line, its line of barfont-encode --help and the options
  // it takes.
  function symbologies() {
    return registry.symbologies.map(function (s) {
      return {
        name: s.name,
        displayName: s.displayName,
        germanHelp: s.germanHelp,
        help: s.help,
        options: Object.keys(OPTIONS).filter(function (key) { return (s.options & OPTIONS[key]) !== 0; }),
        // the valued options it takes, by their names in an options object
        valued: Object.keys(VALUED).filter(function (key, i) { return (s.valued & (1 << i)) !== 0; }),
        matrix: s.matrix,
        // an entry of several fields: their German names, in order
        fields: s.fields.slice()
      };
    });
  }

  // The valued options, as a form offers them: the key of an options
  // object, the command line's name, the German label, a list's values
  // with the names German users see (the values themselves where they have
  // no German ones) or a number's range, and the default.
  function valuedOptions() {
    return registry.valued.map(function (o) {
      return {
        key: camel(o.name),
        name: o.name,
        label: o.label,
        values: o.values.slice(),
        germanValues: (o.germanValues.length > 0 ? o.germanValues : o.values).slice(),
        min: o.min,
        max: o.max,
        default: o.default
      };
    });
  }

  // The faces of the table of faces (make_web_fonts.py), the typed ones
  // among them: the family, the WOFF2 file in the package and a data:
  // address of it, which loads wherever a bundler puts the module, the
  // point size barfont sets it at, its modules per em (a module is size /
  // modulesPerEm points) and the smallest safe size per printer
  // resolution.
  var FACES = Module['barfontFaces'];
  function faces() {
    return FACES.map(function (f) {
      return {
        family: f.family,
        file: f.file,
        url: 'data:font/woff2;base64,' + f.woff2,
        size: f.size,
        modulesPerEm: f.modulesPerEm,
        demo: f.demo,
        typed: f.typed,
        printSizes: f.printSizes.map(function (p) { return { dpi: p.dpi, size: p.size }; })
      };
    });
  }

  // A style sheet of @font-face rules for every face, as a data: address.
  function cssUrl() {
    var rules = faces().map(function (f) {
      return '@font-face { font-family: ' + JSON.stringify(f.family) + '; src: url(' + f.url +
        ') format("woff2"); font-display: block; }';
    });
    return 'data:text/css;charset=utf-8,' + encodeURIComponent(rules.join('\n') + '\n');
  }

  function version() { return cString(_barfont_version()); }

  length = _malloc(4);
  var result = _barfont_result_new();
  if (!length || !result) throw new RangeError('barfont: kein Speicher');
  symbologies().forEach(function (s) { remember(s.name); });
  return { encode: encode, encodeFields: encodeFields, face: face, symbologies: symbologies,
           valuedOptions: valuedOptions, faces: faces, version: version, cssUrl: cssUrl() };
};
