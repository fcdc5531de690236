/* libbarfont: the strings that barfont's barcode fonts draw as symbols,
 * for programs written in C or anything that can call C.
 *
 *   barfont_result* r = barfont_encode("ean", 0, "400638133393", 12);
 *   if (r && barfont_result_kind(r) == BARFONT_KIND_BARCODE)
 *     printf("%s in \"%s\"\n", barfont_result_bar_text(r, NULL), barfont_result_face(r));
 *   barfont_result_free(r);
 *
 * Every text going in and out is UTF-8: a name or an entry that is not is
 * refused, and every returned text is UTF-8 whatever the input was. A
 * message quotes at most a few characters of what it was given. Results are owned by the caller
 * and freed with barfont_result_free. The library keeps no state: every
 * function may be called from any number of threads at once, and a result
 * may be read from any thread while no one frees it.
 */
#ifndef BARFONT_H
#define BARFONT_H

#include <stddef.h>

#if defined(__GNUC__) && defined(BARFONT_BUILDING)
#define BARFONT_API __attribute__((visibility("default")))
#else
#define BARFONT_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The version of this interface; it grows only when functions are added. */
#define BARFONT_API_VERSION 3

/* Options, or-ed together. */
#define BARFONT_DEMO 0x1u /* the demo faces; the strings stay the same */
/* "2of5", "leitcode", "identcode": the post-code faces */
#define BARFONT_POST 0x2u
/* "2of5": an odd entry gets its check digit first; "code39", "code39ext":
 * the modulo-43 check character before the stop; "msi": a second modulo-10
 * check digit */
#define BARFONT_CHECK_DIGIT 0x4u
/* "2of5" and "code128c" only: an odd entry is padded with "0" for the
 * symbol, as the windows pad it, and the result says so (entry changed).
 * Without it such an entry is refused with BARFONT_KIND_MESSAGE, naming the
 * ways out: a leading 0, the check digit, or "code128". */
#define BARFONT_PAD 0x8u

typedef enum barfont_kind {
  /* A barcode string, to be set in barfont_result_face. */
  BARFONT_KIND_BARCODE = 0,
  /* The entry is refused; barfont_result_message says why, as the barcode
   * window does ("Maximal 25 Stellen !!"). */
  BARFONT_KIND_MESSAGE = 1,
  /* The window would show an empty display (a Code 39 character outside its
   * set, an EAN length that fits no symbology); the message says why. */
  BARFONT_KIND_BLANK = 2,
  /* A character is not a digit; the message is the window's error box
   * text: "'x' ist kein gültiger Integerwert." */
  BARFONT_KIND_CONVERT_ERROR = 3,
  /* The entry is not UTF-8, or holds a character that the fonts' code page
   * (Windows-1252) lacks; the message names it. */
  BARFONT_KIND_INPUT_ERROR = 4,
  /* Unknown symbology or option, one the symbology does not take, or a name
   * or option text that is not UTF-8 or holds a NUL. */
  BARFONT_KIND_USAGE_ERROR = 5
} barfont_kind;

typedef struct barfont_result barfont_result;

/* Encodes `entry` (`length` bytes of UTF-8; NUL is a character like any
 * other) for the symbology named as barfont-encode names it ("ean",
 * "code128", "qr" ...): barfont_symbology_name lists every name, and
 * barfont-encode --help the same with a line on what each takes. The entry
 * of a symbology of several fields holds them tab-separated (see
 * barfont_symbology_fields). Never fails for bad input, which the
 * result describes; NULL only when memory runs out. An odd entry for
 * "code128c", or for "2of5" without BARFONT_CHECK_DIGIT, is refused unless
 * BARFONT_PAD asks for the 0 that the windows append. */
BARFONT_API barfont_result* barfont_encode(const char* symbology, unsigned options,
                                           const char* entry, size_t length);

/* The same with the symbology's name and the options as texts of the
 * lengths given, as a caller that holds counted strings has them (a
 * scripting language, a spreadsheet cell): a NUL inside a name refuses the
 * call instead of ending the name. `options` holds the words "demo",
 * "post", "check-digit" and "pad" (barfont_option_name's) between blanks,
 * in any case and with or without leading dashes ("demo post",
 * "--check-digit"); NULL or empty is none. A valued option is a word
 * "name=value" (barfont_valued_option's names: "ecc=Q", "qr-version=5",
 * "eci=none"), refused where the symbology does not take it.
 * A name or option text that is not UTF-8, or holds a NUL, is refused as
 * BARFONT_KIND_USAGE_ERROR, as an unknown one is. Since version 2. */
BARFONT_API barfont_result* barfont_encode_n(const char* symbology, size_t symbology_length,
                                             const char* options, size_t options_length,
                                             const char* entry, size_t length);

/* For many entries in a row, without an allocation per call. Since
 * version 3. */

/* An empty result (kind BARFONT_KIND_USAGE_ERROR) for barfont_encode_into;
 * NULL when memory runs out. Freed with barfont_result_free. */
BARFONT_API barfont_result* barfont_result_new(void);

/* barfont_encode into an existing result, which then describes this entry
 * alone, whatever it held before; its kind is returned. A result keeps its
 * memory from call to call, so that once it has held entries of a size,
 * filling it again allocates nothing. Texts read from the result before
 * are invalid after the call. NULL gives BARFONT_KIND_USAGE_ERROR; when
 * memory runs out the result is left empty, of that kind. One result is
 * for one thread at a time. */
BARFONT_API barfont_kind barfont_encode_into(barfont_result* result, const char* symbology,
                                             unsigned options, const char* entry, size_t length);

/* barfont_encode writing into the caller's `buffer` of `size` bytes: for
 * BARFONT_KIND_BARCODE the string for the barcode font, for every other
 * kind the message, as many whole characters as fit with a NUL after
 * them (nothing where `size` is 0): a text that is cut ends before the
 * first character that does not fit, never inside one, so that the buffer
 * holds UTF-8 too. Returns the text's whole length without the NUL, as
 * snprintf does: the call is to be made again with a larger buffer when
 * that is `size` or more. `kind`, where not NULL, receives the kind. */
BARFONT_API size_t barfont_encode_to(const char* symbology, unsigned options, const char* entry,
                                     size_t length, char* buffer, size_t size, barfont_kind* kind);

/* Every field of a result in one call, with no result to free, for a
 * caller to whom each call costs (a scripting language through its
 * foreign function interface). The numbers are what the barfont_result_*
 * accessors of the same names give; each text lies in the caller's buffer
 * with a NUL after it and its length beside it (a text may hold NUL bytes
 * of its own), empty where it does not apply. Since version 3. */
typedef struct barfont_record {
  barfont_kind kind;
  int size;
  int has_plain_line;
  int entry_changed;
  int clear_string;
  int lines;
  int matrix_rows;
  int matrix_columns;
  const char* bar_text;
  size_t bar_text_length;
  const char* face;
  size_t face_length;
  const char* readable;
  size_t readable_length;
  const char* message;
  size_t message_length;
  const char* new_entry;
  size_t new_entry_length;
} barfont_record;

/* barfont_encode_n into `record` (NULL: not written), the texts one after
 * the other into the caller's `buffer` of `size` bytes, which they then
 * point into (an empty text may point elsewhere). Returns the room the
 * texts need: their bytes and a NUL for each of the five. Where
 * that is more than `size`, the buffer is left as it is and the record's
 * texts are empty, its numbers filled: the call is to be made again with
 * a buffer that large. 0 when memory runs out, the record then empty, of
 * kind BARFONT_KIND_USAGE_ERROR. Each thread keeps the memory of its last
 * call of barfont_encode, barfont_encode_n, barfont_encode_to and this
 * function for the next, some tens of kilobytes at most (what a longer
 * entry needed is given back), freed when the thread ends. */
BARFONT_API size_t barfont_encode_record(const char* symbology, size_t symbology_length,
                                         const char* options, size_t options_length,
                                         const char* entry, size_t length,
                                         barfont_record* record, char* buffer, size_t size);

/* Frees a result; NULL is allowed. */
BARFONT_API void barfont_result_free(barfont_result* result);

/* The accessors below take NULL as an empty result of kind
 * BARFONT_KIND_USAGE_ERROR. */

BARFONT_API barfont_kind barfont_result_kind(const barfont_result* result);

/* The texts below are never NULL and always end in a NUL byte; where
 * `length` is not NULL it receives the length in bytes without it (a text
 * may hold NUL bytes of its own). Each is empty where it does not apply. */

/* BARFONT_KIND_BARCODE: the string for the barcode font, in the Unicode
 * form that other programs draw. */
BARFONT_API const char* barfont_result_bar_text(const barfont_result* result, size_t* length);

/* BARFONT_KIND_BARCODE: the face name (as barfont_face gives it) and the point
 * size the symbol is made for (0 otherwise). */
BARFONT_API const char* barfont_result_face(const barfont_result* result);
BARFONT_API int barfont_result_size(const barfont_result* result);

/* BARFONT_KIND_BARCODE: the readable text for under the symbol: the line
 * that the window shows in Arial 10 pt, or for EAN and UPC, whose faces
 * draw their digits themselves, the number the symbol carries, its check
 * digit included. barfont_result_has_plain_line tells which: 1 when the
 * window shows the text as a line of its own, 0 for EAN and UPC. */
BARFONT_API const char* barfont_result_readable(const barfont_result* result, size_t* length);
BARFONT_API int barfont_result_has_plain_line(const barfont_result* result);

/* Every kind but BARFONT_KIND_BARCODE: why there is no barcode, in
 * German. */
BARFONT_API const char* barfont_result_message(const barfont_result* result);

/* 1 when the symbol carries another entry than the one given (BARFONT_PAD
 * pads an odd entry with "0"; BARFONT_CHECK_DIGIT appends the check
 * digit), which is then barfont_result_new_entry. */
BARFONT_API int barfont_result_entry_changed(const barfont_result* result);
BARFONT_API const char* barfont_result_new_entry(const barfont_result* result, size_t* length);

/* 1 when the window would also empty its string field (Code 128 C). */
BARFONT_API int barfont_result_clear_string(const barfont_result* result);

/* The face a symbology's symbols are set in with these options, without
 * an entry; NULL for an unknown symbology or an option it does not take.
 * The string is static. */
BARFONT_API const char* barfont_face(const char* symbology, unsigned options);

/* barfont_face with the name and options as barfont_encode_n takes them;
 * NULL where barfont_encode_n refuses them. Since version 2. */
BARFONT_API const char* barfont_face_n(const char* symbology, size_t symbology_length,
                                       const char* options, size_t options_length);

/* What the library offers, for listing it; since version 2. The name of
 * symbology number `index`, counted from 0 in the order of barfont-encode
 * --help; NULL past the last. The string is static. */
BARFONT_API const char* barfont_symbology_name(size_t index);

/* The options a symbology takes, or-ed (BARFONT_DEMO always); 0 for an
 * unknown name or NULL. */
BARFONT_API unsigned barfont_symbology_options(const char* symbology);

/* The word for one option (BARFONT_POST: "post"), as barfont-encode spells
 * it after "--" (it has no BARFONT_PAD, "pad": it pads as the windows do);
 * NULL for anything but a single option. The string is static. */
BARFONT_API const char* barfont_option_name(unsigned option);

/* Two-dimensional symbols (QR Code): the entry is taken as UTF-8 as it
 * is, every Unicode character included, and barfont_result_bar_text is
 * the symbol's rows of cells joined by LF ("\n", none after the last),
 * each cell a Braille pattern U+2800-U+28FF that the matrix faces draw as
 * 2 x 4 modules; the quiet zone is part of it. Since version 3. */

/* The lines of a barcode string: 1 for a one-dimensional symbol. */
BARFONT_API int barfont_result_lines(const barfont_result* result);
/* A two-dimensional symbol's modules, rows and columns, without its quiet
 * zone (a QR Code of version 1: 21 and 21); 0 for the others. */
BARFONT_API int barfont_result_matrix_rows(const barfont_result* result);
BARFONT_API int barfont_result_matrix_columns(const barfont_result* result);
/* 1 for a two-dimensional symbology ("qr"), 0 for the others and an
 * unknown name. */
BARFONT_API int barfont_symbology_is_matrix(const char* symbology);
/* The valued options a symbology takes, bit i for barfont_valued_option
 * number i; 0 for an unknown name. */
BARFONT_API unsigned barfont_symbology_valued(const char* symbology);
/* The fields of a symbology whose entry is several fields, tab-separated
 * in this order: their German names (UTF-8) with "; " between them,
 * "Empfänger; IBAN; ..." (a Calc function's parameters, the keyword fields
 * of Python and npm); "" for an entry of one text, NULL for an unknown
 * name. The string is static. */
BARFONT_API const char* barfont_symbology_fields(const char* symbology);
/* Valued option number `index`, from 0: its name, its values as
 * barfont-encode --help shows them ("L|M|Q|H", "N" for a number), its
 * default and its help line; static strings (any pointer may be NULL).
 * 0 past the last, 1 otherwise. */
BARFONT_API int barfont_valued_option(size_t index, const char** name, const char** values,
                                      const char** default_value, const char** help);

/* The library's version, "1.2.0". */
BARFONT_API const char* barfont_version(void);

#ifdef __cplusplus
}
#endif

#endif /* BARFONT_H */
