# The project's front door. Each target first installs and builds whatever it needs.

BIN := build/release/bin

.PHONY: play test fuzz soak bench assets format setup clean

play: build/release/build.ninja
	cmake --build --preset release --target game game-server
	tools/play.sh $(BIN) $(ARGS)

test: build/release/build.ninja build/sanitize/build.ninja build/fuzz/build.ninja
	cmake --build --preset release
	ctest --preset release -j $$(nproc)
	cmake --build --preset sanitize
	ctest --preset sanitize -j $$(nproc)
	cmake --build --preset fuzz
	ctest --preset fuzz -j $$(nproc)

# Each fuzz target for FUZZ_SECONDS (default 600); what they find is kept in build/fuzz.
FUZZ_SECONDS ?= 600
fuzz: build/fuzz/build.ninja
	cmake --build --preset fuzz
	cd build/fuzz/fuzz && for corpus in ../../../fuzz/corpus/*/; do \
	  name=$$(basename $$corpus); mkdir -p corpus/$$name; \
	  ../bin/fuzz_$$name -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=4096 \
	    -artifact_prefix=$$name- corpus/$$name $$corpus || exit 1; \
	done

# Kills the game KILLS times (default 1000) at random moments; SEED picks the moments.
KILLS ?= 1000
SEED ?= 1
soak: build/release/build.ninja
	cmake --build --preset release --target game game-server
	CRASH_KILLS=$(KILLS) CRASH_SEED=$(SEED) GAME_BIN=$(CURDIR)/$(BIN) /usr/bin/python3 tests/app/test_crash.py

bench: build/release/build.ninja
	cmake --build --preset release --target game_bench draw_bench server_bench
	$(BIN)/game_bench
	$(BIN)/draw_bench
	$(BIN)/server_bench

# The tables come first: scenes and art are made from them.
assets:
	@tools/setup.sh python3-pil
	tools/gen_tables.py
	tools/gen_scenes.py
	tools/gen_art.py
	tools/gen_audio.py

format:
	@tools/setup.sh clang-format
	git ls-files -co --exclude-standard '*.h' '*.cpp' | xargs clang-format -i

setup:
	@tools/setup.sh

clean:
	rm -rf build

build/%/build.ninja: CMakePresets.json | setup
	cmake --preset $*
