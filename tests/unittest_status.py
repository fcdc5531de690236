"""unittest.main for the Python tests under CTest: exit status 1 when a
test failed, 77 (which CTest reports as skipped) when none failed but one
was skipped, a tool it needs being missing, 0 when every test ran and
passed. unittest alone exits 0 with skipped tests, which CTest would count
as passed."""
import sys
import unittest

SKIPPED = 77


def main(argv):
    result = unittest.main(argv=argv, verbosity=2, exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    if result.skipped:
        print(f"SKIPPED: {len(result.skipped)} of {result.testsRun} tests:")
        for test, reason in result.skipped:
            print(f"  {test}: {reason}")
        sys.exit(SKIPPED)
    sys.exit(0)
