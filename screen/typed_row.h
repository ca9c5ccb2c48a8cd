// SPDX-License-Identifier: GPL-3.0-or-later
// A typed or pasted row as a front end reads it: in pieces, so that a text of any size keeps
// the front end answering, with the message that says what is wrong with it.
#pragma once

#include <cstddef>
#include <string>

#include "row_entry.h"

namespace quillot {

class TypedRow {
  public:
    void Read(const std::string& piece) { reader_.Read(piece); }
    bool Decided() const { return reader_.Decided(); }
    // The row's digits, or "" with Message() saying what is wrong.
    std::string Finish();
    std::string Message() const { return message_; }
    // Where the first wrong character starts, in bytes.
    double Offset() const { return static_cast<double>(offset_); }

  private:
    RowEntryReader reader_;
    std::string message_;
    std::size_t offset_ = 0;
};

}  // namespace quillot
