# Every target installs what is missing first, so a fresh Debian 12 machine needs nothing else.
SHELL := /bin/bash
JOBS  ?= $(shell nproc)
# How many test programs run at once (scripts/test-under-load raises it).
TEST_JOBS ?= $(JOBS)
MINGW ?= x86_64-w64-mingw32-g++
WINDRES ?= x86_64-w64-mingw32-windres
DEVSERVER_PORT := 3000
DEVSERVER_ARGS ?=

FUZZ_SECONDS ?= 25

.PHONY: deps build run test shipped-walk bench fuzz devserver wincheck clean

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

# A stand-in server started here is stopped when the program ends (and writes its state file
# then, when DEVSERVER_ARGS gives --state FILE); one already answering on the port is left running.
run: build
	@if ! (exec 3<>/dev/tcp/127.0.0.1/$(DEVSERVER_PORT)) 2>/dev/null; then \
		echo "Starting the local stand-in server on 127.0.0.1:$(DEVSERVER_PORT)"; \
		build/release/bin/tabro_devserver --port $(DEVSERVER_PORT) $(DEVSERVER_ARGS) >build/release/devserver.log 2>&1 & \
		started=$$!; \
		trap 'kill $$started 2>/dev/null; wait $$started' EXIT; \
		for i in $$(seq 50); do \
			(exec 3<>/dev/tcp/127.0.0.1/$(DEVSERVER_PORT)) 2>/dev/null && break; \
			kill -0 $$started 2>/dev/null || { cat build/release/devserver.log; exit 1; }; \
			sleep 0.1; \
		done; \
	fi; \
	OVELKA_DIRECTORY_URL=$${OVELKA_DIRECTORY_URL:-http://127.0.0.1:$(DEVSERVER_PORT)/api/v1} build/release/bin/ovelka_business $(ARGS)

devserver: build
	build/release/bin/tabro_devserver --port $(DEVSERVER_PORT) $(DEVSERVER_ARGS)

# The Windows-only host file must stay buildable by the Windows toolchain.
wincheck: deps
	@mkdir -p build/wincheck
	@$(MINGW) -std=c++20 -Wall -Wextra -Werror -municode -c host/win32_host.cpp -o build/wincheck/win32_host.o
	@$(WINDRES) -I host/windows host/windows/ovelka_business.rc -O coff -o build/wincheck/ovelka_business.res
	@echo "wincheck: host/win32_host.cpp and the resources build for Windows"

test: deps wincheck
	@scripts/suite-and-walk $(JOBS) $(TEST_JOBS)

# The whole-program walk built as the program ships (the release build: no run-time type
# descriptions, the kit and app libraries static), which the sanitizer build cannot show.
shipped-walk: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target test_shipped_walk
	@QT_QPA_PLATFORM=offscreen build/release/bin/test_shipped_walk

# Every fuzzing target, built with clang into build/fuzz and run for FUZZ_SECONDS each;
# fails when a target finds a crash or a broken invariant.
fuzz:
	@scripts/install-deps --fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@scripts/fuzz-run build/fuzz/fuzz $(FUZZ_SECONDS) $(JOBS)

# Each benchmark appends its ratios to the plain Qt views to one file; every program runs
# BENCH_RUNS times (BENCH_ONLY, a grep -E pattern over their names, runs only some), and the
# table of the medians ends the run, failing when one is over its limit.
BENCH_SUMMARY := build/release/bench-ratios.tsv
BENCH_RUNS ?= 3
BENCH_ONLY ?= .
bench: export TABRO_BENCH_SUMMARY = $(abspath $(BENCH_SUMMARY))
# The first-frame function list is written again first, so the benchmarks measure the library
# laid out from the code it runs now.
bench: build
	@scripts/first-frame-functions build/release
	@rm -f $(BENCH_SUMMARY)
	@scripts/bench-runs build/release/bin $(BENCH_RUNS) '$(BENCH_ONLY)'
	@scripts/bench-summary $(BENCH_SUMMARY)

clean:
	rm -rf build
