# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands: `make run` builds and starts the game, `make test` builds and runs the tests.
# Both install the Debian packages they need first (scripts/install-deps game, or test for all).
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
WEB_BUILD ?= build-web
# Debian's emscripten and its output run in Debian's node, whatever node comes first on PATH.
WEB_ENV = NODE_PATH=/usr/share/nodejs EM_NODE_JS=/usr/bin/node
FUZZ_SECONDS ?= 60
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

DEB_OUT ?= ..

.PHONY: all deps configure build run test test-sanitize fuzz-build fuzz web install deb clean

all: build

deps:
	@scripts/install-deps test

configure: deps
	cmake -S . -B $(BUILD) -DQUILLOT_BUILD_TESTS=ON -DQUILLOT_BUILD_BENCH=ON $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game alone. A new build dir is configured without the tests and benchmarks, whose
# packages the game does not need; `make test` turns them on in the same dir later.
run:
	@scripts/install-deps game
	if [ -f $(BUILD)/CMakeCache.txt ]; then cmake -S . -B $(BUILD) $(CMAKE_FLAGS); \
	else cmake -S . -B $(BUILD) -DQUILLOT_BUILD_TESTS=OFF -DQUILLOT_BUILD_BENCH=OFF $(CMAKE_FLAGS); fi
	cmake --build $(BUILD) -j $(JOBS) --target quillot
	$(BUILD)/app/quillot

test: build fuzz-build web
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(FUZZ_BUILD) --output-on-failure -j $(JOBS)

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer; any report fails.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DQUILLOT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# The libFuzzer targets, built with clang (with AddressSanitizer and UndefinedBehaviorSanitizer).
fuzz-build: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DQUILLOT_FUZZ=ON \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all" $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Longer runs, FUZZ_SECONDS each, growing a corpus under $(FUZZ_BUILD) from the seeds in the repo.
# A game of 256 bytes holds 256 actions and a file of rows of 256 bytes many lines: longer inputs
# only slow the search down; a typed row is read whole, as long as it comes, and a game's line
# up to its bound and a little more.
fuzz: fuzz-build
	@for target in game:256 row_text:4096 solve_line:256 game_line:4100; do \
	  name=$${target%%:*} && mkdir -p $(FUZZ_BUILD)/corpus/$$name && \
	  $(FUZZ_BUILD)/tests/fuzz/$${name}_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=$${target#*:} \
	    -print_final_stats=1 $(FUZZ_BUILD)/corpus/$$name tests/fuzz/corpus/$$name || exit 1; \
	done

# The browser page $(BUILD)/web/quillot.html: one file holding the game compiled to WebAssembly
# with emscripten, to be opened from a USB stick or a web server.
web:
	@scripts/install-deps web
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DQUILLOT_WEB=ON -DCMAKE_BUILD_TYPE=Release \
	  -DQUILLOT_PYTHON=/usr/bin/python3 \
	  -DQUILLOT_PAGE_DIR=$(CURDIR)/$(BUILD)/web $(CMAKE_FLAGS)
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

# Installs the game as a desktop program under PREFIX (bin/, the manual pages, the menu entry,
# the hicolor icon theme, share/metainfo/); DESTDIR is honoured for packaging.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package quillot_<version>_<arch>.deb, with its debug symbols' package, .buildinfo
# and .changes, built from a copy of the tree into DEB_OUT (like dpkg-buildpackage, the parent
# folder unless given) and checked by lintian.
deb:
	@scripts/install-deps deb
	JOBS=$(JOBS) scripts/build-deb $(DEB_OUT)
	v=$$(dpkg-parsechangelog -S Version) a=$$(dpkg-architecture -qDEB_HOST_ARCH) && \
	  lintian --fail-on error,warning --info $(DEB_OUT)/quillot_$${v}_$$a.changes

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
