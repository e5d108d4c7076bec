# Thin wrapper over the CMake presets: `make demo` builds feastel alone and
# runs it on a scratch copy of the example board, `make test` builds
# everything and runs every test, `make deb` builds the Debian package.
# `make windows` cross-builds the .exe programs and runs every test under
# Wine; `make windows-zip` packs them.
PRESET ?= dev
BUILD := build/$(PRESET)

.PHONY: all build demo test asan valgrind fuzz deb windows windows-build windows-zip clean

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

# Wine keeps one server per prefix: started before the tests so that no test
# pays for it, stopped afterwards so that nothing holds ctest's pipes open.
WINDOWS_BUILD := build/windows
export WINEPREFIX := $(CURDIR)/$(WINDOWS_BUILD)/wine-prefix
windows-build:
	cmake --preset windows >/dev/null
	cmake --build --preset windows -j2

windows: windows-build
	mkdir -p $(WINEPREFIX)
	WINEDEBUG=-all LANG=C.UTF-8 wineserver -p 2>/dev/null || true  # already up: keep it
	WINEDEBUG=-all LANG=C.UTF-8 wineboot -i >/dev/null 2>&1 || true
	ctest --preset windows; status=$$?; wineserver -k; exit $$status

windows-zip: windows-build
	packaging/windows/make_zip.sh . $(WINDOWS_BUILD)

clean:
	rm -rf build
