// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt window of the game's size that shows what the game's window shows in text: the
// rules in their box, the three titles and the line of how to play, in the game's serif face. The yardstick for what
// the game pays beyond the font database and the text layout that any such window pays.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "first_paint.h"
#include "geometry.h"
#include "words.h"

using quillot::geometry::PixelRect;
using quillot::geometry::PlaceOf;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(PixelRect(PlaceOf("ClientArea")).width, PixelRect(PlaceOf("ClientArea")).height);
    window.setWindowTitle(QStringLiteral("Quillot"));
    QFont serif(QStringLiteral("Times New Roman"), 12);
    serif.setStyleHint(QFont::Serif);
    window.setFont(serif);

    auto* rules = new QPlainTextEdit(&window);
    const quillot::geometry::Rect box = PixelRect(PlaceOf("Text1"));
    rules->setGeometry(box.left, box.top, box.width, box.height);
    rules->setReadOnly(true);
    rules->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rules->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rules->setPlainText(QString::fromUtf8(quillot::words::RulesStory().data(),
                                          static_cast<qsizetype>(quillot::words::RulesStory().size())));

    const struct {
        std::string_view text;
        quillot::geometry::Rect rect;
    } titles[] = {
        {quillot::words::Title, PixelRect(PlaceOf("Label2", 0))},
        {quillot::words::CountCaption, PixelRect(PlaceOf("Label2", 1))},
        {quillot::words::SizeCaption, PixelRect(PlaceOf("Label2", 2))},
    };
    for (const auto& title : titles) {
        auto* label = new QLabel(
            QString::fromUtf8(title.text.data(), static_cast<qsizetype>(title.text.size())), &window);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(title.rect.left, title.rect.top, title.rect.width, title.rect.height);
    }

    // The panel's line of how to play, under the client area as the game shows it.
    auto* howToPlay = new QLabel(QString::fromUtf8(quillot::words::HowToPlayLine.data(),
                                                   static_cast<qsizetype>(
                                                       quillot::words::HowToPlayLine.size())),
                                 &window);
    howToPlay->setWordWrap(true);
    const quillot::geometry::Rect area = PixelRect(PlaceOf("ClientArea"));
    window.setFixedSize(area.width, area.height + 80);
    howToPlay->setGeometry(8, area.height + 4, area.width - 16, 72);

    new QuitAfterFirstPaint(&window);
    window.show();
    const int status = app.exec();
    ReportLoadedPlugins();
    return status;
}
