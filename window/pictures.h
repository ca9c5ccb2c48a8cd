// The game's pictures, drawn as SVG and rendered to PNG at 1x and 2x while building.
#pragma once

#include <QIcon>
#include <QString>

namespace quillot {

// The picture of that name from the resources at 1x and 2x, so that it stays sharp on every
// screen. Read by Qt's own PNG reader, which loads no image plugin; a picture that is missing
// gives an icon with no sizes.
QIcon Picture(const QString& name);

}  // namespace quillot
