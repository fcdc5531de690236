# make run   - install what is missing, build, start the program
# make test  - install what is missing, build, run every test
# make package - build the Debian packages into build/packages/
BUILD ?= build
JOBS  ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: all deps test-deps configure build test run bench install package clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test-deps: deps
	@scripts/install-deps --test

test: test-deps build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: build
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

clean:
	@rm -rf $(BUILD)
