// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any bytes as a game's line and as a row's code: a line that reads is written again to
// the same line (up to its spaces) and replays to the same log; one that does not has a message.
#include "game_notation.h"
#include "row_code.h"
#include "words.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const quillot::GameLineEntry entry = quillot::ReadGameLine(text);
    const std::string message = quillot::words::GameLineMessage(entry);
    Require(message.empty() == (entry.error == quillot::GameLineError::None), "message");
    if (entry.session) {
        const std::string line = quillot::GameLine(*entry.session);
        Require(!line.empty(), "a line read is written again");
        const quillot::GameLineEntry again = quillot::ReadGameLine(line);
        Require(again.session && again.session->Log() == entry.session->Log(), "round trip");
    }
    const quillot::RowCodeEntry code = quillot::ReadRowCode(text);
    Require(quillot::words::RowCodeMessage(code).empty() == (code.error == quillot::RowCodeError::None),
            "code message");
    if (code.error == quillot::RowCodeError::None) {
        Require(quillot::ReadRowCode(quillot::RowCode(code.row)).row == code.row, "code round trip");
    }
    return 0;
}
