// The distance table, built by quillot-solver-table and included here as it is. Nothing reads it
// before the first hint, so its pages stay on disk until then. The section and symbol types are
// spelt %progbits and %object, which GNU as and clang read on every ELF target; the @ spelling
// starts a comment on 32-bit ARM.
#include "solver_table_data.h"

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
