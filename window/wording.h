// Words the game's windows share.
#pragma once

#include <QString>

namespace quillot {

// A number of moves in Bulgarian: "1 ход", "5 хода".
QString MovesText(int count);

}  // namespace quillot
