# The front door: every target installs the packages it needs that are
# missing (scripts/install-deps.sh), then drives CMake.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
# Tests spend much of their time waiting on windows, web pages and servers:
# on a small machine twice as many run at once as there are cores.
TEST_JOBS ?= $(shell n=$(JOBS); echo $$(( n < 4 ? 2 * n : n )))
RELEASE_DIR := build/release
TEST_DIR := build/test
export CCACHE_NOHASHDIR := 1
export CCACHE_DIR ?= $(CURDIR)/build/ccache

.PHONY: all deps release debug-test run test bench screenshot gallery artwork fuzz clean

all: release

deps:
	@bash scripts/install-deps.sh run

# The benchmarks stay out of "all": only "make bench" builds them.
release: deps
	@cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DLW_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS)

run: release
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
	  $(RELEASE_DIR)/bin/loomwright; \
	else \
	  echo "No display: starting Loomwright on a virtual one."; \
	  xvfb-run -a -s "-screen 0 1280x800x24" $(RELEASE_DIR)/bin/loomwright; \
	fi

debug-test:
	@bash scripts/install-deps.sh test
	@start=$$(date +%s); \
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLW_SANITIZE=ON -DLW_SHARED_LIBS=ON >/dev/null && \
	cmake --build $(TEST_DIR) -j $(JOBS) && \
	echo "Build took $$(( $$(date +%s) - start )) s"

# One CTest run under a virtual display: tests labelled "gui" use it, the
# others have DISPLAY removed and so run truly headless. The display must not
# reset when its last client leaves, or a test that connects at that moment
# is refused.
test: debug-test
	@cd $(TEST_DIR) && xvfb-run -a -s "-screen 0 1280x800x24 -noreset" \
	  ctest --output-on-failure -j $(TEST_JOBS)

bench: release
	@bash scripts/install-deps.sh bench
	@cmake -S . -B $(RELEASE_DIR) -DLW_BUILD_BENCH=ON >/dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS) --target benchmarks
	@bash scripts/run-benchmarks.sh $(RELEASE_DIR)

screenshot: release
	@bash scripts/install-deps.sh screenshot
	@bash scripts/screenshot.sh $(RELEASE_DIR) build/screenshot.png

# Every window once, as pictures under build/gallery/<locale>/ with the
# toolkit's log; fails on a toolkit warning.
gallery: release
	@bash scripts/install-deps.sh --screenshot
	@bash scripts/gallery.sh $(RELEASE_DIR) build/gallery

# Draws the About picture, the welcome banner, the preview's mode notices and
# the project templates' thumbnails into Resources/ again; they are committed.
artwork: release
	@cmake --build $(RELEASE_DIR) -j $(JOBS) --target draw-artwork
	@xvfb-run -a $(RELEASE_DIR)/bin/draw-artwork Resources

# Every fuzz target for FUZZ_SECONDS, FUZZ_JOBS at a time, on a work copy of
# its corpus. Not part of "make test".
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= $(shell nproc)
fuzz:
	@bash scripts/install-deps.sh fuzz
	@cmake -S . -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLW_FUZZ=ON >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target fuzzers
	@bash scripts/run-fuzz.sh build/fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

clean:
	rm -rf build
