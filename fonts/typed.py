"""The typed EAN faces: the glyphs of the EAN face, readable plain text
for everything else, and OpenType substitution rules that turn a number
typed in the face into its EAN-8, EAN-13 or UPC-A symbol, check digit
included, with the length rules of barfont's `ean` (LENGTHS of
symbologies/ean.py), and a 2- or 5-digit add-on after a space or "+"
behind UPC-A and EAN-13.

The rules, a small state machine, are written here from typed_tables.py
(from symbologies/ean.py) and compiled by feaLib. Every lookup
sits in the features `rlig` and `calt`, which HarfBuzz applies by default
(in one stage, in lookup order; browsers drop `calt` under letter spacing
but keep `rlig`). A run of digits passes through:

 1. run_lengths (reverse chaining, right to left): each digit becomes
    p<d>n<n>, n its place counted from the end of the run (14: 14 or more).
 2. run_starts: the first digit of a run of an accepted length, preceded
    by nothing or a space and followed by nothing, a space or "+", becomes
    f<d>l<N>, N the run's length; the first digit of an add-on behind a
    UPC-A or EAN-13 run becomes g<d>a<2|5>.
 3. weights: behind each digit of such a run goes an empty mark that
    names its weight in the check sum: z1 or z3, zc behind the last digit
    before a computed check digit (weight 3), zt behind a typed one
    (weight 1); behind an EAN-5's digits z3, z9, and za last. Places are
    found by looking back to the f or g glyph, the marks skipped.
 4. sums (left to right): each mark becomes the running sum modulo 10,
    s<s>, from the digit before it and the sum before that; the last one
    sc<s>, st<s> or sa<s>.
 5. addon, symbol (reverse chaining): every digit becomes its symbol
    character, by its place (looked up back to the f glyph, still
    unchanged when working from the right), in the EAN-13 left half by the
    number set that the leading digit chooses, in an add-on by the sets of
    its value. A typed check digit becomes the refused glyph unless the
    sum ends in st0; an add-on behind it stays text.
 6. expand, gap, close, tidy: the guards go in, sc<s> becomes the check
    digit (10 - s) mod 10 and the end guard, the add-on's gap and guard
    take the place of the space or "+" before it, the sums go away.
 7. plain_digits: digits that no symbol took are text again.

A run set right to left (an override; bidirectional text sets digits left
to right) reaches the rules backwards, HarfBuzz reversing it to shape
Latin in its own direction; the rules would draw the number read
backwards, a valid symbol of other data. The lookup rtl_text, in `rtla`,
which HarfBuzz applies to right-to-left runs only, runs first and turns
the digits into copies that no rule takes.
"""

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.otlLib.maxContextCalc import maxCtxFont

from symbologies import ean
from typed_tables import (
    ADDON_GAP, ADDON_GUARD, ADDON_LENGTHS, ADDON_MAINS, ADDON_SEPARATOR,
    CENTRE, MARK_WEIGHTS, MAX_RUN, OUTER, PLAIN_CODES, PLUS, REFUSED, SPACE,
    anys, cls, f_any, f_glyph, g_glyph, lengths, marks, p_any, p_glyph,
    plain, rtl_digit, set_glyph, symbol_sets, weight_marks)

# The lookups of `rlig` and `calt`, in the order they apply.
ORDER = ("run_lengths", "run_starts", "weights", "sums", "addon", "symbol",
         "expand", "gap", "close", "tidy", "plain_digits")


def write_classes(w):
    w("@DIGIT = %s;" % cls(plain(48 + d) for d in range(10)))
    for n in range(1, MAX_RUN + 1):
        w("@P%d = %s;" % (n, cls(p_glyph(d, n) for d in range(10))))
    for n in lengths():
        w("@F%d = %s;" % (n, cls(f_glyph(d, n) for d in range(10))))
    w("@PANY = %s;" % cls(p_any()))
    # What may stand right after a symbol: nothing, a space or "+".
    blocking = [plain(c) for c in PLAIN_CODES
                if c not in (SPACE, PLUS) and not 48 <= c <= 57]
    w("@BLOCK = %s;" % cls(blocking))
    # (f glyphs too: they stand before the second digit by then)
    w("@NOTSPACE = %s;" % cls([plain(c) for c in PLAIN_CODES if c != SPACE]
                              + p_any() + f_any()))
    for n in ADDON_LENGTHS:
        w("@G%d = %s;" % (n, cls(g_glyph(d, n) for d in range(10))))
    w("@SEP = [%s %s];" % (plain(SPACE), plain(PLUS)))
    # what may not follow an add-on: anything but a space
    w("@ABLOCK = %s;" % cls(blocking + [plain(PLUS)]))
    for d in range(10):
        w("@X%d = %s;" % (d, cls([p_glyph(d, n) for n in range(1, MAX_RUN + 1)]
                                 + [f_glyph(d, n) for n in lengths()]
                                 + [g_glyph(d, n) for n in ADDON_LENGTHS])))
    w("@SUM = %s;" % cls("s%d" % s for s in range(10)))
    w("@FINAL = %s;" % cls("st%d" % s for s in range(10)))
    w("@SEEN = %s;" % cls(["sc%d" % s for s in range(10)] + ["st0"]
                          + ["sa%d" % s for s in range(10)]))
    w("@XS = %s;" % cls("xs%s%d" % (a, d) for a in "AB" for d in range(10)))


def write_rtl(w):
    """0. right to left: text"""
    w("lookup rtl_text {")
    for d in range(10):
        w("  sub %s by %s;" % (plain(48 + d), rtl_digit(d)))
    w("} rtl_text;")
    w("feature rtla {")
    w("  lookup rtl_text;")
    w("} rtla;")


def write_runs(w):
    """1. places from the end of each run; 2. its first digit, by length"""
    w("lookup run_lengths {")
    w("  rsub @DIGIT' [@P%d @P%d] by @P%d;" % (MAX_RUN - 1, MAX_RUN, MAX_RUN))
    for n in range(MAX_RUN - 1, 1, -1):
        w("  rsub @DIGIT' @P%d by @P%d;" % (n - 1, n))
    w("  rsub @DIGIT' by @P1;")
    w("} run_lengths;")

    starts = " ".join("@P%d" % n for n in lengths())
    w("lookup run_starts {")
    w("  ignore sub @NOTSPACE [%s]';" % starts)
    for n in lengths():
        w("  ignore sub @P%d' %s @BLOCK;" % (n, anys(n - 1)))
    for n in ADDON_LENGTHS:
        w("  ignore sub @P%d' %s @ABLOCK;" % (n, anys(n - 1)))
    for n in lengths():
        w("  sub @P%d' by @F%d;" % (n, n))
    # an add-on: a run of 2 or 5 after a space or "+" behind UPC-A or EAN-13
    for main in ADDON_MAINS:
        for n in ADDON_LENGTHS:
            w("  sub @F%d %s @SEP @P%d' by @G%d;"
              % (main, anys(main - 1), n, n))
    w("} run_starts;")


def write_weights(w):
    """3. a weight mark behind every digit of such a run"""
    g_any = [g_glyph(d, n) for n in ADDON_LENGTHS for d in range(10)]
    bases = p_any() + f_any() + g_any
    for mark in ("z1", "z3", "z9"):
        w("lookup add_%s {" % mark)
        for g in bases:
            w("  sub %s by %s %s;" % (g, g, mark))
        w("} add_%s;" % mark)
    for mark in ("zc", "zt", "za"):
        w("lookup add_%s {" % mark)
        for d in range(10):
            w("  sub %s by %s %s;" % (p_glyph(d, 1), p_glyph(d, 1), mark))
        w("} add_%s;" % mark)
    w("lookup weights {")
    w("  lookupflag IgnoreMarks;")
    for symbol in ean.LENGTHS:
        n_total = symbol.digits
        for k, mark in enumerate(weight_marks(symbol), start=1):
            n = n_total - k + 1
            if k == 1:
                w("  sub @F%d' lookup add_%s;" % (n_total, mark))
            else:
                w("  sub @F%d %s @P%d' lookup add_%s;"
                  % (n_total, anys(k - 2), n, mark))
    # EAN-5: its check value, the last weight marked za
    weights5 = ean.EAN5_WEIGHTS
    for k, weight in enumerate(weights5, start=1):
        mark = "za" if k == len(weights5) else "z%d" % weight
        if k == 1:
            w("  sub @G5' lookup add_%s;" % mark)
        else:
            w("  sub @G5 %s @P%d' lookup add_%s;"
              % (anys(k - 2), len(weights5) - k + 1, mark))
    w("} weights;")


def write_sums(w):
    """4. running sums modulo 10"""
    for t in range(10):
        w("lookup sum_%d {" % t)
        w("  sub z1 by s%d;" % t)
        w("  sub z3 by s%d;" % t)
        w("  sub zc by sc%d;" % t)
        w("  sub zt by st%d;" % t)
        w("  sub z9 by s%d;" % t)
        w("  sub za by sa%d;" % t)
        w("} sum_%d;" % t)
    w("lookup sums {")
    for mark, weight in MARK_WEIGHTS.items():
        for d in range(10):
            for s in range(10):
                w("  sub s%d @X%d %s' lookup sum_%d;"
                  % (s, d, mark, (s + weight * d) % 10))
    for mark, weight in MARK_WEIGHTS.items():
        for d in range(10):
            w("  sub @X%d %s' lookup sum_%d;" % (d, mark, weight * d % 10))
    w("} sums;")


def write_ean2(w, context):
    """EAN-2, its value 10 * d1 + d2 mod 4: the second letter B for an
    odd d2, the first by d1 and d2"""
    for letter in "AB":
        ds = [d for d in range(10) if ean.EAN2_PARITY[d % 4][1] == letter]
        w("  rsub %s @G2 %s' by %s;" % (
            context, cls(p_glyph(d, 1) for d in ds),
            cls("xs%s%d" % (letter, d) for d in ds)))
    for d1_odd in (0, 1):
        d1s = [d for d in range(10) if d % 2 == d1_odd]
        for letter in "AB":
            d2s = [d for d in range(10)
                   if ean.EAN2_PARITY[(10 * d1_odd + d) % 4][0] == letter]
            w("  rsub %s %s' %s by %s;" % (
                context, cls(g_glyph(d, 2) for d in d1s),
                cls("xs%s%d" % (a, d) for a in "AB" for d in d2s),
                cls("xa%s%d" % (letter, d) for d in d1s)))


def write_ean5(w, context):
    """EAN-5, by its check value in the mark behind its last digit"""
    count = len(ean.EAN5_WEIGHTS)
    for k in range(1, count + 1):
        for letter in "AB":
            values = [v for v in range(10)
                      if ean.EAN5_PARITY[v][k - 1] == letter]
            ahead = " ".join(["@XS"] * (count - k)
                             + [cls("sa%d" % v for v in values)])
            if k == 1:
                w("  rsub %s @G5' %s by %s;" % (
                    context, ahead,
                    cls("xa%s%d" % (letter, d) for d in range(10))))
            else:
                back = " ".join(["@G5"] + ["@PANY"] * (k - 2))
                w("  rsub %s %s @P%d' %s by %s;" % (
                    context, back, count - k + 1, ahead,
                    cls("xs%s%d" % (letter, d) for d in range(10))))


def write_addons(w):
    """5. symbol characters, right to left; first the add-ons, while the
    symbol before them is unchanged"""
    w("lookup addon {")
    w("  lookupflag UseMarkFilteringSet @SEEN;")
    for main in ADDON_MAINS:
        typed_check = main == 13
        final = "st0" if typed_check else cls("sc%d" % s for s in range(10))
        context = "@F%d %s %s @SEP" % (main, anys(main - 1), final)
        write_ean2(w, context)
        write_ean5(w, context)
    w("} addon;")


def write_symbol_place(w, symbol, k, number_set, group):
    """The rule for place k (k > 1) of `symbol` under the leading digits
    `group`, whose number sets agree there."""
    n_total = symbol.digits
    head = ("@F%d" % n_total if group == [None] else
            cls(f_glyph(lead, n_total) for lead in group))
    context = " ".join(x for x in (head, anys(k - 2)) if x)
    src = "@P%d" % (n_total - k + 1)
    if number_set == "?":
        w("  rsub %s %s' st0 by %s;" % (
            context, src, cls(set_glyph("C", d) for d in range(10))))
        w("  rsub %s %s' by %s;" % (context, src, cls([REFUSED] * 10)))
        return
    right_first = (number_set == "C"
                   and symbol_sets(symbol, 0)[k - 2] != "C")
    targets = (["xmC%d" % d for d in range(10)] if right_first
               else [set_glyph(number_set, d) for d in range(10)])
    w("  rsub %s %s' by %s;" % (context, src, cls(targets)))


def write_symbols(w):
    """5. the symbol's digits, each by its place, in the EAN-13 left half
    by the number set that the leading digit chooses"""
    w("lookup symbol {")
    w("  lookupflag UseMarkFilteringSet @FINAL;")
    for symbol in ean.LENGTHS:
        n_total = symbol.digits
        leads = range(10) if symbol.leading else [None]
        for k in range(n_total, 0, -1):
            by_set = {}
            for lead in leads:
                sets = symbol_sets(symbol, lead if lead is not None else 0)
                by_set.setdefault(sets[k - 1], []).append(lead)
            for number_set, group in sorted(by_set.items()):
                if k == 1:
                    kind = "lead" if number_set == "L" else "gA"
                    w("  rsub @F%d' by %s;" % (
                        n_total, cls("x%s%d" % (kind, d) for d in range(10))))
                else:
                    write_symbol_place(w, symbol, k, number_set, group)
    w("} symbol;")


def write_finish(w):
    """6. guards in, check digits out, the sums away; 7. the rest text"""
    w("lookup expand {")
    for d in range(10):
        w("  sub xlead%d by %s %s;" % (d, set_glyph("L", d), OUTER))
        w("  sub xgA%d by %s %s;" % (d, OUTER, set_glyph("A", d)))
        w("  sub xmC%d by %s %s;" % (d, CENTRE, set_glyph("C", d)))
    for s in range(10):
        w("  sub sc%d by %s %s;" % (s, set_glyph("C", (10 - s) % 10), OUTER))
    for a in "AB":
        for d in range(10):
            w("  sub xa%s%d by %s %s %s;" % (a, d, ADDON_GAP, ADDON_GUARD,
                                             set_glyph(a, d)))
            w("  sub xs%s%d by %s %s;" % (a, d, ADDON_SEPARATOR,
                                          set_glyph(a, d)))
    w("} expand;")
    # the add-on's gap takes the place of the space or "+"
    w("lookup drop {")
    w("  sub %s by NULL;" % plain(SPACE))
    w("  sub %s by NULL;" % plain(PLUS))
    w("} drop;")
    w("lookup gap {")
    w("  sub @SEP' lookup drop %s;" % ADDON_GAP)
    w("} gap;")
    w("lookup close {")
    w("  sub st0 by %s;" % OUTER)
    w("} close;")
    w("lookup tidy {")
    for s in range(10):
        w("  sub s%d by NULL;" % s)
        w("  sub sa%d by NULL;" % s)
        if s:
            w("  sub st%d by NULL;" % s)
    w("} tidy;")
    w("lookup plain_digits {")
    for d in range(10):
        w("  sub @X%d by %s;" % (d, plain(48 + d)))
    w("} plain_digits;")


def feature_text():
    """The feature file of the typed faces."""
    out = []
    w = out.append
    w("languagesystem DFLT dflt;")
    w("languagesystem latn dflt;")
    for step in (write_classes, write_rtl, write_runs, write_weights,
                 write_sums, write_addons, write_symbols, write_finish):
        step(w)
    for feature in ("rlig", "calt"):
        w("feature %s {" % feature)
        for name in ORDER:
            w("  lookup %s;" % name)
        w("} %s;" % feature)
    w("table GDEF {")
    w("  GlyphClassDef , , %s, ;" % cls(marks()))
    w("} GDEF;")
    return "\n".join(out) + "\n"


def add_rules(font):
    """Compiles the rules into `font`, whose glyph order holds the
    glyphs named here and in typed_tables.py."""
    addOpenTypeFeaturesFromString(font, feature_text())
    font["OS/2"].usMaxContext = maxCtxFont(font)
