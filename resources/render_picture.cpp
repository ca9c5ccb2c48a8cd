// Renders one SVG picture at a whole-number scale, at build time, so that the game never loads
// the SVG machinery at run time. TARGET.png is a PNG (for the desktop's icon theme); any other
// TARGET is raw pixels for the game itself: width and height as 32-bit little-endian numbers,
// then premultiplied ARGB32 rows, which the game wraps without any image reader or plugin.
// Usage: render_picture SOURCE.svg TARGET SCALE
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_picture SOURCE.svg TARGET.png SCALE\n");
        return 2;
    }
    QSvgRenderer svg{QString::fromLocal8Bit(argv[1])};
    const int scale = QString::fromLocal8Bit(argv[3]).toInt();
    if (!svg.isValid() || scale < 1) {
        std::fprintf(stderr, "render_picture: cannot render %s at scale %s\n", argv[1], argv[3]);
        return 1;
    }
    QImage image(svg.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
    }
    const QString target = QString::fromLocal8Bit(argv[2]);
    bool written = false;
    if (target.endsWith(QLatin1String(".png"))) {
        written = image.save(target, "PNG");
    } else if (QFile raw(target); raw.open(QIODevice::WriteOnly)) {
        const quint32 size[2] = {qToLittleEndian(static_cast<quint32>(image.width())),
                                 qToLittleEndian(static_cast<quint32>(image.height()))};
        written = raw.write(reinterpret_cast<const char*>(size), sizeof size) == sizeof size &&
                  raw.write(reinterpret_cast<const char*>(image.constBits()),
                            image.sizeInBytes()) == image.sizeInBytes();
    }
    if (!written) {
        std::fprintf(stderr, "render_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
