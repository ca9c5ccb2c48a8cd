// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet on paper: the screen's description painted page by page on a printer.
#pragma once

#include "worksheet.h"

class QPrinter;
class QWidget;

namespace quillot {

// Paints every page of the sheet on the printer, A4 portrait, one page after the other.
void PaintWorksheet(QPrinter& printer, const Worksheet& sheet);

// Asks the system's print dialog where to print the sheet, and prints it there.
void PrintWorksheet(QWidget* parent, const Worksheet& sheet);

}  // namespace quillot
