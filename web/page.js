// The page: an entry, a symbology and its options, the symbol in its face
// as the user types, the bare string to copy, and a print at a size from
// the print-size table. Everything it shows comes from barfont's encoders
// in barfont_page.js; the query (?s=NAME&d=DATA&demo=1&post=1
// &check-digit=1, NAME as symbologies() gives it) presets it, and the link below the symbol carries the
// current state in that form.
'use strict';

(function () {
  var $ = function (id) { return document.getElementById(id); };
  var entry = $('entry');
  var symbology = $('symbology');
  var boxes = { demo: $('demo'), post: $('post'), checkDigit: $('check-digit') };
  // The query's names of the options.
  var QUERY = { demo: 'demo', post: 'post', checkDigit: 'check-digit' };
  var DEFAULT_DPI = 300;
  // On screen the symbol stands at a whole multiple of its face's size
  // that makes the module (1 pixel at the face's size, EAN 2) at least 3
  // device pixels: browsers place glyphs at fractions of a pixel and
  // without the faces' hinting, which greys every edge, and at 2 pixels
  // the bars of Code 128 come out too thin for ZXing. Printing uses the
  // size chosen from the print-size table.
  function screenScale() {
    return Math.max(1, Math.ceil(3 / (window.devicePixelRatio || 1)));
  }
  var api = null;
  var current = null; // the last outcome
  var shown = 0; // counts the renderings, for whoever waits for one

  function selected() {
    var found = null;
    api.symbologies().forEach(function (s) { if (s.name === symbology.value) found = s; });
    return found;
  }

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
    return result;
  }

  function faceInfo(family) {
    var found = null;
    api.faces().forEach(function (f) { if (f.family === family) found = f; });
    return found;
  }

  // The sizes of the face's row in the print-size table; the printer
  // resolution chosen last stays chosen when the face changes.
  var printDpi = String(DEFAULT_DPI);
  function fillPrintSizes(face) {
    var select = $('print-size');
    select.textContent = '';
    if (!face) return;
    var choices = [{ label: 'Schriftgröße des Programms: ' + face.size + ' pt', size: face.size, dpi: 'program' }];
    face.printSizes.forEach(function (p) {
      choices.push({ label: p.dpi + ' dpi: ab ' + p.size.toFixed(2) + ' pt', size: p.size, dpi: String(p.dpi) });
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
    return '?' + params.toString();
  }

  function update() {
    var info = selected();
    if (!info) return;
    var opts = options(info);
    var r = api.encode(info.name, entry.value, opts);
    current = r;
    var bar = $('bar');
    var plain = $('plain');
    if (r.kind === 'barcode') {
      bar.style.fontFamily = '"' + r.font + '"';
      bar.style.fontSize = screenScale() * r.size + 'pt';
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
    $('print').disabled = r.kind !== 'barcode';
    var face = r.kind === 'barcode' ? faceInfo(r.font) : null;
    fillPrintSizes(face);
    bar.style.setProperty('--print-size', $('print-size').value + 'pt');
    var query = queryOf(info, opts);
    $('link').href = query;
    try {
      history.replaceState(null, '', query);
    } catch (e) {
      // some browsers keep a file:// address as it is
    }
    // Once the face has loaded: the preview says what it shows, for
    // whoever waits for it.
    var number = ++shown;
    var typed = entry.value;
    var done = function () {
      if (number !== shown) return;
      var preview = $('preview');
      preview.dataset.entry = typed;
      preview.dataset.kind = r.kind;
      preview.dataset.shown = String(number);
    };
    if (r.kind === 'barcode' && document.fonts)
      document.fonts.load(bar.style.fontSize + ' ' + bar.style.fontFamily, r.barText).then(done, done);
    else
      done();
  }

  function copyText(text) {
    var note = $('copied');
    var told = function () { note.textContent = 'kopiert'; setTimeout(function () { note.textContent = ''; }, 1500); };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).then(told, function () { copyByCommand(text) && told(); });
    } else if (copyByCommand(text)) {
      told();
    }
  }

  function copyByCommand(text) {
    var area = document.createElement('textarea');
    area.value = text;
    document.body.appendChild(area);
    area.select();
    var ok = false;
    try { ok = document.execCommand('copy'); } catch (e) { ok = false; }
    document.body.removeChild(area);
    return ok;
  }

  function start(barfont) {
    api = barfont;
    api.symbologies().forEach(function (s) {
      var option = document.createElement('option');
      option.value = s.name;
      option.textContent = s.name;
      option.title = s.help;
      symbology.appendChild(option);
    });
    var params = new URLSearchParams(location.search);
    if (params.has('s')) symbology.value = params.get('s');
    if (!symbology.value) symbology.selectedIndex = 0;
    if (params.has('d')) entry.value = params.get('d');
    Object.keys(boxes).forEach(function (key) {
      var value = params.get(QUERY[key]);
      boxes[key].checked = value === '1' || value === 'true';
    });
    entry.addEventListener('input', update);
    symbology.addEventListener('change', update);
    Object.keys(boxes).forEach(function (key) { boxes[key].addEventListener('change', update); });
    $('form').addEventListener('submit', function (e) { e.preventDefault(); });
    $('copy').addEventListener('click', function () {
      if (current && current.kind === 'barcode') copyText(current.barText);
    });
    $('print').addEventListener('click', function () {
      $('bar').style.setProperty('--print-size', $('print-size').value + 'pt');
      window.print();
    });
    $('print-size').addEventListener('change', function () {
      printDpi = $('print-size').selectedOptions[0].dataset.dpi;
      $('bar').style.setProperty('--print-size', $('print-size').value + 'pt');
    });
    update();
    entry.focus();
    entry.select();
  }

  createBarfont().then(function (module) { start(module.makeBarfont()); });
})();
