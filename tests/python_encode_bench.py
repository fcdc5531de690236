#!/usr/bin/python3
"""How long the Python module's encode() takes, against the least a call
through ctypes can take: barfont_encode_n and barfont_result_free, the
bare pair, on the same entries.

    taskset -c 2 tests/python_encode_bench.py build [calls]   (default 200000)

(beside the Python tests, which may name symbologies; it checks nothing)

For each entry, seven rounds of `calls` calls of each in turn, alternating
which goes first; the figures are the medians per call, and the ratio is
encode()'s, the result's bar_text, face and size read, over the pair's.
"""
import ctypes
import glob
import os
import statistics
import sys
import time

CASES = [
    ("ean", "400638133393"),
    ("code128b", "Barcode 12"),
    ("code128", "Hello 1234567890"),
    ("ean128", "(01)09501101530003(17)140704(10)AB-123"),
]
ROUNDS = 7


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    calls = int(sys.argv[2]) if len(sys.argv) > 2 else 200000
    found = glob.glob(os.path.join(build, "lib", "**", "libbarfont.so.1"), recursive=True)
    if not found:
        sys.exit(f"no libbarfont.so.1 under {build}/lib: build it first")
    os.environ["BARFONT_LIBRARY"] = os.path.abspath(found[0])
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "python"))
    import barfont  # noqa: E402

    lib = ctypes.CDLL(os.environ["BARFONT_LIBRARY"])
    p, size, text = ctypes.c_void_p, ctypes.c_size_t, ctypes.c_char_p
    lib.barfont_encode_n.restype = p
    lib.barfont_encode_n.argtypes = (text, size, text, size, text, size)
    lib.barfont_result_free.restype = None
    lib.barfont_result_free.argtypes = (p,)
    encode_n, free = lib.barfont_encode_n, lib.barfont_result_free

    for symbology, entry in CASES:
        name, data = symbology.encode(), entry.encode()

        def bare():
            for _ in range(calls):
                free(encode_n(name, len(name), b"", 0, data, len(data)))

        def module():
            for _ in range(calls):
                r = barfont.encode(symbology, entry)
                r.bar_text, r.face, r.size

        times = {bare: [], module: []}
        for round_ in range(ROUNDS):
            for f in (bare, module) if round_ % 2 == 0 else (module, bare):
                started = time.process_time()
                f()
                times[f].append((time.process_time() - started) / calls * 1e6)
        pair, call = statistics.median(times[bare]), statistics.median(times[module])
        print(f"{symbology:9} {entry!r:42} encode() {call:.2f} us, the bare pair {pair:.2f} us, "
              f"ratio {call / pair:.2f}")


if __name__ == "__main__":
    main()
