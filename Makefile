# Thin wrapper over CMake. `make run` and `make test` do the whole set-up on a
# fresh Debian 12 machine: missing packages, configure, build.

BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench bench-cli clean

all: build

deps:
	@tools/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/quelmar

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD) -DQUELMAR_BUILD_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	$(BUILD)/bin/interval_bench

# Throughput of quelmar-solve on a generated batch of 1,000,000 equations.
bench-cli: bench
	$(BUILD)/bin/gen_batch 1000000 > $(BUILD)/batch.jsonl
	@echo "quelmar-solve on 1,000,000 equations:"
	@/usr/bin/env time -f "%e s elapsed, %M KB peak" $(BUILD)/bin/quelmar-solve \
		--decimal-separator . --thousands-separator , < $(BUILD)/batch.jsonl > /dev/null

clean:
	rm -rf $(BUILD)
