// SPDX-License-Identifier: GPL-3.0-or-later
// The distance table, built by quillot-solver-table and included here as it is. The section and
// symbol types are spelt %progbits and %object, which GNU as and clang read on every ELF target;
// the @ spelling starts a comment on 32-bit ARM. The symbols stay inside the library: programs
// reach the bytes through Bytes(), so that no program's link copies the table into its own image
// (a copy relocation, which a direct reference to library data may bring).
#include "solver_table_data.h"

#include <cstdint>

#ifndef QUILLOT_SOLVER_TABLE_FILE
#error "QUILLOT_SOLVER_TABLE_FILE must be the path of the table, as a string literal"
#endif

asm(".pushsection .rodata.quillot_solver_table, \"a\", %progbits\n"
    ".global quillot_solver_table\n"
    ".hidden quillot_solver_table\n"
    ".type quillot_solver_table, %object\n"
    ".balign 64\n"
    "quillot_solver_table:\n"
    ".incbin \"" QUILLOT_SOLVER_TABLE_FILE
    "\"\n"
    ".global quillot_solver_table_end\n"
    ".hidden quillot_solver_table_end\n"
    "quillot_solver_table_end:\n"
    ".size quillot_solver_table, quillot_solver_table_end - quillot_solver_table\n"
    ".popsection\n");

extern "C" {
[[gnu::visibility("hidden")]] extern const unsigned char quillot_solver_table[];
[[gnu::visibility("hidden")]] extern const unsigned char quillot_solver_table_end[];
}

namespace quillot::solver_table {

std::span<const unsigned char> Bytes() noexcept {
    const auto size = reinterpret_cast<std::uintptr_t>(quillot_solver_table_end) -
                      reinterpret_cast<std::uintptr_t>(quillot_solver_table);
    return {quillot_solver_table, static_cast<std::size_t>(size)};
}

}  // namespace quillot::solver_table
