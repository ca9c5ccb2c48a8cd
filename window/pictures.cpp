// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <utility>

namespace quillot {
namespace {

// One rendering of a picture, or a null pixmap when it is missing or is no PNG. The format is
// named and guessing is off, so that the reader takes Qt's own PNG handler at once: guessing
// would load every image plugin to ask whether it reads PNG better.
QPixmap Rendering(const QString& path, qreal ratio) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}  // namespace

QIcon Picture(const QString& name) {
    const QString base = QStringLiteral(":/quillot/") + name;
    QIcon icon;
    for (const auto& [suffix, ratio] : {std::pair{QStringLiteral(".png"), 1.0},
                                        std::pair{QStringLiteral("@2x.png"), 2.0}}) {
        const QPixmap pixmap = Rendering(base + suffix, ratio);
        if (!pixmap.isNull()) icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon ZoomedPicture(const QString& name, QSize size, qreal ratio) {
    const QPixmap large = Rendering(QStringLiteral(":/quillot/") + name + QStringLiteral("@2x.png"), 1.0);
    if (large.isNull()) return Picture(name);
    QPixmap scaled = large.scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return QIcon(scaled);
}

}  // namespace quillot
