/* libbarfont as a C program sees it: a table of cases, then the same table
 * from several threads at once. Built as C against the installed library.
 *
 * The expected strings come from the fonts' character maps by hand: EAN-13
 * 400638133393 is the left half in number sets A/B by the leading 4
 * (ABAABB), each digit + 10 or + 20, the right half + 30, check digit 1
 * (GS1 modulo 10); Code 128 B "ABC" is start B (162), the data, check value
 * (104 + 33 + 2*34 + 3*35) mod 103 = 1 as "!", stop (164); GS1's element
 * string (01)09501101530003(10)AB-123 is start C (163), FNC1 (165), the
 * pairs 01 09 50 11 01 53 00 03 10 as value + 32, Code B (171), "AB-123",
 * check value 67 as "c" (105 + 1*102 + 2*1 + 3*9 + ... + 17*19, mod 103),
 * stop; Code 128 B "AB" has check value (104 + 33 + 2*34) mod 103 = 102,
 * code 173, which leaves as U+F0AD, as codes 32 and 34 leave as U+F020
 * and U+F022. */
#include <barfont.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct Case {
  const char* symbology;
  unsigned options; /* with an option text: the options it names */
  const char* entry;
  size_t length; /* 0: strlen(entry) */
  barfont_kind kind;
  const char* bar_text; /* BARFONT_KIND_BARCODE; the face is barfont_face's */
  int size;
  const char* readable;
  int has_plain_line;
  const char* message;   /* other kinds; NULL: any non-empty text */
  const char* new_entry; /* NULL: the entry is not changed */
  /* barfont_encode_n and barfont_face_n where either is set: the name's
   * length (0: strlen) and the option text (NULL: none). */
  size_t symbology_length;
  const char* option_text;
};

static const struct Case kCases[] = {
    {"ean", 0, "400638133393", 0, BARFONT_KIND_BARCODE,
     "4"
     "\xEF\x80\xA2"
     ":D@=LE#QQQWQO\xEF\x80\xA2",
     34, "4006381333931", 0, "", NULL, 0, NULL},
    {"ean", BARFONT_DEMO, "9638507", 0, BARFONT_KIND_BARCODE,
     "\xEF\x80\xA2"
     "C@=B#SNUR\xEF\x80\xA2",
     34, "96385074", 0, "", NULL, 0, NULL},
    {"ean", 0, "03600029145", 0, BARFONT_KIND_BARCODE, "\xEF\x80\xA2:=@:::#PWORSP\xEF\x80\xA2", 34,
     "036000291452", 0, "", NULL, 0, NULL},
    {"ean", 0, "12", 0, BARFONT_KIND_BLANK, "", 0, "", 0, NULL, NULL, 0, NULL},
    {"ean", 0, "12345a7", 0, BARFONT_KIND_CONVERT_ERROR, "", 0, "", 0,
     "'a' ist kein g\xC3\xBCltiger Integerwert.", NULL, 0, NULL},
    {"code39", 0, "ABC-123", 0, BARFONT_KIND_BARCODE, "*ABC-123*", 24, "ABC-123", 1, "", NULL, 0,
     NULL},
    {"code39", 0, "", 0, BARFONT_KIND_MESSAGE, "", 0, "", 0, "Bitte um Eingabe !!", NULL, 0, NULL},
    {"code39", 0, "ABCDEFGHIJKLMNOPQRS", 0, BARFONT_KIND_MESSAGE, "", 0, "", 0,
     "Maximal 18 Stellen !!", NULL, 0, NULL},
    {"code39", 0, "abc", 0, BARFONT_KIND_BLANK, "", 0, "", 0, NULL, NULL, 0, NULL},
    {"2of5", BARFONT_CHECK_DIGIT, "1234567", 0, BARFONT_KIND_BARCODE,
     "\xEF\x80\xA2"
     "0F\\j#",
     30, "12345670", 1, "", "12345670", 0, NULL},
    {"2of5", BARFONT_CHECK_DIGIT, "1a3", 0, BARFONT_KIND_CONVERT_ERROR, "", 0, "", 0,
     "'a' ist kein g\xC3\xBCltiger Integerwert.", NULL, 0, NULL},
    {"2of5", BARFONT_POST | BARFONT_DEMO, "00", 0, BARFONT_KIND_BARCODE, NULL, 30, "00", 1, "",
     NULL, 0, NULL},
    {"code128b", 0, "ABC", 0, BARFONT_KIND_BARCODE,
     "\xC2\xA2"
     "ABC!\xC2\xA4",
     44, "ABC", 1, "", NULL, 0, NULL},
    {"ean128", 0, "(01)09501101530003(10)AB-123", 0, BARFONT_KIND_BARCODE,
     "\xC2\xA3\xC2\xA5!)R+!U\xEF\x80\xA0#*\xC2\xAB"
     "AB-123c\xC2\xA4",
     44, "(01)09501101530003(10)AB-123", 1, "", NULL, 0, NULL},
    {"code128b", 0, "AB", 0, BARFONT_KIND_BARCODE,
     "\xC2\xA2"
     "AB\xEF\x82\xAD\xC2\xA4",
     44, "AB", 1, "", NULL, 0, NULL},
    {"code128b", 0, "M\xC3\xBCller", 0, BARFONT_KIND_MESSAGE, "", 0, "", 0,
     "Das 2. Zeichen ist im Code 128 nicht darstellbar", NULL, 0, NULL},
    /* An odd entry in Code 128 C and 2 of 5 is refused; with BARFONT_PAD
     * padded as in the windows, and the result says so. */
    {"code128c", 0, "12345", 0, BARFONT_KIND_MESSAGE, "", 0, "", 0,
     "Code 128 C braucht eine gerade Anzahl von Ziffern: bitte eine 0 voranstellen oder Code 128 "
     "AUTO w\xC3\xA4hlen",
     NULL, 0, NULL},
    {"code128c", BARFONT_PAD, "12345", 0, BARFONT_KIND_BARCODE, NULL, 44, "123450", 1, "", "123450",
     0, NULL},
    {"code128c", 0, "1234", 0, BARFONT_KIND_BARCODE, NULL, 44, "1234", 1, "", NULL, 0, NULL},
    {"2of5", 0, "12345", 0, BARFONT_KIND_MESSAGE, "", 0, "", 0,
     "2 aus 5 braucht eine gerade Anzahl von Ziffern: bitte eine 0 voranstellen oder die "
     "Pr\xC3\xBC"
     "fziffer anh\xC3\xA4ngen",
     NULL, 0, NULL},
    {"2of5", BARFONT_PAD | BARFONT_POST, "12345", 0, BARFONT_KIND_BARCODE, NULL, 30, "123450", 1,
     "", "123450", 0, NULL},
    {"2of5", 0, "012345", 0, BARFONT_KIND_BARCODE, NULL, 30, "012345", 1, "", NULL, 0, NULL},
    {"2of5", 0, "12345", 0, BARFONT_KIND_BARCODE, NULL, 30, "123450", 1, "", "123450", 0, "pad"},
    /* UPC-A alone: 12 digits are a UPC-A with its check digit. */
    {"upca", 0, "036000291452", 0, BARFONT_KIND_BARCODE,
     "\xEF\x80\xA2"
     ":=@:::#PWORSP\xEF\x80\xA2",
     34, "036000291452", 0, "", NULL, 0, NULL},
    {"upca", 0, "036000291451", 0, BARFONT_KIND_MESSAGE, "", 0, "", 0,
     "Pr\xC3\xBC"
     "fziffer falsch, richtig ist 2",
     NULL, 0, NULL},
    {"upca", 0, "12", 0, BARFONT_KIND_BLANK, "", 0, "", 0,
     "UPC-A: bitte 11 Ziffern eingeben, oder 12 mit der Pr\xC3\xBC"
     "fziffer",
     NULL, 0, NULL},
    {"code128b", BARFONT_PAD, "1", 0, BARFONT_KIND_USAGE_ERROR, "", 0, "", 0,
     "pad gilt nur f\xC3\xBCr 2of5, code128c", NULL, 0, NULL},
    /* Not UTF-8, or outside the fonts' code page: named, never replaced. */
    {"code39", 0, "A\xFF", 0, BARFONT_KIND_INPUT_ERROR, "", 0, "", 0, NULL, NULL, 0, NULL},
    {"code128b", 0, "A\xC4\x80", 0, BARFONT_KIND_INPUT_ERROR, "", 0, "", 0, NULL, NULL, 0, NULL},
    /* A control character a message names is shown, not sent: a NUL as
     * U+2400, which does not end the message, ESC and BEL as U+241B and
     * U+2407, U+0081 (code 0x81, which Windows-1252 leaves undefined) as
     * "<U+0081>"; an unknown option word likewise. */
    {"2of5", BARFONT_CHECK_DIGIT,
     "1\0"
     "3",
     3, BARFONT_KIND_CONVERT_ERROR, "", 0, "", 0,
     "'\xE2\x90\x80' ist kein g\xC3\xBCltiger Integerwert.", NULL, 0, NULL},
    {"ean128", 0, "(\x1B]0;x\x07)1", 0, BARFONT_KIND_MESSAGE, "", 0, "", 0,
     "Unbekannter AI (\xE2\x90\x9B]0;x\xE2\x90\x87)", NULL, 0, NULL},
    {"ean128", 0,
     "(\0"
     "1",
     3, BARFONT_KIND_MESSAGE, "", 0, "", 0, "Nach \"(\xE2\x90\x80" "1\" fehlt \")\"", NULL, 0,
     NULL},
    {"ean128", 0, "(\xC2\x81)1", 0, BARFONT_KIND_MESSAGE, "", 0, "", 0,
     "Unbekannter AI (<U+0081>)", NULL, 0, NULL},
    {"ean", 0, "1", 0, BARFONT_KIND_USAGE_ERROR, "", 0, "", 0,
     "Unbekannte Option \xE2\x80\x9E\xE2\x90\x9B[1m\xE2\x80\x9C: demo, post, check-digit, pad, ecc=..., qr-version=..., eci=..., modulo=..., shape=..., size=..., bearers=... oder cross=...",
     NULL, 0, "\x1B[1m"},
    /* A NUL byte is a character of the entry, not its end. */
    {"code39", 0, "A\0B", 3, BARFONT_KIND_BLANK, "", 0, "", 0, NULL, NULL, 0, NULL},
    {"aztec", 0, "A", 0, BARFONT_KIND_USAGE_ERROR, "", 0, "", 0, NULL, NULL, 0, NULL},
    {"code39", BARFONT_POST, "A", 0, BARFONT_KIND_USAGE_ERROR, "", 0, "", 0, NULL, NULL, 0, NULL},
    /* A name that is not UTF-8 is refused without its bytes in the message. */
    {"\xFF", 0, "1", 0, BARFONT_KIND_USAGE_ERROR, "", 0, "", 0,
     "Der Name der Symbologie ist kein g\xC3\xBCltiges UTF-8", NULL, 0, NULL},
    {"ean\xC3", 0, "1", 0, BARFONT_KIND_USAGE_ERROR, "", 0, "", 0,
     "Der Name der Symbologie ist kein g\xC3\xBCltiges UTF-8", NULL, 0, NULL},
    /* Names and option texts with their lengths: a NUL is refused. */
    {"code39\0junk", 0, "A", 0, BARFONT_KIND_USAGE_ERROR, "", 0, "", 0,
     "Der Name der Symbologie enth\xC3\xA4lt ein NUL-Zeichen", NULL, 11, NULL},
    {"code39", 0, "A", 0, BARFONT_KIND_BARCODE, "*A*", 24, "A", 1, "", NULL, 6, NULL},
    {"code39x", 0, "A", 0, BARFONT_KIND_BARCODE, "*A*", 24, "A", 1, "", NULL, 6, NULL},
    {"ean", BARFONT_DEMO, "9638507", 0, BARFONT_KIND_BARCODE,
     "\xEF\x80\xA2"
     "C@=B#SNUR\xEF\x80\xA2",
     34, "96385074", 0, "", NULL, 0, " Demo "},
    {"2of5", BARFONT_POST | BARFONT_DEMO, "00", 0, BARFONT_KIND_BARCODE, NULL, 30, "00", 1, "",
     NULL, 0, "--post DEMO"},
    {"2of5", BARFONT_CHECK_DIGIT, "1234567", 0, BARFONT_KIND_BARCODE,
     "\xEF\x80\xA2"
     "0F\\j#",
     30, "12345670", 1, "", "12345670", 0, "check-digit"},
    {"ean", 0, "1", 0, BARFONT_KIND_USAGE_ERROR, "", 0, "", 0, "post gilt nur f\xC3\xBCr 2of5, leitcode, identcode",
     NULL, 0, "demo post"},
    {"ean", 0, "1", 0, BARFONT_KIND_USAGE_ERROR, "", 0, "", 0,
     "Unbekannte Option \xE2\x80\x9E"
     "frob\xE2\x80\x9C: demo, post, check-digit, pad, ecc=..., qr-version=..., eci=..., modulo=..., shape=..., size=..., bearers=... oder cross=...",
     NULL, 0, "demo frob"},
    {"ean", 0, "1", 0, BARFONT_KIND_USAGE_ERROR, "", 0, "", 0,
     "Der Text der Optionen ist kein g\xC3\xBCltiges UTF-8", NULL, 0, "demo \xFF"},
    {"\xFF", 0, "1", 0, BARFONT_KIND_USAGE_ERROR, "", 0, "", 0,
     "Der Name der Symbologie ist kein g\xC3\xBCltiges UTF-8", NULL, 0, "frob"},
    /* A message quotes 24 characters at most, then "...". */
    {"qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq", 0, "1", 0, BARFONT_KIND_USAGE_ERROR, "", 0, "", 0,
     "Unbekannte Symbologie \xE2\x80\x9Eqqqqqqqqqqqqqqqqqqqqqqqq\xE2\x80\xA6\xE2\x80\x9C", NULL, 0,
     NULL},
    {"ean128", 0, "(0123456789012345678901234567890123456789", 0, BARFONT_KIND_MESSAGE, "", 0, "",
     0, "Nach \"(01234567890123456789012\xE2\x80\xA6\" fehlt \")\"", NULL, 0, NULL},
};
#define CASE_COUNT (sizeof kCases / sizeof kCases[0])

/* The result of a case, through barfont_encode_n where the case gives a
 * length or an option text, through barfont_encode otherwise; `face` gets
 * what barfont_face or barfont_face_n says for the same arguments. */
static barfont_result* Encode(const struct Case* c, const char** face) {
  size_t length = c->length != 0 ? c->length : strlen(c->entry);
  const int counted = c->symbology_length != 0 || c->option_text != NULL;
  size_t name_length = c->symbology_length != 0 ? c->symbology_length : strlen(c->symbology);
  size_t option_length = c->option_text != NULL ? strlen(c->option_text) : 0;
  *face = counted ? barfont_face_n(c->symbology, name_length, c->option_text, option_length)
                  : barfont_face(c->symbology, c->options);
  return counted ? barfont_encode_n(c->symbology, name_length, c->option_text, option_length,
                                    c->entry, length)
                 : barfont_encode(c->symbology, c->options, c->entry, length);
}

/* Everything a result holds, written one after the other into `out`
 * (texts with their lengths); the number of bytes, 0 when they do not
 * fit. */
enum { kSnapshotBytes = 1024 };
static size_t Snapshot(const barfont_result* r, const char* face, char* out) {
  const char* texts[5];
  size_t lengths[5], at = 0;
  int numbers[6];
  texts[0] = barfont_result_bar_text(r, &lengths[0]);
  texts[1] = barfont_result_readable(r, &lengths[1]);
  texts[2] = barfont_result_new_entry(r, &lengths[2]);
  texts[3] = barfont_result_face(r);
  lengths[3] = strlen(texts[3]);
  texts[4] = barfont_result_message(r);
  lengths[4] = strlen(texts[4]);
  numbers[0] = (int)barfont_result_kind(r);
  numbers[1] = barfont_result_size(r);
  numbers[2] = barfont_result_has_plain_line(r);
  numbers[3] = barfont_result_entry_changed(r);
  numbers[4] = barfont_result_clear_string(r);
  numbers[5] = face != NULL;
  memcpy(out, numbers, sizeof numbers);
  at = sizeof numbers;
  for (int i = 0; i < 5; ++i) {
    if (at + sizeof lengths[i] + lengths[i] > kSnapshotBytes) return 0;
    memcpy(out + at, &lengths[i], sizeof lengths[i]);
    memcpy(out + at + sizeof lengths[i], texts[i], lengths[i]);
    at += sizeof lengths[i] + lengths[i];
  }
  return at;
}

/* The option words of `flags`, as barfont_encode_n takes them, into `out`. */
static const char* Words(unsigned flags, char* out) {
  static const struct {
    unsigned bit;
    const char* word;
  } kWords[] = {{BARFONT_DEMO, "demo"},
                {BARFONT_POST, "post"},
                {BARFONT_CHECK_DIGIT, "check-digit"},
                {BARFONT_PAD, "pad"}};
  out[0] = '\0';
  for (size_t i = 0; i < sizeof kWords / sizeof kWords[0]; ++i)
    if (flags & kWords[i].bit) {
      if (out[0] != '\0') strcat(out, " ");
      strcat(out, kWords[i].word);
    }
  return out;
}

/* 1 when barfont_encode_record gives the case what `r` holds. */
static int RecordAgrees(const struct Case* c, const barfont_result* r) {
  char words[64], buffer[512];
  const char* options = c->option_text != NULL ? c->option_text : Words(c->options, words);
  size_t name_length = c->symbology_length != 0 ? c->symbology_length : strlen(c->symbology);
  size_t length = c->length != 0 ? c->length : strlen(c->entry), n;
  barfont_record record;
  const size_t need = barfont_encode_record(c->symbology, name_length, options, strlen(options),
                                            c->entry, length, &record, buffer, sizeof buffer);
  const char* text = barfont_result_bar_text(r, &n);
  int same = need > 0 && need <= sizeof buffer && record.kind == barfont_result_kind(r) &&
             record.size == barfont_result_size(r) &&
             record.has_plain_line == barfont_result_has_plain_line(r) &&
             record.entry_changed == barfont_result_entry_changed(r) &&
             record.clear_string == barfont_result_clear_string(r) &&
             record.lines == barfont_result_lines(r) && record.bar_text_length == n &&
             memcmp(record.bar_text, text, n) == 0 &&
             strcmp(record.face, barfont_result_face(r)) == 0 &&
             strcmp(record.message, barfont_result_message(r)) == 0;
  text = barfont_result_readable(r, &n);
  same = same && record.readable_length == n && memcmp(record.readable, text, n) == 0;
  text = barfont_result_new_entry(r, &n);
  return same && record.new_entry_length == n && memcmp(record.new_entry, text, n) == 0;
}

/* 0 when the result is the case's; otherwise prints why. */
static int Check(const struct Case* c, int quiet) {
  const char* face;
  barfont_result* r = Encode(c, &face);
  /* The face for the name and option bits, which the library's own tests
   * hold to the table of faces. */
  char name[64] = "";
  const char* expected_face;
  size_t name_length;
  int bad = 0;
  size_t n;
  const char* text;
  if (r == NULL) return 1;
  name_length = c->symbology_length != 0 ? c->symbology_length : strlen(c->symbology);
  if (name_length < sizeof name) memcpy(name, c->symbology, name_length);
  expected_face = barfont_face(name, c->options);
#define EXPECT(cond, what)                                                 \
  do {                                                                     \
    if (!(cond)) {                                                         \
      if (!quiet) printf("%s \"%s\": %s\n", c->symbology, c->entry, what); \
      bad = 1;                                                             \
    }                                                                      \
  } while (0)
  EXPECT(barfont_result_kind(r) == c->kind, "kind");
  /* The face without an entry: the result's, or none where the name or
   * the options are refused. */
  if (c->kind == BARFONT_KIND_BARCODE)
    EXPECT(face != NULL && expected_face != NULL && strcmp(face, expected_face) == 0,
           "barfont_face");
  if (c->kind == BARFONT_KIND_USAGE_ERROR) EXPECT(face == NULL, "barfont_face");
  text = barfont_result_bar_text(r, &n);
  if (c->bar_text != NULL) EXPECT(n == strlen(c->bar_text) && strcmp(text, c->bar_text) == 0, text);
  EXPECT(strcmp(barfont_result_face(r), c->kind == BARFONT_KIND_BARCODE ? expected_face : "") == 0,
         barfont_result_face(r));
  EXPECT(barfont_result_size(r) == c->size, "size");
  EXPECT(strcmp(barfont_result_readable(r, NULL), c->readable) == 0,
         barfont_result_readable(r, NULL));
  EXPECT(barfont_result_has_plain_line(r) == c->has_plain_line, "has_plain_line");
  text = barfont_result_message(r);
  if (c->message != NULL) {
    EXPECT(strcmp(text, c->message) == 0, text);
  } else {
    EXPECT(text[0] != '\0', "an empty message");
  }
  EXPECT(barfont_result_entry_changed(r) == (c->new_entry != NULL), "entry_changed");
  if (c->new_entry != NULL)
    EXPECT(strcmp(barfont_result_new_entry(r, NULL), c->new_entry) == 0, "new_entry");
  EXPECT(RecordAgrees(c, r), "barfont_encode_record");
#undef EXPECT
  barfont_result_free(r);
  return bad;
}

/* Each case's result in the single-threaded run, which every thread must
 * give again, byte for byte. */
static char gSnapshots[CASE_COUNT][kSnapshotBytes];
static size_t gSnapshotLengths[CASE_COUNT];
static int gRounds = 2000;
enum { kMaxThreads = 64 };
static int gCounts[kMaxThreads];

static void* Worker(void* arg) {
  int* failures = arg;
  char got[kSnapshotBytes];
  for (int round = 0; round < gRounds; ++round)
    for (size_t k = 0; k < CASE_COUNT; ++k) {
      /* Each thread its own order, so that different symbologies run at
       * the same time. */
      const size_t i = (k + (size_t)round * 7 + (size_t)(failures - gCounts)) % CASE_COUNT;
      const char* face;
      barfont_result* r = Encode(&kCases[i], &face);
      const size_t n = r != NULL ? Snapshot(r, face, got) : 0;
      if (n == 0 || n != gSnapshotLengths[i] || memcmp(got, gSnapshots[i], n) != 0) ++*failures;
      if (r != NULL && !RecordAgrees(&kCases[i], r)) ++*failures;
      barfont_result_free(r);
    }
  return NULL;
}

/* Usage: c_api_test [THREADS ROUNDS] (8 and 2000 unless given). */
int main(int argc, char** argv) {
  int failures = 0, threads = 8;
  if (argc == 3) {
    threads = atoi(argv[1]);
    gRounds = atoi(argv[2]);
  }
  if (threads < 1 || threads > kMaxThreads || gRounds < 1) {
    printf("usage: c_api_test [THREADS ROUNDS], at most %d threads\n", kMaxThreads);
    return 2;
  }
  for (size_t i = 0; i < CASE_COUNT; ++i) failures += Check(&kCases[i], 0);
  for (size_t i = 0; i < CASE_COUNT; ++i) {
    const char* face;
    barfont_result* r = Encode(&kCases[i], &face);
    gSnapshotLengths[i] = r != NULL ? Snapshot(r, face, gSnapshots[i]) : 0;
    if (gSnapshotLengths[i] == 0) ++failures;
    barfont_result_free(r);
  }

  /* The post-code faces are faces of their own; a check digit keeps the
   * face; an option a symbology does not take gives none. */
  if (barfont_face("2of5", BARFONT_POST) == NULL ||
      strcmp(barfont_face("2of5", BARFONT_POST), barfont_face("2of5", 0)) == 0)
    ++failures;
  if (barfont_face("ean", 0) == NULL) ++failures;
  if (barfont_face("ean", BARFONT_CHECK_DIGIT) != NULL) ++failures;
  if (barfont_face("code39", 0) == NULL ||
      strcmp(barfont_face("code39", BARFONT_CHECK_DIGIT), barfont_face("code39", 0)) != 0)
    ++failures;
  if (barfont_face("codabar", 0) == NULL) ++failures;
  if (barfont_face("aztec", 0) != NULL) ++failures;
  /* What a failed allocation hands on reads as an empty result. */
  if (barfont_result_kind(NULL) != BARFONT_KIND_USAGE_ERROR ||
      barfont_result_message(NULL)[0] != 0 || barfont_result_bar_text(NULL, NULL)[0] != 0)
    ++failures;
  barfont_result_free(NULL);
  if (strcmp(barfont_version(), BARFONT_EXPECTED_VERSION) != 0) ++failures;
  if (failures != 0) {
    printf("single thread: %d failures\n", failures);
    return 1;
  }

  pthread_t ids[kMaxThreads];
  for (int t = 0; t < threads; ++t)
    if (pthread_create(&ids[t], NULL, Worker, &gCounts[t]) != 0) return 1;
  for (int t = 0; t < threads; ++t) {
    pthread_join(ids[t], NULL);
    failures += gCounts[t];
  }
  if (failures != 0) {
    printf("%d threads: %d results differ from the single-threaded ones\n", threads, failures);
    return 1;
  }
  printf("ok: %d threads, %zu results each, equal to the single-threaded ones\n", threads,
         (size_t)gRounds * CASE_COUNT);
  return 0;
}
