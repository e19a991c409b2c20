#!/usr/bin/env bash
# Builds Box2D 2.4.1 for the browser from Debian's own source package, under build/web-deps/.
# Debian ships no wasm build of it. The source is fetched with apt through a private sources
# folder and lists folder, so the machine's apt configuration is left as it is; apt checks the
# package against the archive's signed Release file, and dpkg-source checks the unpacked files
# against it.
# Prints the install prefix on its last line.
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD/build/web-deps"
prefix="$root/box2d-install"
jobs="${NL_JOBS:-$(nproc 2>/dev/null || echo 2)}"
if [[ -f "$prefix/lib/libbox2d.a" ]]; then
    echo "$prefix"
    exit 0
fi
mkdir -p "$root/apt/sources.list.d" "$root/apt/lists/partial" "$root/src"
# The machine's own Debian entries, for source packages.
found=0
for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$f" ]] || continue
    grep -q "debian" "$f" || continue
    sed 's/^Types:.*/Types: deb-src/' "$f" >"$root/apt/sources.list.d/$(basename "$f")"
    found=1
done
if [[ -f /etc/apt/sources.list ]] && grep -q '^deb .*debian' /etc/apt/sources.list; then
    grep '^deb .*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$root/apt/sources.list.d/debian.list"
    found=1
fi
if ((!found)); then
    echo "No Debian entry in /etc/apt to fetch Box2D's source from." >&2
    exit 1
fi
apt_opts=(-o "Dir::Etc::SourceParts=$root/apt/sources.list.d" -o "Dir::Etc::SourceList=/dev/null"
    -o "Dir::State::Lists=$root/apt/lists" -o "APT::Sandbox::User=root")
apt-get "${apt_opts[@]}" update >"$root/apt/update.log" 2>&1 || {
    cat "$root/apt/update.log" >&2
    exit 1
}
(cd "$root/src" && apt-get "${apt_opts[@]}" source --download-only box2d >/dev/null)
# The desktop links Debian's libbox2d-dev 2.4.1: the browser must run the same physics.
dsc=$(ls "$root"/src/box2d_2.4.1-*.dsc 2>/dev/null | head -n1 || true)
if [[ -z "$dsc" ]]; then
    echo "Debian's box2d source is not version 2.4.1: $(ls "$root"/src/*.dsc)" >&2
    exit 1
fi
rm -rf "$root/src/box2d"
# dpkg-source checks the unpacked files against the .dsc; the .dsc's own maintainer signature
# would need debian-keyring, and apt has already checked it against the signed archive index.
dpkg-source -x "$dsc" "$root/src/box2d" >"$root/dpkg-source.log" 2>&1 || {
    cat "$root/dpkg-source.log" >&2
    exit 1
}
# Only the library: its tests and samples want glfw and other things the browser has no use for.
emcmake cmake -S "$root/src/box2d" -B "$root/box2d-build" -DCMAKE_BUILD_TYPE=Release \
    -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" >"$root/box2d-configure.log" 2>&1
cmake --build "$root/box2d-build" -j "$jobs" >/dev/null
cmake --install "$root/box2d-build" >/dev/null
echo "$prefix"
