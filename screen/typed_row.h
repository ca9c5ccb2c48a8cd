// SPDX-License-Identifier: GPL-3.0-or-later
// A typed or pasted row as a front end reads it: in pieces, so that a text of any size keeps
// the front end answering, with the message that says what is wrong with it. A short text may
// be the row's code instead (LooksLikeRowCode).
#pragma once

#include <cstddef>
#include <string>

#include "row_entry.h"

namespace quillot {

class TypedRow {
  public:
    void Read(const std::string& piece);
    bool Decided() const;
    // The row's digits, or "" with Message() saying what is wrong.
    std::string Finish();
    std::string Message() const { return message_; }
    // Where the first wrong character starts, in bytes.
    double Offset() const { return static_cast<double>(offset_); }

  private:
    // A code with generous spacing fits in this many bytes.
    static constexpr std::size_t CodeRoom = 64;
    RowEntryReader reader_;
    std::string start_;  // the text's first bytes, up to one more than CodeRoom
    std::string message_;
    std::size_t offset_ = 0;
};

}  // namespace quillot
