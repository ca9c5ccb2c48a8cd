# SPDX-License-Identifier: GPL-3.0-or-later
# A cross build with Debian's cross compilers (g++-<triplet>), whose programs run under qemu-user.
# A toolchain file for one architecture sets QUILLOT_CROSS_TRIPLET (the GNU triplet, e.g.
# arm-linux-gnueabihf), CMAKE_SYSTEM_PROCESSOR and QUILLOT_CROSS_QEMU (e.g. qemu-arm), then
# includes this file; tests/cross/cross_test.sh writes one per architecture.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${QUILLOT_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QUILLOT_CROSS_TRIPLET}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${QUILLOT_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# add_test() runs the target's programs through this, with the target's libraries from the
# cross compiler's tree.
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUILLOT_CROSS_QEMU} -L /usr/${QUILLOT_CROSS_TRIPLET})
