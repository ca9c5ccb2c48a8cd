// SPDX-License-Identifier: GPL-3.0-or-later
#include "typed_row.h"

#include "row_code.h"
#include "words.h"

namespace quillot {

// Passes each piece to the row reader and also keeps the text's opening bytes, from which Decided
// and Finish tell a short row code from a row.
void TypedRow::Read(const std::string& piece) {
    reader_.Read(piece);
    // The 65th byte marks the text as too long for a code.
    if (start_.size() <= CodeRoom) start_ += piece.substr(0, CodeRoom + 1 - start_.size());
}

bool TypedRow::Decided() const {
    return reader_.Decided() && (start_.size() > CodeRoom || !LooksLikeRowCode(start_));
}

std::string TypedRow::Finish() {
    if (start_.size() <= CodeRoom && LooksLikeRowCode(start_)) {
        const RowCodeEntry code = ReadRowCode(start_);
        message_ = words::RowCodeMessage(code);
        offset_ = 0;
        return code.row;
    }
    const RowEntry entry = reader_.Finish();
    message_ = words::RowEntryMessage(entry);
    offset_ = entry.offset;
    return entry.row;
}

}  // namespace quillot
