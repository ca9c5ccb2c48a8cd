// The bytes of the solver's distance table (layout in solver_table.h), from
// quillot_solver_table up to quillot_solver_table_end.
#pragma once

extern "C" {
extern const unsigned char quillot_solver_table[];
extern const unsigned char quillot_solver_table_end[];
}
