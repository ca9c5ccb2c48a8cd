// A bare Qt window of the game's size that shows what the game's window shows in text: the
// rules in their box and the three titles, in the game's serif face. The yardstick for what
// the game pays beyond the font database and the text layout that any such window pays.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "first_paint.h"
#include "geometry.h"

using quillot::geometry::PixelRect;
using quillot::geometry::PlaceOf;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(PixelRect(PlaceOf("ClientArea")).size());
    window.setWindowTitle(QStringLiteral("Quillot"));
    QFont serif(QStringLiteral("Times New Roman"), 12);
    serif.setStyleHint(QFont::Serif);
    window.setFont(serif);

    auto* rules = new QPlainTextEdit(&window);
    rules->setGeometry(PixelRect(PlaceOf("Text1")));
    rules->setReadOnly(true);
    rules->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rules->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rules->setPlainText(QStringLiteral(
        "Известна бизнесдама дава прием. Двамата ѝ пораснали синове се въртят около нея и горят "
        "от желание да помогнат. За да се освободи изящно от усърдието им, тя им възлага "
        "задача.\n"
        "Задачата: шоколадовите бонбони от една кутия, които са в два цвята, да се подредят в "
        "една права линия – от едната страна само тъмен шоколад, от другата само бял. Броят на "
        "бонбоните е строго отчетен и трябва да е един и същ преди и след подреждането.\n"
        "Трудността е, че бонбоните се местят само по два наведнъж – в лявата или в дясната "
        "част на реда, затова познатите методи за сортиране не вършат работа. N бонбона (N е "
        "от 10 до 30) лежат в случаен ред и всеки е отбелязан с 0 или 1.\n"
        "Местата са N + 2, така че свободни са само две. Избраната двойка съседни бонбони може "
        "да отиде само в края на реда, а останалите бонбони се изместват и запълват мястото ѝ. "
        "Двата вида може да са поравно, но не е задължително. Бонбоните от един вид са "
        "еднакви. Пощадете децата – напишете проект!\n"
        "Заданието: проект, който показва връзки между темите в информатиката.\n"
        "Тема на проекта: „Quillot“.\n"
        "В примерния проект подреждането се управлява от потребителя: той щраква върху два "
        "съседни бонбона и с бутоните със стрелки мести двойката наляво или надясно, а с "
        "бутона „Undo - ход назад“ може да върне ход назад."));

    const struct {
        QString text;
        QRect rect;
    } titles[] = {
        {QStringLiteral("Quillot"), PixelRect(PlaceOf("Label2", 0))},
        {QStringLiteral("Брой опити"), PixelRect(PlaceOf("Label2", 1))},
        {QStringLiteral("Брой бонбони"), PixelRect(PlaceOf("Label2", 2))},
    };
    for (const auto& title : titles) {
        auto* label = new QLabel(title.text, &window);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(title.rect);
    }

    new QuitAfterFirstPaint(&window);
    window.show();
    const int status = app.exec();
    ReportLoadedPlugins();
    return status;
}
