// The page: an entry, a symbology and its options, the symbol in its face
// as the user types, the bare string and a formatted copy, and a print at a
// size from the print-size table. Everything it shows comes from barfont's
// encoders in barfont_page.js; the query (?s=NAME&d=DATA&demo=1&post=1
// &check-digit=1, NAME as symbologies() gives it, and a valued option by
// its command-line name where it is not the default: &ecc=H) presets it,
// and the link below the symbol carries the current state in that form.
//
// The module is ready once its script has run, and the faces come with it
// as data, so the page draws its symbol while it loads: a print started
// at the load event (chromium --print-to-pdf) has it.
'use strict';

(function () {
  var $ = function (id) { return document.getElementById(id); };
  var entry = $('entry');
  var symbology = $('symbology');
  var boxes = { demo: $('demo'), post: $('post'), checkDigit: $('check-digit') };
  // The query's names of the options.
  var QUERY = { demo: 'demo', post: 'post', checkDigit: 'check-digit' };
  var DEFAULT_DPI = 300;
  // On screen a module is a whole number of device pixels, the most that
  // fit the width, and at least MIN_DEVICE_PIXELS and about MIN_MODULE_MM
  // (a CSS pixel is 1/96 inch): browsers set glyphs without the faces'
  // hinting, so only edges on the device grid stay sharp. A symbol that
  // needs less is not shown at all, never in part.
  var MIN_DEVICE_PIXELS = 2;
  var MIN_MODULE_MM = 0.25;
  // Nor larger than about 0.8 mm, three CSS pixels: a short symbol stays
  // the size of a label instead of filling the window.
  var MAX_CSS_PIXELS = 3;
  var MM_PER_CSS_PIXEL = 25.4 / 96;
  var MM_PER_POINT = 25.4 / 72;
  var api = null;
  var infoByName = {};
  var current = null; // the last outcome
  var shown = 0; // counts the renderings, for whoever waits for one
  var keepAddress = false; // an address the page could not follow stays as it is

  function selected() { return infoByName[symbology.value] || null; }

  // The options the chosen symbology takes, as the boxes say; an odd entry
  // is padded as the windows pad it (the note under the symbol says so).
  function options(info) {
    var result = {};
    Object.keys(boxes).forEach(function (key) {
      var takes = info.options.indexOf(key) >= 0;
      boxes[key].disabled = !takes;
      if (takes) result[key] = boxes[key].checked;
    });
    if (info.options.indexOf('pad') >= 0) result.pad = true;
    valued.forEach(function (v) {
      var takes = info.valued.indexOf(v.info.key) >= 0;
      v.label.hidden = !takes;
      var value = valueOf(v);
      if (takes && value !== null && String(value) !== v.info.default) result[v.info.key] = value;
    });
    return result;
  }

  // A valued control's value as encode() takes it; null for a number
  // outside its range, which leaves the default in effect.
  function valueOf(v) {
    if (v.info.values.length > 0) return v.info.values.indexOf(v.control.value) >= 0 ? v.control.value : null;
    var n = Number(v.control.value);
    return Number.isInteger(n) && n >= v.info.min && n <= v.info.max ? n : null;
  }

  // The valued options, each under its German label: a list of its values
  // by their German names, or a number in its range.
  var valued = [];
  function makeValued() {
    var box = $('valued');
    api.valuedOptions().forEach(function (o) {
      var label = document.createElement('label');
      var control;
      if (o.values.length > 0) {
        control = document.createElement('select');
        o.values.forEach(function (value, i) {
          var option = document.createElement('option');
          option.value = value;
          option.textContent = o.germanValues[i];
          control.appendChild(option);
        });
      } else {
        control = document.createElement('input');
        control.type = 'number';
        control.min = String(o.min);
        control.max = String(o.max);
      }
      control.id = 'valued-' + o.name;
      control.value = o.default;
      control.addEventListener('input', edited);
      label.appendChild(document.createTextNode(o.label + ' : '));
      label.appendChild(control);
      label.hidden = true;
      box.appendChild(label);
      valued.push({ info: o, label: label, control: control });
    });
  }

  var faceByFamily = {};
  function faceInfo(family) { return faceByFamily[family] || null; }

  // The sizes of the face's row in the print-size table; the printer
  // resolution chosen last stays chosen when the face changes.
  var printDpi = String(DEFAULT_DPI);
  function fillPrintSizes(face) {
    var select = $('print-size');
    select.textContent = '';
    if (!face) return;
    var choices = [{ label: 'Schriftgröße des Programms: ' + decimal(face.size) + ' pt', size: face.size, dpi: 'program' }];
    face.printSizes.forEach(function (p) {
      choices.push({ label: p.dpi + ' dpi: ab ' + decimal(p.size, 2) + ' pt', size: p.size, dpi: String(p.dpi) });
    });
    choices.forEach(function (c) {
      var option = document.createElement('option');
      option.value = String(c.size);
      option.dataset.dpi = c.dpi;
      option.textContent = c.label;
      option.selected = c.dpi === printDpi;
      select.appendChild(option);
    });
  }

  function queryOf(info, opts) {
    var params = new URLSearchParams();
    params.set('s', info.name);
    params.set('d', entry.value);
    Object.keys(QUERY).forEach(function (key) { if (opts[key]) params.set(QUERY[key], '1'); });
    valued.forEach(function (v) {
      if (opts[v.info.key] !== undefined) params.set(v.info.name, String(opts[v.info.key]));
    });
    return '?' + params.toString();
  }

  // A number in German text: "," for the decimal point; `digits` after it,
  // or as many as it has.
  function decimal(x, digits) {
    return (digits === undefined ? String(x) : x.toFixed(digits)).replace('.', ',');
  }

  // The symbol at the most whole device pixels a module that the preview's
  // width holds, its left edge on the device grid; or, where even the
  // smallest module does not fit, no symbol and a message with its width
  // in print. A symbol of several lines (rows joined by LF) fits by its
  // widest line.
  function fit() {
    var bar = $('bar');
    var preview = $('preview');
    var note = $('too-wide');
    var r = current;
    var face = r && r.kind === 'barcode' ? faceInfo(r.font) : null;
    preview.classList.remove('too-wide');
    note.textContent = '';
    bar.style.left = '0px';
    bar.style.top = '0px';
    if (!face) return;
    var ratio = window.devicePixelRatio || 1;
    // At modulesPerEm CSS pixels a module is one CSS pixel: the width in
    // CSS pixels is the width in modules.
    bar.style.fontSize = face.modulesPerEm + 'px';
    var modules = Math.round(bar.getBoundingClientRect().width);
    var style = getComputedStyle(preview);
    var room = preview.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    var least = Math.max(MIN_DEVICE_PIXELS, Math.ceil(MIN_MODULE_MM / MM_PER_CSS_PIXEL * ratio - 1e-9));
    var pixels = modules > 0 ? Math.floor(Math.floor(room * ratio + 1e-6) / modules) : 0;
    pixels = Math.min(pixels, Math.max(least, Math.floor(MAX_CSS_PIXELS * ratio + 1e-6)));
    if (pixels < least) {
      var points = Number($('print-size').value) || face.size;
      preview.classList.add('too-wide');
      note.textContent = 'Dieser Barcode ist zu breit für die Anzeige (' + modules +
        ' Module, hier ist Platz für ' + Math.floor(room * ratio / least) + '). Gedruckt in ' +
        decimal(points, 2) + ' pt ist er ' + decimal(modules * points / face.modulesPerEm * MM_PER_POINT, 1) +
        ' mm breit.';
      bar.dataset.pixels = '0';
      return;
    }
    bar.style.fontSize = pixels * face.modulesPerEm / ratio + 'px';
    bar.dataset.pixels = String(pixels);
    // Its top too, for the rows of a symbol of several lines.
    var place = bar.getBoundingClientRect();
    var shift = function (at) { return (Math.ceil(at * ratio - 1e-6) - at * ratio) / ratio; };
    bar.style.left = shift(place.left) + 'px';
    bar.style.top = shift(place.top) + 'px';
  }

  // The chosen print size. Chromium sets each line of text on a whole CSS
  // pixel, so a two-dimensional symbol's lines, half an em each, stack with
  // no seam only where that is a whole number of pixels: its size goes up
  // to the next multiple of 1.5 pt (a line of 1 px).
  function printSize() {
    var size = Number($('print-size').value);
    if (current && current.kind === 'barcode' && current.modules[0] > 0)
      size = Math.ceil(size / 1.5 - 1e-9) * 1.5;
    return size + 'pt';
  }

  // A symbology of several fields: one input for each, by its German name,
  // made from the entry when the symbology changes or the entry is typed;
  // the entry holds the fields joined by tabs, as every channel takes them.
  var fieldsBox = $('fields');
  var fieldsOf = null; // the symbology whose inputs stand
  function showFields(info) {
    if (fieldsOf === info.name) return;
    fieldsOf = info.name;
    fieldsBox.textContent = '';
    fieldsBox.hidden = info.fields.length === 0;
    var values = entry.value.split('\t');
    info.fields.forEach(function (name, i) {
      var label = document.createElement('label');
      var input = document.createElement('input');
      input.type = 'text';
      input.spellcheck = false;
      input.value = values[i] || '';
      input.addEventListener('input', function () {
        var parts = Array.prototype.map.call(fieldsBox.querySelectorAll('input'),
                                             function (field) { return field.value; });
        while (parts.length > 1 && parts[parts.length - 1] === '') parts.pop();
        entry.value = parts.join('\t');
        edited();
      });
      label.appendChild(document.createTextNode(name + ' '));
      label.appendChild(input);
      fieldsBox.appendChild(label);
    });
  }

  function update() {
    var info = selected();
    if (!info) return;
    showFields(info);
    var opts = options(info);
    var r = api.encode(info.name, entry.value, opts);
    current = r;
    var bar = $('bar');
    var plain = $('plain');
    if (r.kind === 'barcode') {
      bar.style.fontFamily = '"' + r.font + '"';
      // A two-dimensional symbol's lines stack with no gap at the matrix
      // faces' cell height, half an em; "normal" rounds each line's ascent
      // to whole pixels, which opens gaps in print.
      bar.style.lineHeight = r.modules[0] > 0 ? '0.5' : '';
      bar.textContent = r.barText;
      plain.textContent = r.plainLine;
      $('message').textContent = '';
    } else {
      bar.textContent = '';
      plain.textContent = '';
      $('message').textContent = r.message;
    }
    $('changed').textContent = r.newEntry ? 'Kodiert als ' + r.newEntry : '';
    $('copy').disabled = r.kind !== 'barcode';
    $('copy-rich').disabled = r.kind !== 'barcode';
    $('print').disabled = r.kind !== 'barcode';
    var face = r.kind === 'barcode' ? faceInfo(r.font) : null;
    fillPrintSizes(face);
    bar.style.setProperty('--print-size', printSize());
    fit();
    // What a screen reader hears: the readable text or why there is none,
    // never the barcode string.
    $('announce').textContent = r.kind === 'barcode' ? r.readable : r.message;
    var query = queryOf(info, opts);
    $('link').href = query;
    if (!keepAddress) {
      try {
        history.replaceState(null, '', query);
      } catch (e) {
        // some browsers keep a file:// address as it is
      }
    }
    // The preview says what it shows, for whoever waits for it.
    var number = ++shown;
    var preview = $('preview');
    preview.dataset.entry = entry.value;
    preview.dataset.kind = r.kind;
    preview.dataset.shown = String(number);
  }

  // The user changed something: the address follows the page again.
  function edited() {
    keepAddress = false;
    $('address-note').textContent = '';
    update();
  }

  function told() {
    var note = $('copied');
    note.textContent = 'kopiert';
    setTimeout(function () { note.textContent = ''; }, 1500);
  }

  function copyText(text) {
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).then(told, function () { if (copyByCommand(text, null)) told(); });
    } else if (copyByCommand(text, null)) {
      told();
    }
  }

  function escapeHtml(text) {
    return text.replace(/[&<>"]/g, function (c) {
      return { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c];
    });
  }

  // The symbol as a word processor pastes it: the barcode string in its face
  // at its size, the readable line under it in Arial 10 pt, centred; as
  // plain text the string and the line.
  function richCopy(r) {
    var line = function (text, family, points, centred) {
      return '<p style="margin:0; white-space:pre; font-family:\'' + escapeHtml(family) +
        '\'; font-size:' + points + 'pt;' + (centred ? ' text-align:center;' : '') + '">' +
        escapeHtml(text) + '</p>';
    };
    var html = '<!DOCTYPE html><html><head><meta charset="utf-8"></head><body>' +
      line(r.barText, r.font, r.size, false) +
      (r.plainLine ? line(r.plainLine, 'Arial', 10, true) : '') + '</body></html>';
    var text = r.barText + (r.plainLine ? '\n' + r.plainLine : '');
    return { html: html, text: text };
  }

  function copyRich(r) {
    var copy = richCopy(r);
    if (navigator.clipboard && navigator.clipboard.write && window.ClipboardItem) {
      var item = new ClipboardItem({
        'text/html': new Blob([copy.html], { type: 'text/html' }),
        'text/plain': new Blob([copy.text], { type: 'text/plain' })
      });
      navigator.clipboard.write([item]).then(told, function () { if (copyByCommand(copy.text, copy.html)) told(); });
    } else if (copyByCommand(copy.text, copy.html)) {
      told();
    }
  }

  // The copy command of older browsers, with the HTML where there is one.
  function copyByCommand(text, html) {
    var onCopy = function (e) {
      e.clipboardData.setData('text/plain', text);
      if (html) e.clipboardData.setData('text/html', html);
      e.preventDefault();
    };
    document.addEventListener('copy', onCopy);
    var ok = false;
    try { ok = document.execCommand('copy'); } catch (e) { ok = false; }
    document.removeEventListener('copy', onCopy);
    return ok;
  }

  // The faces, from the module's data: ready as soon as they are added, so
  // the first layout already measures the symbol in its face.
  function addFaces() {
    if (!window.FontFace || !document.fonts) return;
    api.faces().forEach(function (f) {
      var base64 = f.url.slice(f.url.indexOf(',') + 1);
      var binary = atob(base64);
      var bytes = new Uint8Array(binary.length);
      for (var i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
      document.fonts.add(new FontFace(f.family, bytes.buffer, { display: 'block' }));
    });
  }

  // Fits again when the window's width or its device pixel ratio changes
  // (a zoom, a move to another screen).
  function watchRatio() {
    if (!window.matchMedia) return;
    var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    var changed = function () {
      if (query.removeEventListener) query.removeEventListener('change', changed);
      fit();
      watchRatio();
    };
    if (query.addEventListener) query.addEventListener('change', changed);
  }

  function start(barfont) {
    api = barfont;
    api.faces().forEach(function (f) { faceByFamily[f.family] = f; });
    addFaces();
    api.symbologies().forEach(function (s) {
      infoByName[s.name] = s;
      var option = document.createElement('option');
      option.value = s.name;
      option.textContent = s.displayName;
      option.title = s.germanHelp;
      symbology.appendChild(option);
    });
    makeValued();
    var params = new URLSearchParams(location.search);
    symbology.selectedIndex = 0;
    if (params.has('s')) {
      var wanted = params.get('s');
      if (infoByName[wanted]) {
        symbology.value = wanted;
      } else {
        keepAddress = true;
        $('address-note').textContent = 'Die Adresse nennt einen unbekannten Barcode \u201E' + wanted +
          '\u201C; gezeigt wird ' + symbology.selectedOptions[0].textContent + '.';
      }
    }
    if (params.has('d')) entry.value = params.get('d');
    Object.keys(boxes).forEach(function (key) {
      var value = params.get(QUERY[key]);
      boxes[key].checked = value === '1' || value === 'true';
    });
    valued.forEach(function (v) {
      if (params.has(v.info.name)) v.control.value = params.get(v.info.name);
      if (valueOf(v) === null) v.control.value = v.info.default;
    });
    entry.addEventListener('input', function () { fieldsOf = null; edited(); });
    symbology.addEventListener('change', edited);
    Object.keys(boxes).forEach(function (key) { boxes[key].addEventListener('change', edited); });
    $('form').addEventListener('submit', function (e) { e.preventDefault(); });
    $('copy').addEventListener('click', function () {
      if (current && current.kind === 'barcode') copyText(current.barText);
    });
    $('copy-rich').addEventListener('click', function () {
      if (current && current.kind === 'barcode') copyRich(current);
    });
    $('print').addEventListener('click', function () {
      $('bar').style.setProperty('--print-size', printSize());
      window.print();
    });
    $('print-size').addEventListener('change', function () {
      printDpi = $('print-size').selectedOptions[0].dataset.dpi;
      $('bar').style.setProperty('--print-size', printSize());
      fit();
    });
    window.addEventListener('resize', fit);
    watchRatio();
    update();
    entry.focus();
    entry.select();
  }

  // The module compiles as its script runs: it is ready here.
  var instance = {};
  createBarfont(instance);
  start(instance.makeBarfont());
})();
