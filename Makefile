# Thin wrapper over the CMake presets: `make demo` builds feastel alone and
# runs it on a scratch copy of the example board, `make test` builds
# everything and runs every test, `make deb` builds the Debian package;
# `make arm64` builds for 64-bit ARM and runs every test under qemu,
# `make deb-arm64` builds and checks the arm64 package in build/deb-arm64.
PRESET ?= dev
BUILD := build/$(PRESET)

.PHONY: all build demo test asan valgrind fuzz deb arm64 deb-arm64 clean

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

arm64:
	$(MAKE) test PRESET=arm64

deb-arm64:
	cmake --preset deb-arm64 >/dev/null
	cmake --build --preset deb-arm64 -j2
	rm -f build/deb-arm64/feastel_*.deb
	cpack --preset deb-arm64
	timeout 120 bash tests/deb_package_test.sh build/deb-arm64/feastel_*_arm64.deb arm64

clean:
	rm -rf build
