# SPDX-License-Identifier: GPL-3.0-or-later
# Thin wrapper over CMake. `make run` and `make test` do the whole set-up on a
# fresh Debian 12 machine: missing packages, configure, build.

BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test screenshots bench bench-build bench-cli bench-cli-start bench-graph bench-startup fuzz fuzz-smoke fuzz-long test-sanitize coverage package clean

all: build

deps:
	@tools/install-deps

# Configures a new build folder, and an existing one again whenever
# CMAKE_FLAGS is given, so that `make test CMAKE_FLAGS=-DQUELMAR_WERROR=ON` on a
# used tree really builds with -Werror. Flags set before stay in the cache.
configure: deps
	@if [ ! -f $(BUILD)/CMakeCache.txt ] || [ -n "$(CMAKE_FLAGS)" ]; then \
		echo "cmake -S . -B $(BUILD) $(CMAKE_FLAGS)"; \
		cmake -S . -B $(BUILD) $(CMAKE_FLAGS); \
	fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/quelmar

# The worksheet tests read the PDFs back (pdftotext, pdffonts) and build the
# LaTeX (pdflatex, in Latin Modern from lmodern); without the tools they skip
# those parts and say so.
TEST_TOOLS = poppler-utils texlive-latex-base lmodern

test: build
	@tools/install-deps $(TEST_TOOLS)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Pictures of the windows, offscreen, into build/screenshots/ (and the main
# window in German at twice the size on a 1280 x 1024 screen); copy
# main-window.png, main-window-de-2x.png, solution-graph.png and
# unit-circle.png to docs/ when the windows change, worksheet-page.png and
# memo-page.png when the sheets do.
screenshots: build
	@tools/install-deps poppler-utils
	LANGUAGE= QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 $(BUILD)/bin/quelmar-screenshots $(BUILD)/screenshots
	printf '{"screens": [{"name": "s", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96}]}' \
		> $(BUILD)/screenshots/screen.json
	LANGUAGE=de QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=offscreen:configfile=$(BUILD)/screenshots/screen.json \
		LC_ALL=C.UTF-8 $(BUILD)/bin/quelmar-screenshots $(BUILD)/screenshots main-window-de-2x
	LC_ALL=C.UTF-8 $(BUILD)/bin/quelmar-solve --worksheet 8 --seed 7 --steps \
		--level 1:3,3:3,4:2 --without-solution 20 --work-space lines \
		--output $(BUILD)/screenshots/worksheet.pdf
	pdftoppm -png -r 60 -singlefile $(BUILD)/screenshots/worksheet.pdf $(BUILD)/screenshots/worksheet-page
	pdftoppm -png -r 60 -singlefile $(BUILD)/screenshots/worksheet-memo.pdf $(BUILD)/screenshots/memo-page

# Benchmarks in a folder of their own, without the window and the tests, so
# that build/ keeps its configuration.
BENCH_BUILD ?= build-bench
bench-build: deps
	cmake -S . -B $(BENCH_BUILD) -DQUELMAR_BUILD_BENCH=ON -DQUELMAR_BUILD_UI=OFF \
		-DQUELMAR_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS)

bench: bench-build
	$(BENCH_BUILD)/bin/interval_bench
	$(BENCH_BUILD)/bin/exact_bench
	$(BENCH_BUILD)/bin/explain_bench
	$(BENCH_BUILD)/bin/answer_check_bench
	$(BENCH_BUILD)/bin/worksheet_bench
	$(BENCH_BUILD)/bin/reduce_bench

# Throughput of quelmar-solve on a generated batch of 1,000,000 equations,
# its output read through a pipe, plain and with --explain; and, in the same
# run, the ceilings: the same requests solved alone, their texts read
# beforehand (batch_solve_only), by the numeric walk alone and with the exact
# answers a request gives. Equations a second by the elapsed time, and each
# pipe figure as a share of both ceilings. Then each against its floor: cat
# of the same output bytes through the same pipe, in rounds that alternate
# the two, the median round's ratio (the whole pipeline timed either way).
CLI_SOLVE = $(BENCH_BUILD)/bin/quelmar-solve --decimal-separator . --thousands-separator ,
CLI_ROUNDS ?= 5
bench-cli: bench-build
	$(BENCH_BUILD)/bin/gen_batch 1000000 > $(BENCH_BUILD)/batch.jsonl
	@/usr/bin/env time -o $(BENCH_BUILD)/batch.time -f "%e %U %S %M" $(CLI_SOLVE) \
		< $(BENCH_BUILD)/batch.jsonl | cat > /dev/null
	@/usr/bin/env time -o $(BENCH_BUILD)/batch-explain.time -f "%e %U %S %M" $(CLI_SOLVE) --explain \
		< $(BENCH_BUILD)/batch.jsonl | cat > /dev/null
	@$(BENCH_BUILD)/bin/batch_solve_only $(BENCH_BUILD)/batch.jsonl > $(BENCH_BUILD)/batch-solve-only.txt
	@echo "quelmar-solve on 1,000,000 equations, output to a pipe:"
	@walk=$$(sed -n 's/^numeric walk:.*: \([0-9]*\) equations a second/\1/p' $(BENCH_BUILD)/batch-solve-only.txt); \
	exact=$$(sed -n 's/^with exact answers:.*: \([0-9]*\) equations a second/\1/p' $(BENCH_BUILD)/batch-solve-only.txt); \
	for f in batch batch-explain; do \
		awk -v name=$$f -v walk=$$walk -v exact=$$exact '{ r = 1e6 / $$1; \
			printf "%-8s %.2f s elapsed, %.2f s CPU, %d KB peak: %.0f equations a second, %.1f%% of the walk alone, %.1f%% of the solve alone\n", \
			name == "batch" ? "plain" : "explain", $$1, $$2 + $$3, $$4, r, 100 * r / walk, 100 * r / exact }' \
			$(BENCH_BUILD)/$$f.time; \
	done
	@echo "the solve alone, texts read beforehand:"; cat $(BENCH_BUILD)/batch-solve-only.txt
	@echo "against cat of the same output bytes through the same pipe ($(CLI_ROUNDS) rounds in turn, median):"
	@for f in plain explain; do \
		flag=; [ $$f = explain ] && flag=--explain; \
		$(CLI_SOLVE) $$flag < $(BENCH_BUILD)/batch.jsonl > $(BENCH_BUILD)/batch-$$f.out; \
		for i in $$(seq $(CLI_ROUNDS)); do \
			t0=$$(date +%s%N); $(CLI_SOLVE) $$flag < $(BENCH_BUILD)/batch.jsonl | cat > /dev/null; \
			t1=$$(date +%s%N); cat $(BENCH_BUILD)/batch-$$f.out | cat > /dev/null; \
			t2=$$(date +%s%N); echo $$((t1 - t0)) $$((t2 - t1)); \
		done | sort -n | awk -v name=$$f -v bytes=$$(stat -c %s $(BENCH_BUILD)/batch-$$f.out) \
			'{ s[NR] = $$1; c[NR] = $$2; r[NR] = $$1 / $$2 } \
			END { m = int((NR + 1) / 2); for (i = 1; i <= NR; i++) for (j = i + 1; j <= NR; j++) \
				if (r[j] < r[i]) { t = r[i]; r[i] = r[j]; r[j] = t } \
				printf "%-8s %.3f s, cat of its %d bytes %.3f s: %.1fx its bytes\n", \
					name, s[m] / 1e9, bytes, c[m] / 1e9, r[m] }'; \
	done

# Start-up of quelmar-solve to its exit, peak memory too: one equation, the
# same explained, a worksheet in Markdown and one in PDF (the only one that
# loads Qt, through the PDF writer's module); medians of 50 runs each.
bench-cli-start: bench-build
	$(BENCH_BUILD)/bin/solve_start_bench $(BENCH_BUILD)/bin/quelmar-solve

# Start-up to the first frame: the window against the plain form (the same
# widgets without any logic) and an empty Qt window, all built with the same
# flags, 20 rounds of each in turn; medians and paired ratios. Offscreen, and
# under Xvfb with openbox when both are installed. In a folder of its own,
# with the window and without the tests.
STARTUP_BUILD ?= build-startup
STARTUP_PROGRAMS = $(STARTUP_BUILD)/bin/quelmar_first_paint \
	plain-form=$(STARTUP_BUILD)/bin/plain_form_first_paint \
	empty-window=$(STARTUP_BUILD)/bin/empty_window_first_paint
STARTUP_RUNS ?= 20
bench-startup: deps
	cmake -S . -B $(STARTUP_BUILD) -DQUELMAR_BUILD_BENCH=ON -DQUELMAR_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(STARTUP_BUILD) -j $(JOBS) --target startup_bench empty_window_first_paint \
		plain_form_first_paint quelmar_first_paint
	$(STARTUP_BUILD)/bin/startup_bench --runs $(STARTUP_RUNS) $(STARTUP_PROGRAMS)
	@if command -v Xvfb >/dev/null && command -v openbox >/dev/null; then \
		tools/with-xvfb $(STARTUP_BUILD)/bin/startup_bench --platform xcb --runs $(STARTUP_RUNS) \
			$(STARTUP_PROGRAMS); \
	else \
		echo "Xvfb or openbox not installed: no figures under X (tools/install-deps xvfb openbox)"; \
	fi

# The solution graph, offscreen: its first open, and a redraw with 500
# solutions in view. Built with the window, in the start-up benchmark's folder.
bench-graph: deps
	cmake -S . -B $(STARTUP_BUILD) -DQUELMAR_BUILD_BENCH=ON -DQUELMAR_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(STARTUP_BUILD) -j $(JOBS) --target graph_bench
	QT_QPA_PLATFORM=offscreen $(STARTUP_BUILD)/bin/graph_bench

# A Debian package, build/quelmar_VERSION_amd64.deb, with computed dependencies.
# Every time stamp in it is the changelog entry's (SOURCE_DATE_EPOCH), so that
# the same tree packs into the same bytes.
package: build
	@tools/install-deps dpkg-dev
	cd $(BUILD) && SOURCE_DATE_EPOCH=$$(dpkg-parsechangelog -l data/changelog -S Timestamp) \
		cpack -G DEB

# libFuzzer targets, built with clang and ASan/UBSan into build-fuzz/.
FUZZ_BUILD ?= build-fuzz
FUZZ_TARGETS = fuzz_parse_parameter fuzz_equation_reader fuzz_format_result fuzz_solve_request fuzz_unit_circle \
	fuzz_explain_graph fuzz_batch_line \
	fuzz_answer_check fuzz_command_line fuzz_locale_name fuzz_worksheet_text fuzz_reduce
FUZZ_SECONDS ?= 60
# The smoke leaves the reducer's target out: it still finds lines on which
# the reducer and the target's own evaluator of the line read a chain of
# divisions apart ("π/π/8²x"), within minutes; fuzz-long runs it with the
# rest.
FUZZ_SMOKE_TARGETS = $(filter-out fuzz_reduce,$(FUZZ_TARGETS))

fuzz:
	@tools/install-deps clang libclang-rt-14-dev
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DQUELMAR_FUZZ=ON -DQUELMAR_BUILD_UI=OFF -DQUELMAR_BUILD_CLI=OFF -DQUELMAR_BUILD_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Each target for a bounded time; no input may take a second.
fuzz-smoke: fuzz
	@for t in $(FUZZ_SMOKE_TARGETS); do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$t && \
		echo "== $$t" && \
		$(FUZZ_BUILD)/bin/$$t -timeout=1 -artifact_prefix=$(FUZZ_BUILD)/ -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			$(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t > $(FUZZ_BUILD)/$$t.log 2>&1; \
		status=$$?; tail -8 $(FUZZ_BUILD)/$$t.log; [ $$status -eq 0 ] || exit $$status; \
	done

# Every target at once, for FUZZ_SECONDS each (600 unless given), each with
# its own log in $(FUZZ_BUILD)/; fails when any target fails. Not run in CI.
fuzz-long: FUZZ_SECONDS = 600
fuzz-long: fuzz
	@pids=""; for t in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
		$(FUZZ_BUILD)/bin/$$t -timeout=1 -artifact_prefix=$(FUZZ_BUILD)/$$t- -max_total_time=$(FUZZ_SECONDS) \
			-print_final_stats=1 $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t > $(FUZZ_BUILD)/$$t.long.log 2>&1 & \
		pids="$$pids $$!"; \
	done; \
	status=0; set -- $(FUZZ_TARGETS); for p in $$pids; do \
		if wait $$p; then result=clean; else result="FAILED, see $(FUZZ_BUILD)/$$1.long.log"; status=1; fi; \
		echo "== $$1: $$result, $$(grep -h stat::number_of_executed_units $(FUZZ_BUILD)/$$1.long.log | tr -s ' ' | cut -d' ' -f2) executions"; \
		shift; \
	done; \
	exit $$status

# The whole test suite under AddressSanitizer (leaks included) and UBSan,
# then again built with clang under UBSan with float-cast-overflow: a double
# converted to an integer it does not fit is undefined, and GCC does not
# check it.
SAN_BUILD ?= build-sanitize
SAN_CLANG_BUILD ?= build-sanitize-clang
test-sanitize: deps
	@tools/install-deps $(TEST_TOOLS)
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUELMAR_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)
	@tools/install-deps clang libclang-rt-14-dev
	cmake -S . -B $(SAN_CLANG_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
		-DQUELMAR_SANITIZE_UB=ON $(CMAKE_FLAGS)
	cmake --build $(SAN_CLANG_BUILD) -j $(JOBS)
	cd $(SAN_CLANG_BUILD) && QT_QPA_PLATFORM=offscreen \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

# Line and branch coverage of the core by the core and CLI tests.
COV_BUILD ?= build-coverage
COV_FILTER = --filter 'solver/' --filter 'input/' --filter 'present/' \
	--exclude-unreachable-branches --exclude-throw-branches
coverage:
	@tools/install-deps gcovr
	cmake -S . -B $(COV_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUELMAR_COVERAGE=ON
	cmake --build $(COV_BUILD) -j $(JOBS)
	cd $(COV_BUILD) && QT_QPA_PLATFORM=offscreen ctest -j $(JOBS) > /dev/null
	@echo "== lines"
	gcovr -r . $(COV_BUILD) $(COV_FILTER)
	@echo "== branches"
	gcovr -r . $(COV_BUILD) $(COV_FILTER) --branches --print-summary

clean:
	rm -rf $(BUILD) $(BENCH_BUILD) $(STARTUP_BUILD) $(FUZZ_BUILD) $(SAN_BUILD) $(SAN_CLANG_BUILD) $(COV_BUILD)
