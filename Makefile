# The two commands a player or developer needs: `make run` and `make test`.
# Both install what is missing first (tools/setup.sh), so they work on a fresh Debian machine.

JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: all setup build run test test-asan bench fuzz smoke smoke-autoplay format clean

all: build

setup:
	@bash tools/setup.sh

build/release/build.ninja:
	cmake --preset release

build: setup build/release/build.ninja
	cmake --build --preset release -j $(JOBS)

run: build
	./build/release/snackbar $(ARGS)

test: build
	ctest --preset release -j $(JOBS)

build/asan/build.ninja:
	cmake --preset asan

test-asan: setup build/asan/build.ninja
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	./build/release/bench/snackbar_bench $(ARGS)

# The libFuzzer harnesses (clang, with the address and undefined-behaviour sanitizers), each run
# for FUZZ_SECONDS from its seed corpus in fuzz/corpus/. New inputs go to build/fuzz/corpus/, so
# the committed corpus stays small; a crash leaves its input in build/fuzz/.
FUZZ_SECONDS ?= 60
FUZZ_HARNESSES = save_reader content_reader

fuzz:
	@bash tools/setup.sh fuzz
	@test -f build/fuzz/build.ninja || cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@for h in $(FUZZ_HARNESSES); do \
	  mkdir -p build/fuzz/corpus/$$h && \
	  echo "fuzz: $$h for $(FUZZ_SECONDS) s" && \
	  ./build/fuzz/fuzz/$${h}_fuzz -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=1024 \
	    -timeout=5 -artifact_prefix=build/fuzz/$${h}- -print_final_stats=1 \
	    build/fuzz/corpus/$$h fuzz/corpus/$$h || exit 1; \
	done

# A short headless run of the game binary, as CI does it.
smoke: build
	./build/release/snackbar --headless --seconds 60

# Ten minutes of game time played by the built-in player on a fresh save; fails unless the run
# exits 0 and the map's gold grew.
smoke-autoplay: build
	bash tools/smoke_autoplay.sh ./build/release/snackbar 600

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
