# make run      - install what is missing, build the programs and fonts,
#                 start the program
# make test     - install what is missing, build everything, run every test
# make sanitize - every test again, built with clang under AddressSanitizer
#                 and UndefinedBehaviorSanitizer
# make fuzz     - each fuzz target for FUZZ_SECONDS (default 180) seconds
# make tsan     - the library's thread test under ThreadSanitizer
# make package  - the Debian source package and every binary package, built
#                 by dpkg-buildpackage into build/packages/
# make package-chroot - the same in a clean Debian 12 chroot with only the
#                 Build-Depends, then lintian, autopkgtest and a second
#                 build that must give the same .deb files
# make web      - the npm package (build/barfont-<version>.tgz) and the web
#                 page (build/web/page/index.html)
BUILD ?= build
JOBS  ?= $(shell nproc)
FUZZ_BUILD     ?= build-fuzz
SANITIZE_BUILD ?= build-sanitize
TSAN_BUILD     ?= build-tsan
FUZZ_SECONDS ?= 180
MAKEFLAGS += --no-print-directory

.PHONY: all deps test-deps web-deps configure build programs web test run bench install package package-chroot clean fuzz-build sanitize fuzz tsan

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null

# Everything: the programs, the library, the add-in, the tests, the benchmarks.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

programs: configure
	@cmake --build $(BUILD) -j $(JOBS) --target barfont_programs

test-deps: deps
	@scripts/install-deps --test

web-deps: deps
	@scripts/install-deps --web

web: web-deps configure
	@cmake --build $(BUILD) -j $(JOBS) --target barfont_web

test: test-deps build web
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: programs
	@$(BUILD)/bin/barfont

bench: build
	@scripts/install-deps --dev
	@$(BUILD)/bin/barfont_bench_batch
	@$(BUILD)/bin/barfont_bench_windows
	@bench/startup.sh $(BUILD)

install: build
	@cmake --install $(BUILD)

# Where Build-Depends cannot be installed, build-packages says which
# packages it leaves out for them, or stops naming them.
package:
	@scripts/install-deps --package || true
	@JOBS=$(JOBS) packaging/build-packages $(BUILD)/packages

package-chroot:
	@scripts/install-deps --chroot
	@JOBS=$(JOBS) packaging/chroot-build $(BUILD)/chroot

# The sanitizer and fuzz trees are clang builds of their own. make fuzz and
# make tsan build only the encoders, fonts, library and batch command
# (BARFONT_CORE_ONLY), and install only what those need.
CLANG_CMAKE = CC=clang CXX=clang++ cmake -S . -DCMAKE_BUILD_TYPE=RelWithDebInfo

fuzz-build:
	@scripts/install-deps --fuzz
	@$(CLANG_CMAKE) -B $(FUZZ_BUILD) -DBARFONT_FUZZ=ON -DBARFONT_CORE_ONLY=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Everything, the fuzz targets' seed runs included (the WebAssembly is
# the same whatever the host build: its tests run in make test); the tests'
# own tools come with make test (install-deps --test), and tests without
# them report themselves skipped.
sanitize:
	@scripts/install-deps --sanitize
	@$(CLANG_CMAKE) -B $(SANITIZE_BUILD) -DBARFONT_FUZZ=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/fuzz/lsan.supp \
		ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

fuzz: fuzz-build
	@tests/fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

tsan:
	@scripts/install-deps --fuzz
	@$(CLANG_CMAKE) -B $(TSAN_BUILD) -DBARFONT_TSAN=ON -DBARFONT_CORE_ONLY=ON >/dev/null
	@cmake --build $(TSAN_BUILD) -j $(JOBS)
	@ctest --test-dir $(TSAN_BUILD) --output-on-failure

clean:
	@rm -rf $(BUILD) $(FUZZ_BUILD) $(SANITIZE_BUILD) $(TSAN_BUILD)
