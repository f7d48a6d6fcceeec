#!/usr/bin/env bash
# The Qt that the Windows build links: Debian's own Qt source, built static for x86_64-w64-mingw32
# into a cache folder outside the work tree, once per machine. The folder's name carries a hash of
# this script and the toolchain file, so that a change of options builds it anew. Prints the
# folder on standard output; everything else goes to standard error.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/../cmake/mingw-w64.cmake
version=6.4.2
key=$(cat "$0" "$toolchain" | sha256sum | cut -c1-12)
cache=${TREVALO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/trevalo}
prefix=$cache/qt-$version-mingw-w64-static-$key
say() { echo "windows-qt: $*" >&2; }

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

sudo=$([ "$(id -u)" = 0 ] || echo sudo)
# apt-get source needs the archive's source lines beside its binary ones.
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    say "adding the archive's source lines to apt's sources"
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
        $sudo tee /etc/apt/sources.list.d/trevalo-deb-src.sources >/dev/null
    $sudo apt-get update >&2
fi
packages="g++-mingw-w64-x86-64-posix dpkg-dev qt6-base-dev-tools cmake ninja-build make gcc tcl"
missing=$(for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
done)
if [ -n "$missing" ]; then
    say "installing" $missing
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing >&2
fi

work=$cache/qt-$version-work-$key
rm -rf "$work"
mkdir -p "$work"
say "fetching the source of Debian's Qt $version"
(cd "$work" && apt-get source -qq qt6-base >&2)
source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "qt6-base-$version*" | head -1)
[ -n "$source" ] || { say "the archive has no qt6-base $version"; exit 1; }

# Debian's Qt source leaves out Qt's copy of SQLite, so the SQLite driver is built on Debian's own
# SQLite: its source makes the one-file amalgamation (with the host's compiler and tclsh), which
# mingw compiles into a static library inside the prefix, where the installed Qt finds it again.
say "fetching the source of Debian's SQLite and building it for Windows"
(cd "$work" && apt-get source -qq sqlite3 >&2)
sqlite_source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "sqlite3-*" | head -1)
[ -n "$sqlite_source" ] || { say "the archive has no sqlite3 source"; exit 1; }
mkdir -p "$work/sqlite" "$prefix/lib" "$prefix/include"
(cd "$work/sqlite" && "$sqlite_source/configure" --disable-tcl >&2 && make sqlite3.c >&2)
cp "$work/sqlite/sqlite3.h" "$sqlite_source/src/sqlite3ext.h" "$prefix/include/"
# Qt's driver asks for the columns' tables (column metadata); no loadable extensions: the program
# opens its own database and loads no code from it.
x86_64-w64-mingw32-gcc-posix -O2 -DSQLITE_ENABLE_COLUMN_METADATA -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_THREADSAFE=1 \
    -c "$work/sqlite/sqlite3.c" -o "$work/sqlite/sqlite3.o" >&2
x86_64-w64-mingw32-ar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite/sqlite3.o"

say "building Qt $version for Windows into $prefix"
say "the first build takes about 35 minutes on an idle 2-core machine; later runs reuse it"
# Only what the program and its tests use: Core, Gui, Widgets, PrintSupport, Sql with the SQLite
# driver alone, Test and the Windows platform plugin, with Qt's own copies of the image and text
# libraries. OpenGL stays off (also
# its dynamic loading), and so do Direct2D with DirectWrite 3, which the mingw headers lack.
cmake -G Ninja -S "$source" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DINPUT_opengl=no -DFEATURE_opengl=OFF \
    -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_xml=OFF -DFEATURE_openssl=OFF \
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_sql=ON -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=ON \
    -DSQLite3_INCLUDE_DIR="$prefix/include" -DSQLite3_LIBRARY="$prefix/lib/libsqlite3.a" \
    -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF -DFEATURE_sql_oci=OFF \
    -DFEATURE_sql_db2=OFF -DFEATURE_sql_ibase=OFF \
    -DFEATURE_printsupport=ON >&2
cmake --build "$work/build" -j "$(nproc)" >&2
cmake --install "$work/build" >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
