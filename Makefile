# Thin wrapper over the CMake presets: `make demo` builds feastel alone and
# runs it on a scratch copy of the example board, `make test` builds
# everything and runs every test, `make deb` builds the Debian package;
# `make arm64` builds for 64-bit ARM and runs every test under qemu,
# `make deb-arm64` builds and checks the arm64 package in build/deb-arm64;
# `make windows` cross-builds the .exe programs and runs every test under
# Wine, `make windows-zip` packs them.
PRESET ?= dev
BUILD := build/$(PRESET)

# The Debian packages `make demo` and `make test` need: installed when run
# as root, else named in one apt-get line (tools/need_packages.sh).
DEMO_PACKAGES := cmake make g++
TEST_PACKAGES := $(DEMO_PACKAGES) libgtest-dev faketime tmux tzdata

.PHONY: all build demo test asan ubsan valgrind fuzz deb arm64 deb-arm64 \
        windows windows-build windows-zip format-check clean

all: build

build:
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j2

demo:
	sh tools/need_packages.sh $(DEMO_PACKAGES)
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j2 --target feastel
	rm -rf $(BUILD)/demo-board
	cp -r examples/board $(BUILD)/demo-board
	cd $(BUILD)/demo-board && ../feastel; echo "feastel exited with status $$?"
	@echo "Bulletins written to $(BUILD)/demo-board/bulletins/"

# Extra ctest arguments, such as CI's --output-junit FILE (in the build tree).
CTEST_ARGS ?=

test:
	sh tools/need_packages.sh $(TEST_PACKAGES)
	$(MAKE) build
	ctest --preset $(PRESET) $(CTEST_ARGS)

asan:
	$(MAKE) test PRESET=asan

# One memcheck run of the dev build's whole suite, following the programs
# that the end-to-end tests start; its test list goes to valgrind.xml.
valgrind:
	$(MAKE) build PRESET=dev
	timeout 1800 valgrind --tool=memcheck --error-exitcode=99 \
	  --leak-check=full --errors-for-leak-kinds=definite \
	  --trace-children=yes --trace-children-skip=*/tmux --quiet \
	  build/dev/feastel_tests --gtest_brief=1 \
	  --gtest_output=xml:build/dev/valgrind.xml

ubsan:
	$(MAKE) test PRESET=ubsan

fuzz:
	$(MAKE) test PRESET=fuzz

# The tree a package is made from: its own release tree by default; CI
# packages the release trees it has built and tested already
# (DEB_PRESET=ci, DEB_ARM64_PRESET=arm64), which compile the same.
DEB_PRESET ?= deb
DEB_ARM64_PRESET ?= deb-arm64

deb:
	cmake --preset $(DEB_PRESET) >/dev/null
	cmake --build --preset $(DEB_PRESET) -j2
	rm -f build/$(DEB_PRESET)/feastel_*.deb
	cd build/$(DEB_PRESET) && cpack -G DEB
	arch=$$(dpkg --print-architecture) && \
	  timeout 120 bash tests/deb_package_test.sh \
	    build/$(DEB_PRESET)/feastel_*_$$arch.deb $$arch

arm64:
	$(MAKE) test PRESET=arm64

deb-arm64:
	cmake --preset $(DEB_ARM64_PRESET) >/dev/null
	cmake --build --preset $(DEB_ARM64_PRESET) -j2
	rm -f build/$(DEB_ARM64_PRESET)/feastel_*.deb
	cd build/$(DEB_ARM64_PRESET) && cpack -G DEB
	timeout 120 bash tests/deb_package_test.sh \
	  build/$(DEB_ARM64_PRESET)/feastel_*_arm64.deb arm64

# Every C and C++ file of the tree as clang-format lays it out.
format-check:
	git ls-files '*.cc' '*.h' '*.c' | xargs clang-format --dry-run --Werror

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
	ctest --preset windows $(CTEST_ARGS); status=$$?; wineserver -k; exit $$status

# The zip's check starts feastel.exe under Wine, as a sysop would start it.
windows-zip: windows-build
	packaging/windows/make_zip.sh . $(WINDOWS_BUILD)
	mkdir -p $(WINEPREFIX)
	WINEDEBUG=-all LANG=C.UTF-8 wineboot -i >/dev/null 2>&1 || true
	timeout 300 bash tests/windows_zip_test.sh $(WINDOWS_BUILD)/feastel-*-windows-x64.zip .; \
	  status=$$?; wineserver -k 2>/dev/null; exit $$status

clean:
	rm -rf build
