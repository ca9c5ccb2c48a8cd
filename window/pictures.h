// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures, drawn as SVG and rendered to PNG at 1x and 2x while building.
#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

namespace quillot {

// The picture of that name from the resources at 1x and 2x, so that it stays sharp on every
// screen. Read by Qt's own PNG reader, which loads no image plugin; a picture that is missing
// gives an icon with no sizes.
QIcon Picture(const QString& name);

// The picture at a size other than its own, for a zoomed window: its 2x rendering scaled
// smoothly to size at the screen's pixel ratio.
QIcon ZoomedPicture(const QString& name, QSize size, qreal ratio);

}  // namespace quillot
