# The two commands a newcomer runs: `make run` and `make test`. Each installs the Debian
# packages that are missing, configures and builds what is out of date, then starts the
# program or runs every test.

SHELL := /bin/bash
.SHELLFLAGS := -eu -o pipefail -c

# xvfb, openbox and x11-utils (xprop) run the tests that need a real window manager; poppler-utils
# (pdftotext) reads back the saved PDF tables; adwaita-qt6 is a style with larger controls than the
# design's (tst_pagecontrol); libqt6sql6-sqlite is Qt's SQLite driver, which keeps the cases;
# clang-format and clang-tidy check the sources' form and names (source_style).
PACKAGES := cmake ninja-build g++ clang libclang-rt-14-dev \
            qt6-base-dev qt6-base-private-dev qt6-qpa-plugins qt6-translations-l10n \
            libxcb1-dev fonts-liberation locales xvfb openbox x11-utils \
            librsvg2-bin desktop-file-utils appstream poppler-utils adwaita-qt6 \
            libqt6sql6-sqlite clang-format clang-tidy
# Building the Debian package, and checking it unpacked under an X server with a window manager.
DEB_PACKAGES := dpkg-dev file lintian xdotool
# valgrind counts the instructions of a start (callgrind), the figure that no load moves.
BENCH_PACKAGES := libbenchmark-dev valgrind
# The Windows build: Wine runs its tests and its installer (built by makensis) under Xvfb and
# openbox; fonts-wine gives the prefix Wine's own Tahoma; icoutils packs the icon and reads it back;
# xdotool activates the program's window and types into it through the X server.
WINDOWS_PACKAGES := wine wine64 fonts-wine nsis zip unzip icoutils xdotool
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

# $(call install-missing,PACKAGES): apt-get only what dpkg does not already have.
define install-missing
missing=$$(for p in $(1); do \
    dpkg-query -W -f='$${Status}' "$$p" 2>/dev/null | grep -q 'install ok installed' || echo "$$p"; \
  done); \
if [ -n "$$missing" ]; then \
  echo "Installing:" $$missing; \
  $(SUDO) apt-get update; \
  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
fi
endef

# $(call build-package): the .deb in build/package, from an optimised, hardened build of its own.
define build-package
$(call install-missing,$(DEB_PACKAGES))
$(call configure,package)
cmake --build --preset package
cpack --preset package
endef

# $(call configure,PRESET): configure once; afterwards the build regenerates itself as needed.
define configure
[ -f build/$(1)/build.ninja ] || cmake --preset $(1)
endef

.PHONY: run test package bench deps format clean windows-qt windows

# The build for working on the program: a one-line change costs one compile and a plain link,
# not the release build's link-time optimisation.
run: deps
	$(call configure,dev)
	cmake --build --preset dev --target trevalo
	./build/dev/src/app/trevalo

test: deps
	$(call configure,test)
	cmake --build --preset test
	ctest --preset test
	$(call build-package)
	ctest --preset package

package: deps
	$(call build-package)

# The start-up is measured on an X server of its own, without a window manager.
bench: deps
	$(call install-missing,$(BENCH_PACKAGES))
	$(call configure,bench)
	cmake --build --preset bench
	xvfb-run -a -s '-screen 0 1280x1024x24 -nolisten tcp' ./build/bench/bench/trevalo_bench

deps:
	@$(call install-missing,$(PACKAGES))

# The static Qt for the Windows build, in ~/.cache/trevalo: about 35 minutes the first time on an
# idle 2-core machine, then reused until windows/build-qt.sh or cmake/mingw-w64.cmake change.
windows-qt:
	windows/build-qt.sh

# The third command: trevalo.exe and its tests cross-built for Windows and run under Wine.
windows: deps
	$(call install-missing,$(WINDOWS_PACKAGES))
	export TREVALO_WINDOWS_QT=$$(windows/build-qt.sh); \
	$(call configure,windows); \
	cmake --build --preset windows; \
	ctest --preset windows

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
