// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "qt_text.h"
#include "menus.h"
#include "sheet_printer.h"
#include "words.h"

namespace quillot {

// Asks for a worksheet's size, difficulty and row count, then has it made and printed. The
// constructor builds the fields; Make hands their current values to the maker given by the caller,
// which must not be an empty function. The Print button ends in accept, which closes the dialog
// only once there is a sheet.
WorksheetDialog::WorksheetDialog(QWidget* parent, int size, Maker make)
    : QDialog(parent), make_(std::move(make)) {
    setObjectName(QStringLiteral("WorksheetDialog"));
    setWindowTitle(Words(words::WorksheetTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    size_ = new QSpinBox(this);
    size_->setObjectName(QStringLiteral("WorksheetSize"));
    // The range comes before the value, because a spin box clamps a value to the range it has at
    // that moment.
    size_->setRange(MinRowSize, MaxRowSize);
    size_->setValue(size);
    difficulty_ = new QComboBox(this);
    difficulty_->setObjectName(QStringLiteral("WorksheetDifficulty"));
    for (const Difficulty d :
         {Difficulty::Any, Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        // The entry carries its difficulty as data, which Make reads back, so neither wording nor
        // order matters.
        difficulty_->addItem(Words(words::DifficultyName(d)), static_cast<int>(d));
    }
    count_ = new QSpinBox(this);
    count_->setObjectName(QStringLiteral("WorksheetCount"));
    count_->setRange(MinWorksheetRows, MaxWorksheetRows);
    count_->setValue(10);
    auto* form = new QFormLayout(this);
    const auto add = [&](std::string_view text, QWidget* field) {
        auto* label = new QLabel(Words(text), this);
        label->setBuddy(field);
        field->setAccessibleName(Words(WithoutAccess(text)));
        form->addRow(label, field);
    };
    add(words::WorksheetSize, size_);
    add(words::WorksheetDifficulty, difficulty_);
    add(words::WorksheetCount, count_);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(Words(words::WorksheetPrint), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("WorksheetPrint"));
    buttons->addButton(Words(words::Cancel), QDialogButtonBox::RejectRole);
    // accept is virtual, so this reaches the override below.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

std::optional<Worksheet> WorksheetDialog::Make() const {
    return make_(size_->value(), static_cast<Difficulty>(difficulty_->currentData().toInt()),
                 count_->value());
}

void WorksheetDialog::accept() {
    const std::optional<Worksheet> sheet = Make();
    // With no sheet the dialog stays open, its choices kept.
    if (!sheet) return;
    // Taken before closing, as the dialog deletes itself once closed; the print dialog then
    // belongs to the window behind.
    QWidget* owner = parentWidget();
    QDialog::accept();
    PrintWorksheet(owner, *sheet);
}

}  // namespace quillot
