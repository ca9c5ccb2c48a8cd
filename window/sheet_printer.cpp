// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet_printer.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "application.h"
#include "palette.h"
#include "qt_text.h"

namespace quillot {

// Draws a worksheet laid out in millimetres onto a printer, page by page, scaling each box to the
// printer's dots. PrintWorksheet asks the user for a printer first and paints only when the dialog
// is accepted. The page layout is set before the painter begins, because that opens the first
// page.
void PaintWorksheet(QPrinter& printer, const Worksheet& sheet) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    // Puts the origin at the paper's corner instead of the printable area's, so boxes are measured
    // from the edge.
    printer.setFullPage(true);
    QPainter painter(&printer);
    // Millimetres to the printer's dots.
    const double dots = printer.resolution() / 25.4;
    const auto toRect = [dots](const SheetBox& box) {
        return QRectF(box.left * dots, box.top * dots, box.width * dots, box.height * dots);
    };
    for (std::size_t p = 0; p < sheet.pages.size(); ++p) {
        // The painter has already opened the first page; a call for it would leave a blank sheet.
        if (p > 0) printer.newPage();
        for (const SheetItem& item : sheet.pages[p].items) {
            const QRectF rect = toRect(item.box);
            switch (item.kind) {
                case SheetItem::Kind::Candy:
                    painter.setPen(QPen(ToColor(palette::Of("Text")), 0.2 * dots));
                    painter.setBrush(ToColor(item.face));
                    painter.drawRect(rect);
                    // A candy's text is drawn over its face, so the square must come first.
                    [[fallthrough]];
                case SheetItem::Kind::Text: {
                    QFont font = SerifFont(item.points);
                    font.setBold(item.bold);
                    // Points are 1/72 inch; the printer's dots are its own.
                    font.setPixelSize(static_cast<int>(item.points / 72.0 * 25.4 * dots));
                    painter.setFont(font);
                    // Replaces the outline's pen after a candy.
                    painter.setPen(ToColor(item.ink));
                    const int flags = item.centred ? Qt::AlignCenter | Qt::TextWordWrap
                                                   : Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
                    painter.drawText(rect, flags, Words(item.text));
                    break;
                }
                case SheetItem::Kind::Rule:
                    painter.setPen(QPen(ToColor(item.ink), 0.3 * dots));
                    // A rule uses only the bottom edge of its box.
                    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
                    break;
            }
        }
    }
}

void PrintWorksheet(QWidget* parent, const Worksheet& sheet) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (dialog.exec() != QDialog::Accepted) return;
    PaintWorksheet(printer, sheet);
}

}  // namespace quillot
