#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks the tree a desktop expects, with the
# desktop entry and the AppStream file validated by the standard tools, and the manual pages.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
# The folders the build was configured with, under the prefix: bin and lib/quillot by default,
# games and lib/<triplet>/quillot in the Debian package.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
bindir=$(cached CMAKE_INSTALL_BINDIR)
libdir=$(cached QUILLOT_PRIVATE_LIBDIR)
[ -n "$bindir" ] && [ -n "$libdir" ] || { echo "$build names no bin or private library folder"; exit 1; }

status=0
for f in "$bindir/quillot" "$bindir/quillot-solve" \
         share/man/man6/quillot.6 share/man/man6/quillot-solve.6 \
         share/applications/bg.quillot.Quillot.desktop \
         share/metainfo/bg.quillot.Quillot.metainfo.xml \
         share/icons/hicolor/scalable/apps/bg.quillot.Quillot.svg \
; do
  [ -e "$prefix/$f" ] || { echo "missing: $f"; status=1; }
done
[ -x "$prefix/$bindir/quillot" ] || { echo "$bindir/quillot is not executable"; status=1; }
# The solver's table is installed once, in the private library (named by the release, with no
# link name beside it) that both programs load from the installed tree, whatever the prefix,
# never from the build's. A file that held the table would have at least its size in read-only
# data (the sanitizer build's instrumented code can outgrow the table, its constants do not).
tables=$(cd "$prefix" && ls -d "$libdir"/* 2>/dev/null || true)
[[ $tables =~ ^$libdir/libquillot-solver-table\.so\.[0-9.]+$ ]] ||
  { echo "not one versioned library in $libdir: ${tables:-none}"; status=1; }
table=$prefix/$tables
table_size=$(stat -c %s "$build/model/solver_table.bin")
large=$(cd "$prefix" && for file in "$bindir/quillot" "$bindir/quillot-solve" "$tables"; do
          size -A "$file" | awk -v table="$table_size" -v file="$file" \
            '$1 == ".rodata" && $2 >= table { print file }'
        done)
[ "$large" = "$tables" ] ||
  { echo "the table is not installed exactly once, in the library: ${large:-nowhere}"; status=1; }
for program in quillot quillot-solve; do
  found=$(ldd "$prefix/$bindir/$program" | sed -n 's/^\tlibquillot-solver-table\.so[.0-9]* => \(.*\) (.*/\1/p')
  [ "$found" -ef "$table" ] ||
    { echo "$bindir/$program loads the table from ${found:-nowhere}, not $table"; status=1; }
done
answer=$(echo 10101010101010101010101010 | "$prefix/$bindir/quillot-solve") || status=1
[ "$answer" = "10101010101010101010101010 18 1 L" ] ||
  { echo "the installed quillot-solve answers: $answer"; status=1; }
# Each icon is as large as its folder says: a PNG's IHDR holds width and height at bytes 16..23.
for n in 32 48 64 128; do
  icon=$prefix/share/icons/hicolor/${n}x$n/apps/bg.quillot.Quillot.png
  [ -e "$icon" ] || { echo "missing: the ${n}x$n icon"; status=1; continue; }
  size=$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ')
  [ "$size" = " 0 0 0 $n 0 0 0 $n" ] || { echo "the ${n}x$n icon is not ${n}x$n:$size"; status=1; }
done
desktop-file-validate "$prefix/share/applications/bg.quillot.Quillot.desktop" || status=1
metainfo=$prefix/share/metainfo/bg.quillot.Quillot.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" || status=1
appstream-util validate --nonet "$metainfo" || status=1
# The entry launches what was installed, by its path under the prefix given at install time,
# under the icon that was installed.
grep -qx "Exec=$prefix/$bindir/quillot" "$prefix/share/applications/bg.quillot.Quillot.desktop" ||
  { echo "the desktop entry does not start $prefix/$bindir/quillot"; status=1; }
grep -qx 'Icon=bg.quillot.Quillot' "$prefix/share/applications/bg.quillot.Quillot.desktop" ||
  status=1
[ $status -eq 0 ] && echo "install tree ok"
exit $status
