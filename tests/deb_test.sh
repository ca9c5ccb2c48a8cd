#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages from the source tree SRC into a scratch folder, has lintian check
# them (errors and warnings fail), compares the game package's files with what cmake --install
# puts into a DESTDIR from the package's own build, unpacks quillot-web and opens its page in
# Chromium, then builds again in a folder of another length (without the tests, which leave no
# file in a package) and compares the packages byte for byte. Exits 77 (skipped) without the
# packaging tools.
# Usage: deb_test.sh SRC
set -euo pipefail
src=$1
for tool in dpkg-buildpackage dh lintian emcc; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is missing; scripts/install-deps deb installs the packaging tools"
    exit 77
  fi
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# build WORK_DIR OUT_DIR: the packages built in WORK_DIR and moved to OUT_DIR.
build() {
  if ! JOBS=${JOBS:-8} "$src/scripts/build-deb" --work "$1" "$2" >"$scratch/build.log" 2>&1; then
    cat "$scratch/build.log"
    echo "the packages did not build in $1"
    exit 1
  fi
}
build "$scratch/work" "$scratch/out"
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb=$scratch/out/quillot_${version}_$arch.deb
web=$scratch/out/quillot-web_${version}_all.deb
status=0

# The .changes brings in the packages and the .buildinfo.
lintian --fail-on error,warning --info "$scratch/out/quillot_${version}_$arch.changes" ||
  { echo "lintian: errors or warnings"; status=1; }

# files DEB: the package's files, not its folders, one a line and sorted.
files() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort; }

# Every file the install rules name, with the manual pages compressed, and Debian's own three.
obj=$scratch/work/quillot-$version/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)
DESTDIR=$scratch/tree cmake --install "$obj" >/dev/null
{
  (cd "$scratch/tree" && find . ! -type d) | sed -e 's|^\./||' -e 's|^usr/share/man/.*|&.gz|'
  printf '%s\n' usr/share/doc/quillot/changelog.gz usr/share/doc/quillot/copyright \
    usr/share/lintian/overrides/quillot
} | sort >"$scratch/expected"
files "$deb" >"$scratch/packaged"
diff -u --label installed --label packaged "$scratch/expected" "$scratch/packaged" ||
  { echo "the package's files differ from the install tree"; status=1; }

# The libraries come from the binaries (shlibs), the serif face from its fonts package.
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 fonts-liberation; do
  [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
    { echo "Depends lacks $package: $depends"; status=1; }
done
# The AppStream file names the package's release.
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/metainfo/bg.quillot.Quillot.metainfo.xml |
  grep -q "<release version=\"${version%-*}\"" ||
  { echo "the AppStream file does not name release ${version%-*}"; status=1; }

# quillot-web holds the page and the teachers' README, and the page opens in Chromium.
diff -u --label expected --label packaged - <(files "$web") <<'EOF_FILES' ||
usr/share/doc/quillot-web/README.teachers
usr/share/doc/quillot-web/changelog.gz
usr/share/doc/quillot-web/copyright
usr/share/quillot-web/quillot.html
EOF_FILES
  { echo "quillot-web's files are not the page and its documents"; status=1; }
dpkg-deb -x "$web" "$scratch/root"
if [ -x /usr/bin/chromium ] && [ -x /usr/bin/chromedriver ]; then
  /usr/bin/python3 "$src/tests/web/page_opens.py" "$scratch/root/usr/share/quillot-web/quillot.html" ||
    status=1
else
  echo "FAIL: no Chromium to open the page; scripts/install-deps web installs it"
  status=1
fi

# The same bytes from a folder of another length.
again=$scratch/a-folder-of-another-length/work
DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" build "$again" "$scratch/again"
for f in "$scratch"/out/*.deb; do
  name=$(basename "$f")
  if [ ! -f "$scratch/again/$name" ]; then
    echo "the second build made no $name"; status=1
  elif ! cmp -s "$f" "$scratch/again/$name"; then
    echo "$name differs between builds in $scratch/work and $again:"
    dpkg-deb -x "$f" "$scratch/first-$name" && dpkg-deb -x "$scratch/again/$name" "$scratch/again-$name"
    diff -rq --no-dereference "$scratch/first-$name" "$scratch/again-$name" || true
    status=1
  fi
done

[ $status -eq 0 ] && echo "packages ok: $(cd "$scratch/out" && echo *.deb), the same bytes from both folders"
exit $status
