#!/bin/sh
# scripts/install-deps and the make targets that call it: make fuzz and
# make tsan ask only for the fuzz group (a compiler, FreeType,
# nlohmann-json, fontTools, and ZXing-C++, which reads the two-dimensional
# symbols of fuzz_matrix), make sanitize for the build and clang, neither
# for the office, X or package tools; and where it cannot install, it says
# what is missing and fails.  Usage: install_deps_test.sh SOURCE_DIR
set -u
src=$1
deps=$src/scripts/install-deps
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
has() { printf '%s\n' "$1" | grep -qx "$2"; }

fuzz=$("$deps" --fuzz --list)
for p in clang libclang-rt-dev libfreetype-dev nlohmann-json3-dev libzxing-dev python3-fonttools fonts-ocr-b cmake; do
  has "$fuzz" "$p" || fail "--fuzz lacks $p"
done
for p in $(printf '%s\n' "$fuzz" | grep -E '^(qt6|libreoffice|xvfb|openbox|zint|zbar|lintian|poppler|libgtest)'); do
  fail "--fuzz installs $p"
done

sanitize=$("$deps" --sanitize --list)
for p in qt6-base-dev libgtest-dev clang libclang-rt-dev; do
  has "$sanitize" "$p" || fail "--sanitize lacks $p"
done
for p in $(printf '%s\n' "$sanitize" | grep -E '^(libreoffice|xvfb|openbox|lintian)'); do
  fail "--sanitize installs $p"
done
has "$("$deps" --test --list)" libreoffice-calc-nogui || fail "--test lacks Calc"
# The packages' group: debian/control's Build-Depends, by their names.
package=$("$deps" --package --list)
for p in dpkg-dev debhelper dh-python pybuild-plugin-pyproject qt6-base-dev libreoffice-dev; do
  has "$package" "$p" || fail "--package lacks $p"
done
for p in $(printf '%s\n' "$package" | grep -E '[(<>|,]|^debhelper-compat$'); do
  fail "--package lists $p, not a package name"
done
for p in mmdebstrap autopkgtest lintian; do
  has "$("$deps" --chroot --list)" "$p" || fail "--chroot lacks $p"
done

# What each make target asks for.
for target in fuzz-build:--fuzz tsan:--fuzz sanitize:--sanitize package:--package package-chroot:--chroot; do
  name=${target%%:*}
  want=${target#*:}
  calls=$(make -n -C "$src" "$name" BUILD=/nonexistent 2>/dev/null | grep 'install-deps' |
          sed 's/ || true$//' | sort -u)
  [ "$calls" = "scripts/install-deps $want" ] || fail "make $name runs: $calls"
done

# No root, no sudo, nothing installed: the missing packages are named.
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
printf '#!/bin/sh\nexit 1\n' >"$stubs/dpkg-query"
printf '#!/bin/sh\necho 1000\n' >"$stubs/id"
chmod +x "$stubs/dpkg-query" "$stubs/id"
err=$(PATH=$stubs /bin/sh "$deps" --fuzz 2>&1 >/dev/null)
rc=$?
[ $rc -eq 1 ] || fail "without root: status $rc"
case "$err" in
  *"need root or sudo"*clang*nlohmann-json3-dev*) ;;
  *) fail "without root it says: $err" ;;
esac
# With a sudo that fails (apt busy, no password): the same.
printf '#!/bin/sh\nexit 100\n' >"$stubs/sudo"
chmod +x "$stubs/sudo"
err=$(PATH=$stubs /bin/sh "$deps" --fuzz 2>&1 >/dev/null)
rc=$?
[ $rc -eq 1 ] || fail "with a failing sudo: status $rc"
case "$err" in
  *"apt-get update failed"*clang*) ;;
  *) fail "with a failing sudo it says: $err" ;;
esac

[ $failures -eq 0 ] && echo "ok"
[ $failures -eq 0 ]
