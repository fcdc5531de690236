"""Bar patterns of the symbologies, as element widths.

Every pattern lists its elements from left to right, bar first unless said
otherwise, each as a digit: a width in modules for Code 128 and EAN/UPC, and
1 (narrow) or 2 (wide) for the two-width symbologies Code 39, Codabar and
Interleaved 2 of 5, whose wide element the font chooses (see make_fonts.py).
The size checks at the bottom run on import, so a damaged table stops the
build.
"""

# ISO/IEC 16388 (Code 39), the character table: 9 elements, bar space bar
# space bar space bar space bar, three of them wide. "*" is the start/stop
# character. Characters are separated by a narrow intercharacter gap.
CODE39 = {
    "0": "111221211", "1": "211211112", "2": "112211112", "3": "212211111",
    "4": "111221112", "5": "211221111", "6": "112221111", "7": "111211212",
    "8": "211211211", "9": "112211211",
    "A": "211112112", "B": "112112112", "C": "212112111", "D": "111122112",
    "E": "211122111", "F": "112122111", "G": "111112212", "H": "211112211",
    "I": "112112211", "J": "111122211", "K": "211111122", "L": "112111122",
    "M": "212111121", "N": "111121122", "O": "211121121", "P": "112121121",
    "Q": "111111222", "R": "211111221", "S": "112111221", "T": "111121221",
    "U": "221111112", "V": "122111112", "W": "222111111", "X": "121121112",
    "Y": "221121111", "Z": "122121111",
    "-": "121111212", ".": "221111211", " ": "122111211", "$": "121212111",
    "/": "121211121", "+": "121112121", "%": "111212121",
    "*": "121121211",
}

# EN 798 (Codabar), the character table: 7 elements, bar space bar space
# bar space bar, two or three of them wide. A, B, C and D are the start and
# stop characters. Characters are separated by a narrow intercharacter gap.
CODABAR = {
    "0": "1111122", "1": "1111221", "2": "1112112", "3": "2211111",
    "4": "1121121", "5": "2111121", "6": "1211112", "7": "1211211",
    "8": "1221111", "9": "2112111", "-": "1112211", "$": "1122111",
    ":": "2111212", "/": "2121112", ".": "2121211", "+": "1121212",
    "A": "1122121", "B": "1212112", "C": "1112122", "D": "1112221",
}

# ISO/IEC 16390 (Interleaved 2 of 5): 5 elements per digit, two of them
# wide. In a symbol character the first digit of a pair gives the bars and
# the second digit the spaces, interleaved bar, space, bar, ...
ITF_DIGITS = (
    "11221", "21112", "12112", "22111", "11212",
    "21211", "12211", "11122", "21121", "12121",
)
ITF_START = "1111"   # bar space bar space, all narrow
ITF_STOP = "211"     # wide bar, narrow space, narrow bar

# ISO/IEC 15417 (Code 128), the symbol character table: values 0 to 102,
# then START A (103), START B (104), START C (105): 6 elements, bar space bar
# space bar space, 11 modules. The stop character has 7 elements,
# 13 modules, its last bar being the termination bar.
CODE128 = (
    "212222", "222122", "222221", "121223", "121322",  # 0
    "131222", "122213", "122312", "132212", "221213",  # 5
    "221312", "231212", "112232", "122132", "122231",  # 10
    "113222", "123122", "123221", "223211", "221132",  # 15
    "221231", "213212", "223112", "312131", "311222",  # 20
    "321122", "321221", "312212", "322112", "322211",  # 25
    "212123", "212321", "232121", "111323", "131123",  # 30
    "131321", "112313", "132113", "132311", "211313",  # 35
    "231113", "231311", "112133", "112331", "132131",  # 40
    "113123", "113321", "133121", "313121", "211331",  # 45
    "231131", "213113", "213311", "213131", "311123",  # 50
    "311321", "331121", "312113", "312311", "332111",  # 55
    "314111", "221411", "431111", "111224", "111422",  # 60
    "121124", "121421", "141122", "141221", "112214",  # 65
    "112412", "122114", "122411", "142112", "142211",  # 70
    "241211", "221114", "413111", "241112", "134111",  # 75
    "111242", "121142", "121241", "114212", "124112",  # 80
    "124211", "411212", "421112", "421211", "212141",  # 85
    "214121", "412121", "111143", "111341", "131141",  # 90
    "114113", "114311", "411113", "411311", "113141",  # 95
    "114131", "311141", "411131",                      # 100
    "211412", "211214", "211232",                      # 103 START A, B, C
)
CODE128_STOP = "2331112"
CODE128_START_A, CODE128_START_B, CODE128_START_C = 103, 104, 105
CODE128_FNC1 = 102

# ISO/IEC 15420 (EAN/UPC), number set A: 4 elements, space bar space bar,
# 7 modules. Number set C has the same widths starting with a bar; number
# set B is set A read backwards (space bar space bar again).
EAN_SET_A = (
    "3211", "2221", "2122", "1411", "1132",
    "1231", "1114", "1312", "1213", "3112",
)
EAN_SET_B = tuple(p[::-1] for p in EAN_SET_A)
EAN_SET_C = EAN_SET_A
# ISO/IEC 15420, the number sets of the EAN-13 left half chosen by the
# leading digit, one letter for each of the six places.
EAN13_LEFT_PARITY = (
    "AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
    "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA",
)
# The add-ons (ISO/IEC 15420, annex; GS1 General Specifications 5.2.3):
# the number sets of EAN-2 by its value mod 4, and of EAN-5 by its check
# value (3 * (d1 + d3 + d5) + 9 * (d2 + d4)) mod 10.
EAN2_PARITY = ("AA", "AB", "BA", "BB")
EAN5_PARITY = (
    "BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA",
    "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB",
)
EAN5_WEIGHTS = (3, 9, 3, 9, 3)
EAN_NORMAL_GUARD = "111"    # bar space bar
EAN_CENTRE_GUARD = "11111"  # space bar space bar space
# UPC-E ends in a special guard instead of the centre guard, right half and
# normal guard of UPC-A.
UPCE_END_GUARD = "111111"   # space bar space bar space bar
# The EAN-2 and EAN-5 add-ons (ISO/IEC 15420, annex on add-on symbols): a
# start guard, then the digits in number sets A and B with a separator
# between each two.
ADDON_GUARD = "112"         # bar space bar, the second bar 2 wide: 1011
ADDON_SEPARATOR = "11"      # space bar: 01
# ISO/IEC 15420, UPC-E: the number sets of its six digits by the check
# digit, for number system 0; number system 1 takes the other set at every
# place.
UPCE_PARITY = (
    "BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
    "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB",
)

# AIM USS-93 (Code 93), the character table: 6 elements, bar space bar
# space bar space, 9 modules, for the values 0-46 (the 43 characters of
# Code 39, then the shifts ($) (%) (/) (+)). The start and stop character
# is the same; the stop is followed by a termination bar of 1 module.
CODE93 = (
    "131112", "111213", "111312", "111411", "121113",  # 0-4
    "121212", "121311", "111114", "131211", "141111",  # 5-9
    "211113", "211212", "211311", "221112", "221211",  # A-E
    "231111", "112113", "112212", "112311", "122112",  # F-J
    "132111", "111123", "111222", "111321", "121122",  # K-O
    "131121", "212112", "212211", "211122", "211221",  # P-T
    "221121", "222111", "112122", "112221", "122121",  # U-Y
    "123111", "121131", "311112", "311211", "321111",  # Z - . space $
    "112131", "113121", "211131",                      # / + %
    "121221", "312111", "311121", "122211",            # ($) (%) (/) (+)
)
CODE93_START_STOP = "111141"
CODE93_TERMINATION = "1"

# MSI Plessey: each digit its four bits, most significant first; a 0 bit
# is a narrow bar and a wide space, a 1 bit a wide bar and a narrow space.
# The start is a wide bar and a narrow space, the stop a narrow bar, a wide
# space and a narrow bar.
MSI_BITS = {"0": "12", "1": "21"}
MSI_START = "21"
MSI_STOP = "121"


def _widths(pattern):
    return [int(c) for c in pattern]


def _check():
    assert len(CODE39) == 44, len(CODE39)
    for ch, p in CODE39.items():
        assert len(p) == 9 and p.count("2") == 3 and set(p) <= {"1", "2"}, ch
    assert len(set(CODE39.values())) == len(CODE39)

    assert len(CODABAR) == 20, len(CODABAR)
    for ch, p in CODABAR.items():
        # the digits and - $ have two wide elements, the others three
        wide = 2 if ch in "0123456789-$" else 3
        assert len(p) == 7 and p.count("2") == wide and set(p) <= {"1", "2"}, ch
    assert len(set(CODABAR.values())) == len(CODABAR)

    assert len(ITF_DIGITS) == 10
    for d, p in enumerate(ITF_DIGITS):
        assert len(p) == 5 and p.count("2") == 2 and set(p) <= {"1", "2"}, d
    assert len(set(ITF_DIGITS)) == 10

    assert len(CODE128) == 106, len(CODE128)
    for v, p in enumerate(CODE128):
        w = _widths(p)
        # 11 modules, every element 1-4 wide, the bars even in sum
        assert len(w) == 6 and sum(w) == 11 and max(w) <= 4, v
        assert sum(w[0::2]) % 2 == 0, v
    assert len(set(CODE128)) == len(CODE128)
    assert sum(_widths(CODE128_STOP)) == 13

    assert len(EAN_SET_A) == 10
    for d, p in enumerate(EAN_SET_A):
        w = _widths(p)
        # 7 modules; set A has odd parity: an odd number of bar modules
        assert len(w) == 4 and sum(w) == 7 and (w[1] + w[3]) % 2 == 1, d
    assert len(set(EAN_SET_A) | set(EAN_SET_B)) == 20
    assert sum(_widths(UPCE_END_GUARD)) == 6
    assert sum(_widths(ADDON_GUARD)) == 4
    assert sum(_widths(ADDON_SEPARATOR)) == 2
    assert len(set(UPCE_PARITY)) == 10
    assert all(len(p) == 6 and p.count("A") == 3 for p in UPCE_PARITY)
    assert len(set(EAN13_LEFT_PARITY)) == 10
    assert len(set(EAN2_PARITY)) == 4 and len(set(EAN5_PARITY)) == 10
    assert all(p.count("B") == 2 for p in EAN5_PARITY)
    assert all(len(p) == 6 and p[0] == "A" for p in EAN13_LEFT_PARITY)

    assert len(CODE93) == 47
    for v, p in enumerate(CODE93 + (CODE93_START_STOP,)):
        w = _widths(p)
        # 9 modules, 3 bars and 3 spaces of 1 to 4 modules
        assert len(w) == 6 and sum(w) == 9 and max(w) <= 4, v
    assert len(set(CODE93 + (CODE93_START_STOP,))) == 48


_check()
