# Thin wrapper over the CMake presets: `make demo` builds feastel alone and
# runs it on a scratch copy of the example board, `make test` builds
# everything and runs every test, `make deb` builds the Debian package.
PRESET ?= dev
BUILD := build/$(PRESET)

.PHONY: all build demo test asan valgrind fuzz deb clean

all: build

build:
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j2

demo:
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j2 --target feastel
	rm -rf $(BUILD)/demo-board
	cp -r examples/board $(BUILD)/demo-board
	cd $(BUILD)/demo-board && ../feastel; echo "feastel exited with status $$?"
	@echo "Bulletins written to $(BUILD)/demo-board/bulletins/"

test: build
	ctest --preset $(PRESET)

asan:
	$(MAKE) test PRESET=asan

valgrind:
	$(MAKE) test PRESET=valgrind

fuzz:
	$(MAKE) test PRESET=fuzz

deb:
	cmake --preset deb >/dev/null
	cmake --build --preset deb -j2
	cpack --preset deb
	@ls build/deb/feastel_*.deb

clean:
	rm -rf build
