# Thin wrapper over the CMake presets: `make demo` builds feastel alone and
# runs it on a scratch copy of the example board, `make test` builds
# everything and runs every test, `make deb` builds the Debian package;
# `make arm64` builds for 64-bit ARM and runs every test under qemu,
# `make deb-arm64` builds and checks the arm64 package in build/deb-arm64;
# `make windows` cross-builds the .exe programs and runs every test under
# Wine, `make windows-zip` packs them.
PRESET ?= dev
BUILD := build/$(PRESET)

.PHONY: all build demo test asan valgrind fuzz deb arm64 deb-arm64 windows \
        windows-build windows-zip clean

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
	rm -f build/deb/feastel_*.deb
	cpack --preset deb
	arch=$$(dpkg --print-architecture) && \
	  timeout 120 bash tests/deb_package_test.sh build/deb/feastel_*_$$arch.deb $$arch

arm64:
	$(MAKE) test PRESET=arm64

deb-arm64:
	cmake --preset deb-arm64 >/dev/null
	cmake --build --preset deb-arm64 -j2
	rm -f build/deb-arm64/feastel_*.deb
	cpack --preset deb-arm64
	timeout 120 bash tests/deb_package_test.sh build/deb-arm64/feastel_*_arm64.deb arm64

# Wine keeps one server per prefix: started before the tests so that no test
# pays for it, stopped afterwards so that nothing holds ctest's pipes open.
WINDOWS_BUILD := build/windows
export WINEPREFIX := $(CURDIR)/$(WINDOWS_BUILD)/wine-prefix
windows-build:
	cmake --preset windows >/dev/null
	cmake --build --preset windows -j2

windows: windows-build
	mkdir -p $(WINEPREFIX)
	WINEDEBUG=-all LANG=C.UTF-8 wineserver -p 2>/dev/null || true  # one already up serves too
	WINEDEBUG=-all LANG=C.UTF-8 wineboot -i >/dev/null 2>&1 || true
	ctest --preset windows; status=$$?; wineserver -k; exit $$status

# The zip's check starts feastel.exe under Wine, as a sysop would start it.
windows-zip: windows-build
	packaging/windows/make_zip.sh . $(WINDOWS_BUILD)
	mkdir -p $(WINEPREFIX)
	WINEDEBUG=-all LANG=C.UTF-8 wineboot -i >/dev/null 2>&1 || true
	timeout 300 bash tests/windows_zip_test.sh $(WINDOWS_BUILD)/feastel-*-windows-x64.zip .; \
	  status=$$?; wineserver -k 2>/dev/null; exit $$status

clean:
	rm -rf build
