#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the libraries that need no Qt and their GoogleTest tests for other architectures
# (32 and 64 bits, little- and big-endian) with Debian's cross compilers, and runs the tests under
# qemu-user. Each architecture builds in WORK_DIR/ARCH from a toolchain file written there; the
# architectures build side by side, sharing JOBS jobs through one make. MANIFEST lists the tests.
# Exits 77 (skipped) when a cross compiler, qemu-user or GoogleTest's sources are missing.
#   cross_test.sh SOURCE_DIR WORK_DIR MANIFEST JOBS
set -euo pipefail

# Debian's name, the GNU triplet, the processor as CMake names it, the qemu-user program.
architectures=(
  "armhf arm-linux-gnueabihf arm qemu-arm"
  "arm64 aarch64-linux-gnu aarch64 qemu-aarch64"
  "i386 i686-linux-gnu i686 qemu-i386"
  "s390x s390x-linux-gnu s390x qemu-s390x"
)

# One architecture: configure, build (in the jobs of the make that runs this) and test, leaving
# the logs and a line for the summary in its folder.
one_architecture() {
  local source_dir=$1 manifest=$2 dir=$3 triplet=$4 cpu=$5 qemu=$6 start=$SECONDS built
  mkdir -p "$dir"
  rm -f "$dir/summary"
  cat >"$dir/toolchain.cmake" <<TOOLCHAIN
set(QUILLOT_CROSS_TRIPLET $triplet)
set(CMAKE_SYSTEM_PROCESSOR $cpu)
set(QUILLOT_CROSS_QEMU $qemu)
include($source_dir/cmake/debian-cross.cmake)
TOOLCHAIN
  if ! { cmake -S "$source_dir/tests/cross" -B "$dir" -G "Unix Makefiles" \
           -DCMAKE_TOOLCHAIN_FILE="$dir/toolchain.cmake" -DQUILLOT_CROSS_MANIFEST="$manifest" \
           -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build "$dir"; } >"$dir/build.log" 2>&1; then
    echo "BUILD FAILED after $((SECONDS - start)) s" >"$dir/summary"
    return 1
  fi
  built=$((SECONDS - start))
  local status=passed
  ctest --test-dir "$dir" --output-on-failure >"$dir/test.log" 2>&1 || status=FAILED
  echo "$status; built in $built s, tested in $((SECONDS - start - built)) s;" \
       "$(file -b "$dir/model_tests" | cut -d, -f1-2)" >"$dir/summary"
  [ $status = passed ]
}

if [ "${1:-}" = --one ]; then
  shift
  one_architecture "$@"
  exit
fi

source_dir=$1 work_dir=$2 manifest=$3 jobs=$4
missing=()
for entry in "${architectures[@]}"; do
  read -r arch triplet cpu qemu <<<"$entry"
  command -v "$triplet-g++" >/dev/null || missing+=("g++-$triplet")
  command -v "$qemu" >/dev/null || missing+=(qemu-user)
done
[ -f /usr/src/googletest/CMakeLists.txt ] || missing+=(libgtest-dev)
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIP: the cross test needs $(printf '%s\n' "${missing[@]}" | sort -u | tr '\n' ' ')(scripts/install-deps cross)"
  exit 77
fi

mkdir -p "$work_dir"
makefile=$work_dir/Makefile
names=()
for entry in "${architectures[@]}"; do
  read -r arch triplet cpu qemu <<<"$entry"
  names+=("$arch")
  printf '%s:\n\t+@"%s" --one "%s" "%s" "%s" %s %s %s\n' "$arch" "$0" "$source_dir" "$manifest" \
    "$work_dir/$arch" "$triplet" "$cpu" "$qemu"
done >"$makefile"
printf '.PHONY: all %s\nall: %s\n' "${names[*]}" "${names[*]}" >>"$makefile"

start=$SECONDS
unset MAKEFLAGS MFLAGS MAKELEVEL
status=0
make -k -s -j "$jobs" -f "$makefile" all || status=1

# Each architecture's results; all of a failed test's output, the end of a failed build's.
for arch in "${names[@]}"; do
  echo "=== $arch"
  dir=$work_dir/$arch
  if grep -q '^passed' "$dir/summary" 2>/dev/null; then
    grep -E 'Test +#|tests passed' "$dir/test.log"
  elif [ -f "$dir/test.log" ]; then
    cat "$dir/test.log"
  else
    tail -n 40 "$dir/build.log"
  fi
done
echo "=== summary ($((SECONDS - start)) s)"
for arch in "${names[@]}"; do
  echo "$arch: $(cat "$work_dir/$arch/summary" 2>/dev/null || echo 'no result')"
done
exit $status
