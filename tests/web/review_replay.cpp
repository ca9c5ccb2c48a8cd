// SPDX-License-Identifier: GPL-3.0-or-later
// Plays actions read from standard input on the game window, opens its review and prints what
// the review paints, for the differential test of the browser page's review (page_test.py).
//
//   review_replay SEED WIDTH HEIGHT < actions    one action a line: "candy I", "button B",
//                                                "command C"; prints one JSON object: the
//                                                list's rows, the strip and the chart's shapes
//                                                for a chart of WIDTH x HEIGHT pixels
#include <QApplication>
#include <QFont>
#include <QListView>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "candy_label.h"
#include "distance_chart.h"
#include "quillot.h"
#include "review_window.h"

namespace {

// Escapes the quote and the backslash, so that the result can be streamed straight into the JSON
// output. It works on UTF-8 bytes, and the bytes of a Cyrillic letter are all above 0x7F, so none
// is taken for one of the two.
std::string Quoted(const QString& text) {
    std::string quoted = "\"";
    for (const char c : text.toStdString()) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// The JSON quotes are part of the result: red comes out as "rgb(255, 0, 0)" with its quotes. Alpha
// is left out.
std::string Css(const QColor& colour) {
    return "\"rgb(" + std::to_string(colour.red()) + ", " + std::to_string(colour.green()) + ", " +
           std::to_string(colour.blue()) + ")\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: review_replay SEED WIDTH HEIGHT < actions\n";
        return 2;
    }
    QApplication application(argc, argv);
    Quillot window(quillot::SeededRandom(std::strtoull(argv[1], nullptr, 10)));
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string action;
        int value = 0;
        // A missing or unreadable number leaves value at 0, so a bare "candy" clicks candy 0. A
        // blank line leaves action empty and does nothing.
        words >> action >> value;
        if (action == "candy" && value < window.Game().Size()) window.Label1_Click(value);
        // The handler is called directly, past the widget, so the lock that a disabled button
        // would apply has to be asked for here.
        if (action == "button" && window.Screen().PlayEnabled()) window.Command1_Click(value);
        if (action == "command") window.Run(static_cast<quillot::Command>(value));
    }
    quillot::ReviewWindow* review = quillot::ShowReview(&window, window.Session());
    auto* chart = review->findChild<quillot::DistanceChart*>();
    // The size must be set before View() is read below, as the shapes are wanted for this size.
    chart->resize(std::atoi(argv[2]), std::atoi(argv[3]));
    const QAbstractItemModel* model = review->findChild<QListView*>()->model();
    std::cout << "{\"rows\": [";
    for (int step = 0; step < model->rowCount(); ++step) {
        const QModelIndex index = model->index(step, 0);
        const QFont font = index.data(Qt::FontRole).value<QFont>();
        std::cout << (step > 0 ? ", " : "") << "[" << Quoted(index.data().toString()) << ", "
                  << Css(index.data(Qt::ForegroundRole).value<QColor>()) << ", "
                  << (font.bold() ? "true" : "false") << ", " << (font.italic() ? "true" : "false")
                  << "]";
    }
    std::cout << "], \"chosen\": " << review->ChosenStep() << ", \"strip\": \"";
    // The labels are looked up by name and used unchecked, so the review must own all MaxRowSize
    // of them, hidden ones included.
    for (int i = 0; i < quillot::MaxRowSize; ++i) {
        const auto* candy = review->findChild<quillot::CandyLabel*>(QStringLiteral("ReviewCandy_%1").arg(i));
        // Asks whether the candy would show if the review did, so the answer does not depend on
        // the review being on screen.
        if (!candy->isVisibleTo(review)) continue;
        // The step mark wins over the pick: a marked 1, a picked 0 and a plain 1 print as 1^0p1.
        std::cout << candy->text().toStdString() << (candy->StepMarkShown() ? "^" : candy->PickShown() ? "p" : "");
    }
    std::cout << "\", \"chart\": [";
    bool first = true;
    for (const quillot::ChartShape& shape : chart->View().shapes) {
        std::cout << (first ? "" : ", ") << "[" << static_cast<int>(shape.kind) << ", "
                  << static_cast<int>(shape.role) << ", \"" << int{shape.colour.r} << ","
                  << int{shape.colour.g} << "," << int{shape.colour.b} << "\", "
                  << Quoted(QString::fromStdString(shape.text)) << ", [";
        for (std::size_t i = 0; i < shape.points.size(); ++i) {
            // Coordinates follow one another flat, two numbers to a point, with three decimals:
            // 12.5 prints as 12.500. The standard streams are left synchronised, so printf and
            // cout may take turns here and keep their order.
            std::printf("%s%.3f, %.3f", i > 0 ? ", " : "", shape.points[i].x, shape.points[i].y);
            std::fflush(stdout);
        }
        std::cout << "]]";
        first = false;
    }
    std::cout << "]}\n";
    return 0;
}
