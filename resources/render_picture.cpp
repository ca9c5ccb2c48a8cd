// Renders one SVG picture to PNG at a whole-number scale, at build time, so that the game never
// loads the SVG machinery at run time. The same PNGs are compiled into the game and installed
// for the desktop's icon theme.
// Usage: render_picture SOURCE.svg TARGET.png SCALE
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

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
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "render_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
