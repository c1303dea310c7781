# The project's front door. Each target first installs and builds whatever it needs.

BIN := build/release/bin

.PHONY: play test bench assets format setup clean

play: build/release/build.ninja
	cmake --build --preset release --target game game-server
	tools/play.sh $(BIN) $(ARGS)

test: build/release/build.ninja build/sanitize/build.ninja
	cmake --build --preset release
	ctest --preset release -j $$(nproc)
	cmake --build --preset sanitize
	ctest --preset sanitize -j $$(nproc)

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
