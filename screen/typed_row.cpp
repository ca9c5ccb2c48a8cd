// SPDX-License-Identifier: GPL-3.0-or-later
#include "typed_row.h"

#include "words.h"

namespace quillot {

std::string TypedRow::Finish() {
    const RowEntry entry = reader_.Finish();
    message_ = words::RowEntryMessage(entry);
    offset_ = entry.offset;
    return entry.row;
}

}  // namespace quillot
