// SPDX-License-Identifier: GPL-3.0-or-later
// The rows the solver takes, the same for the desktop's table and the web page's parts.
#include "solver.h"

namespace quillot {

bool IsSolverRow(std::string_view row) {
    if (row.size() < MinSolverRowSize || row.size() > MaxSolverRowSize) return false;
    for (const char c : row)
        if (c != '0' && c != '1') return false;
    return true;
}

}  // namespace quillot
