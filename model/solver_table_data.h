// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's distance table (layout in solver_table.h). It lives in a small shared library of
// its own, libquillot-solver-table.so, so that the game and quillot-solve install one copy.
#pragma once

#include <span>

namespace quillot::solver_table {

// The table's bytes. The loader maps them with the library and reads none of them: a page comes
// from disk when a lookup first touches it.
[[gnu::visibility("default")]] std::span<const unsigned char> Bytes() noexcept;

}  // namespace quillot::solver_table
