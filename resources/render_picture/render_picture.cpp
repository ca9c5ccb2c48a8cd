// SPDX-License-Identifier: GPL-3.0-or-later
// Renders one SVG picture to PNG at a scale (1, 2, or 1.5 for a 48-pixel icon from a 32-pixel
// picture), at build time, so that the game never loads the SVG machinery at run time. The same
// PNGs are compiled into the game and installed for the desktop's icon theme.
// Usage: render_picture SOURCE.svg TARGET.png SCALE
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QSizeF>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// The same pixels with a palette when they have at most 256 colours, else as they are: a
// quarter of the data for the game to unpack at start-up, and nothing lost.
QImage WithPaletteIfFew(const QImage& rendered) {
    const QImage pixels = rendered.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> colours;
    QHash<QRgb, uchar> indexOf;
    QImage indexed(pixels.size(), QImage::Format_Indexed8);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < pixels.width(); ++x) {
            auto found = indexOf.constFind(row[x]);
            if (found == indexOf.constEnd()) {
                if (colours.size() == 256) return rendered;
                found = indexOf.insert(row[x], static_cast<uchar>(colours.size()));
                colours.append(row[x]);
            }
            out[x] = *found;
        }
    }
    indexed.setColorTable(colours);
    return indexed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_picture SOURCE.svg TARGET.png SCALE\n");
        return 2;
    }
    QSvgRenderer svg{QString::fromLocal8Bit(argv[1])};
    bool number = false;
    const double scale = QString::fromLocal8Bit(argv[3]).toDouble(&number);
    const QSize size = (QSizeF(svg.defaultSize()) * scale).toSize();
    if (!svg.isValid() || !number || size.isEmpty() || scale > 64) {
        std::fprintf(stderr, "render_picture: cannot render %s at scale %s\n", argv[1], argv[3]);
        return 1;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
    }
    if (!WithPaletteIfFew(image).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "render_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
