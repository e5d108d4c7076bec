# Thin wrapper over the CMake presets: `make demo` runs feastel on the example
# board in a scratch copy, `make test` builds and runs every test.
PRESET ?= dev
BUILD := build/$(PRESET)

.PHONY: all build demo test asan valgrind fuzz clean

all: build

build:
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j2

demo: build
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

clean:
	rm -rf build
