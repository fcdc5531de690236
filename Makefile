# make run      - install what is missing, build the programs and fonts,
#                 start the program
# make test     - install what is missing, build everything, run every test
# make sanitize - every test again, built with clang under AddressSanitizer
#                 and UndefinedBehaviorSanitizer
# make fuzz     - each fuzz target for FUZZ_SECONDS (default 180) seconds
# make package  - build the Debian packages into build/packages/
# make web      - the npm package (build/barfont-<version>.tgz) and the web
#                 page (build/web/page/index.html)
BUILD ?= build
JOBS  ?= $(shell nproc)
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 180
MAKEFLAGS += --no-print-directory

.PHONY: all deps test-deps web-deps configure build programs web test run bench install package clean fuzz-build sanitize fuzz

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

package: build
	@cd $(BUILD) && cpack

# One clang build serves both: the programs, the tests and the fuzz targets,
# all under the sanitizers.
fuzz-build:
	@scripts/install-deps --test --fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DBARFONT_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

sanitize: fuzz-build
	@UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/fuzz/lsan.supp \
		ctest --test-dir $(FUZZ_BUILD) --output-on-failure -j $(JOBS)

fuzz: fuzz-build
	@tests/fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	@rm -rf $(BUILD) $(FUZZ_BUILD)
