#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the source tree SRC into a scratch folder, has lintian check it
# (errors and warnings fail), and compares the package's files with what cmake --install puts
# into a DESTDIR from the package's own build. Exits 77 (skipped) without the packaging tools.
# Usage: deb_test.sh SRC
set -euo pipefail
src=$1
for tool in dpkg-buildpackage dh lintian; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is missing; scripts/install-deps deb installs the packaging tools"
    exit 77
  fi
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if ! JOBS=${JOBS:-8} "$src/scripts/build-deb" --work "$scratch/work" "$scratch/out" \
     >"$scratch/build.log" 2>&1; then
  cat "$scratch/build.log"
  echo "the package did not build"
  exit 1
fi
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb=$scratch/out/quillot_${version}_$arch.deb
status=0

# The .changes brings in both packages and the .buildinfo.
lintian --fail-on error,warning --info "$scratch/out/quillot_${version}_$arch.changes" ||
  { echo "lintian: errors or warnings"; status=1; }

# Every file the install rules name, with the manual pages compressed, and Debian's own three.
obj=$scratch/work/quillot-$version/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)
DESTDIR=$scratch/tree cmake --install "$obj" >/dev/null
{
  (cd "$scratch/tree" && find . ! -type d) | sed -e 's|^\./||' -e 's|^usr/share/man/.*|&.gz|'
  printf '%s\n' usr/share/doc/quillot/changelog.gz usr/share/doc/quillot/copyright \
    usr/share/lintian/overrides/quillot
} | sort >"$scratch/expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort >"$scratch/packaged"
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

[ $status -eq 0 ] && echo "package ok: $(basename "$deb")"
exit $status
