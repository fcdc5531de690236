// Why an entry gives no barcode: every refusal of the encoders, each once,
// under its name (Windows-1252 bytes, as the entry).
//
// The windows' own texts stand as the windows have always shown them
// (Fixed), "!!" and all. The others are spelt to match them:
// - "Bitte um Eingabe" for an empty entry, with " !!" in the faces of
//   Code 39 alone, as the Code 39 window says it;
// - "Maximal %s Stellen !!" for every length limit;
// - "Das %s. Zeichen ist im %s nicht darstellbar" for every character a
//   symbology cannot carry, the position counted from 1, and the
//   symbology named as its window or its help line names it;
// - msWrongCheckDigit, naming the right one, for a check digit typed wrong;
// - a symbology's name first ("UPC-A: bitte ...") where the text is about a
//   length that the symbology shares with others.
// Message() puts its arguments in place of the "%s", in order.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

enum TMessage : unsigned char {
  msEmptyEntry,
  msEmptyEntry39,
  msTooLong,
  msOnlyDigits,
  msOnlyDigits128C,
  msNotDrawable,
  msNotLatin1,
  msWrongCheckDigit,
  msNoBarcode,
  msOdd128C,
  msOdd2of5,
  msBlank39,
  msBlankEan,
  msBlankUpcA,
  msAddOnLength,
  msNoAddOn,
  msUpceLength,
  msUpceNumberSystem,
  msUpceNotSuppressible,
  msUpceNotCanonical,
  msNotAnIsbn,
  msCodabarOlderEnds,
  msCodabarBothEnds,
  msCodabarEndsInside,
  msGs1Field,
  msGs1Exactly,
  msGs1AtLeast,
  msGs1AtMost,
  msGs1WrongLength,
  msGs1BadChar,
  msGs1Padding,
  msGs1PaddedLength,
  msGs1BadDate,
  msGs1NoClose,
  msGs1Unknown,
  msGs1NoData,
  msDmTooLong,
  msDmMost,
  msDmNotShape,
  msLeitcodeLength,
  msIdentcodeLength,
  msPznLength,
  msPznCheckSumTen,
  msItf14Length,
  msImbTracking,
  msImbRouting,
  msImbIdentifier,
  msFieldsNotUtf8,
  msFieldsTooMany,
  msFieldSays,
  msFieldRequired,
  msFieldTooLong,
  msFieldCheckDigit,
  msFieldsTogether,
  msPayloadBytes,
  msPayloadChars,
  msQrVersionLimit,
  msAmountRange,
  msIbanForm,
  msIbanCountry,
  msIbanLength,
  msRfForm,
  msReferenceOrText,
  msBicForm,
  msBicRequired,
  msPurposeForm,
  msEpcVersion,
  msPznForm,
  msExpiryForm,
  msPackFormat,
  msSwissIban,
  msQrIbanNeedsQrr,
  msQrrNeedsQrIban,
  msQrrForm,
  msCurrency,
  msCountryForm,
  msDlNoKey,
  msDlTwoKeys,
  msDlDomain,
  msQrTooLong,
  msQrBeyondAscii,
  msNotGs1,
  msCount,  // not a message: the number of them
};

struct TMessageText {
  TMessage Message;
  std::string_view Text;
  bool Fixed = false;  // as the windows show it, never respelt
};

// clang-format off
inline constexpr std::array kMessages = {
    TMessageText{msEmptyEntry, "Bitte um Eingabe", true},
    TMessageText{msEmptyEntry39, "Bitte um Eingabe !!", true},
    TMessageText{msTooLong, "Maximal %s Stellen !!", true},
    TMessageText{msOnlyDigits, "Nur Zahlen von 0 - 9 !!", true},
    TMessageText{msOnlyDigits128C, "Bitte beim Code 128 C nur Zahlen von 0 - 9 eingeben", true},
    TMessageText{msNotDrawable, "Das %s. Zeichen ist im %s nicht darstellbar"},
    // after msNotDrawable: Windows-1252 codes 128-159 that FNC4 cannot reach
    TMessageText{msNotLatin1, ": %s gibt es in Latin-1 nicht"},
    TMessageText{msWrongCheckDigit, "Pr\xFC" "fziffer falsch, richtig ist %s"},
    // what an empty display means, for those who see no window
    TMessageText{msNoBarcode, "Diese Eingabe ergibt keinen Barcode"},
    // an odd entry kept as it is where the window would pad it with a 0
    TMessageText{msOdd128C, "Code 128 C braucht eine gerade Anzahl von Ziffern: bitte eine 0 "
                            "voranstellen oder Code 128 AUTO w\xE4hlen"},
    TMessageText{msOdd2of5, "2 aus 5 braucht eine gerade Anzahl von Ziffern: bitte eine 0 "
                            "voranstellen oder die Pr\xFC" "fziffer anh\xE4ngen"},
    // what the empty display of these windows means
    TMessageText{msBlank39, "Code 39 nimmt nur Ziffern, Gro\xDF" "buchstaben ohne Umlaute, das "
                            "Leerzeichen und - . $ / + %"},
    TMessageText{msBlankEan, "EAN und UPC: bitte 7 oder 8 Ziffern (EAN-8), 11 (UPC-A), 12 oder 13 "
                             "(EAN-13) eingeben"},
    TMessageText{msBlankUpcA, "UPC-A: bitte 11 Ziffern eingeben, oder 12 mit der Pr\xFC" "fziffer"},
    TMessageText{msAddOnLength, "Der Zusatzcode hat 2 oder 5 Ziffern"},
    TMessageText{msNoAddOn, "Zusatzcodes gibt es nur zu EAN-13, UPC-A und UPC-E"},
    TMessageText{msUpceLength, "UPC-E: bitte 6, 7 oder 8 Ziffern eingeben, oder eine UPC-A mit 11 "
                               "oder 12"},
    TMessageText{msUpceNumberSystem, "UPC-E hat das Nummernsystem 0 oder 1"},
    TMessageText{msUpceNotSuppressible, "Diese UPC-A l\xE4sst sich nicht als UPC-E schreiben"},
    TMessageText{msUpceNotCanonical, "Keine g\xFCltige UPC-E, richtig ist %s"},
    TMessageText{msNotAnIsbn, "Keine g\xFCltige ISBN, ISMN oder ISSN"},
    TMessageText{msCodabarOlderEnds, "Start- und Stoppzeichen sind A, B, C oder D; T, N, * und E "
                                     "gibt es nicht"},
    TMessageText{msCodabarBothEnds, "Bitte Start- und Stoppzeichen beide angeben oder keins"},
    TMessageText{msCodabarEndsInside, "Start- und Stoppzeichen stehen nur am Anfang und am Ende"},
    // GS1 element strings: the field, "AI (01)", then what is wrong with it
    TMessageText{msGs1Field, "AI (%s)"},
    TMessageText{msGs1Exactly, "%s verlangt genau %s Stellen"},
    TMessageText{msGs1AtLeast, "%s verlangt mindestens %s Stellen"},
    TMessageText{msGs1AtMost, "%s erlaubt maximal %s Stellen"},
    TMessageText{msGs1WrongLength, "%s: falsche L\xE4nge"},
    TMessageText{msGs1BadChar, "%s: Das %s. Zeichen ist nicht erlaubt"},
    TMessageText{msGs1Padding, "%s: \"=\" nur als letztes oder vorletztes Zeichen"},
    TMessageText{msGs1PaddedLength, "%s: mit \"=\" am Ende muss die L\xE4nge durch 3 teilbar sein"},
    TMessageText{msGs1BadDate, "%s: %s ist kein g\xFCltiges Datum"},
    TMessageText{msGs1NoClose, "Nach \"%s\" fehlt \")\""},
    TMessageText{msGs1Unknown, "Unbekannter %s"},
    TMessageText{msGs1NoData, "%s ohne Daten"},
    // Data Matrix: the largest size of the shape, its codewords, the entry's
    TMessageText{msDmTooLong, "Zu lang f\xFCr Data Matrix: %s fasst h\xF6" "chstens %s Codew\xF6rter, "
                              "diese Eingabe braucht %s"},
    // after msDmTooLong where the shape is square: what 144x144 holds
    TMessageText{msDmMost, " (h\xF6" "chstens %s Ziffern, %s Gro\xDF" "buchstaben oder %s Bytes)"},
    TMessageText{msDmNotShape, "Die Gr\xF6\xDF" "e %s ist nicht %s"},
    // the carriers' codes: their lengths, with the check digit or without
    TMessageText{msLeitcodeLength, "Der Leitcode hat 13 Ziffern, oder 14 mit der Pr\xFC" "fziffer"},
    TMessageText{msIdentcodeLength, "Der Identcode hat 11 Ziffern, oder 12 mit der Pr\xFC" "fziffer"},
    TMessageText{msPznLength, "Die PZN hat 7 Ziffern, oder 8 mit der Pr\xFC" "fziffer (eine alte "
                              "PZN7: ihre 6 Ziffern ohne die Pr\xFC" "fziffer)"},
    TMessageText{msPznCheckSumTen, "Diese PZN gibt es nicht: ihre Pr\xFC" "fsumme ergibt 10"},
    TMessageText{msItf14Length, "ITF-14 hat 13 Ziffern, oder 14 mit der Pr\xFC" "fziffer"},
    TMessageText{msImbTracking, "Intelligent Mail: bitte den Tracking-Code mit 20 Ziffern eingeben, "
                                "dann die Routing-Postleitzahl mit 0, 5, 9 oder 11 Ziffern"},
    TMessageText{msImbRouting, "Intelligent Mail: die Routing-Postleitzahl hat 0, 5, 9 oder 11 "
                               "Ziffern"},
    TMessageText{msImbIdentifier, "Intelligent Mail: die zweite Ziffer des Tracking-Codes ist 0 "
                                  "bis 4"},
    // Entries of several fields (payment codes, medicine packs): the field
    // named first, "IBAN: Pr\xFC" "fziffer falsch"
    TMessageText{msFieldsNotUtf8, "Die Eingabe ist kein g\xFCltiges UTF-8"},
    TMessageText{msFieldsTooMany, "H\xF6" "chstens %s Felder, durch Tabulatoren getrennt"},
    TMessageText{msFieldSays, "%s: %s"},
    TMessageText{msFieldRequired, "bitte angeben"},
    TMessageText{msFieldTooLong, "maximal %s Zeichen"},
    TMessageText{msFieldCheckDigit, "Pr\xFC" "fziffer falsch"},
    TMessageText{msFieldsTogether, "%s und %s zusammen maximal %s Zeichen"},
    TMessageText{msPayloadBytes, "Die Daten haben %s Bytes, erlaubt sind %s"},
    TMessageText{msPayloadChars, "Die Daten haben %s Zeichen, erlaubt sind %s"},
    TMessageText{msQrVersionLimit, "Die Daten passen nicht in einen QR-Code bis Version %s"},
    TMessageText{msAmountRange, "von 0,01 bis 999999999,99, h\xF6" "chstens zwei Nachkommastellen"},
    TMessageText{msIbanForm, "zwei Buchstaben f\xFCr das Land, zwei Pr\xFC" "fziffern, dann "
                             "Buchstaben und Ziffern"},
    TMessageText{msIbanCountry, "dieses Land hat keine IBAN"},
    TMessageText{msIbanLength, "eine IBAN aus %s hat %s Stellen"},
    TMessageText{msRfForm, "RF, zwei Pr\xFC" "fziffern und bis zu 21 Buchstaben oder Ziffern"},
    TMessageText{msReferenceOrText, "%s oder %s, nicht beides"},
    TMessageText{msBicForm, "8 oder 11 Zeichen: 4 Buchstaben Bank, 2 Land, 2 Zeichen Ort, "
                            "3 Filiale"},
    TMessageText{msBicRequired, "in Version 001 bitte angeben"},
    TMessageText{msPurposeForm, "4 Buchstaben"},
    TMessageText{msEpcVersion, "001 oder 002"},
    TMessageText{msPznForm, "8 Ziffern (PZN8) oder die PPN, 12 Ziffern ab 11"},
    TMessageText{msExpiryForm, "JJMMTT, der Tag 00 f\xFCr den ganzen Monat"},
    TMessageText{msPackFormat, "IFA oder GS1"},
    TMessageText{msSwissIban, "nur eine IBAN aus CH oder LI"},
    TMessageText{msQrIbanNeedsQrr, "zur QR-IBAN geh\xF6rt eine QR-Referenz aus 27 Ziffern"},
    TMessageText{msQrrNeedsQrIban, "eine QR-Referenz nur mit QR-IBAN, sonst eine RF-Referenz "
                                   "oder keine"},
    TMessageText{msQrrForm, "27 Ziffern"},
    TMessageText{msCurrency, "CHF oder EUR"},
    TMessageText{msCountryForm, "zwei Buchstaben (ISO 3166)"},
    TMessageText{msDlNoKey, "GS1 Digital Link braucht einen Prim\xE4rschl\xFCssel, z. B. AI (01)"},
    TMessageText{msDlTwoKeys, "Nur ein Prim\xE4rschl\xFCssel: %s und %s"},
    TMessageText{msDlDomain, "bitte https:// oder http:// und den Namen, ohne ?, # und "
                             "Leerzeichen"},
    // QR Code: what version 40 holds of the entry's kind, the level
    TMessageText{msQrTooLong, "Zu lang f\xFCr einen QR-Code: h\xF6" "chstens %s Zeichen bei "
                              "Fehlerkorrektur %s"},
    // after msQrTooLong where the entry holds characters beyond ASCII
    TMessageText{msQrBeyondAscii, " (ein Zeichen au\xDF" "erhalb ASCII z\xE4hlt als 2 bis 4)"},
    // a GS1 entry's character beyond ASCII, its position counted from 1
    TMessageText{msNotGs1, "Das %s. Zeichen ist in GS1-Daten nicht erlaubt"},
};
// clang-format on

static_assert(kMessages.size() == msCount, "one text for each message, none without a name");
static_assert(
    [] {
      for (std::size_t i = 0; i < kMessages.size(); ++i)
        if (kMessages[i].Message != i || kMessages[i].Text.empty()) return false;
      return true;
    }(),
    "the texts stand in the order of TMessage");

constexpr std::string_view MessageText(TMessage message) { return kMessages[message].Text; }

// The text of `message`, each "%s" replaced by the next of `arguments`.
std::string Message(TMessage message, std::initializer_list<std::string_view> arguments);

// The messages built most often: a length limit, a character at `position`
// (from 1) that `symbology` cannot carry, a check digit whose right value
// is `right`.
std::string TooLong(std::size_t limit);
std::string NotDrawable(std::size_t position, std::string_view symbology);
std::string WrongCheckDigit(std::string_view right);
