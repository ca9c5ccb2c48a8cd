#include "row_entry_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

#include "candy_game.h"

namespace quillot {

namespace {

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// A character that would not show between quotes: spaces of other kinds, controls, marks.
bool Invisible(char32_t code) {
    switch (QChar::category(code)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
            return true;
        default:
            return false;
    }
}

QString Digits(std::size_t count) {
    return count == 1 ? RowEntryDialog::tr("1 цифра")
                      : RowEntryDialog::tr("%1 цифри").arg(static_cast<qulonglong>(count));
}

}  // namespace

QString RowEntryMessage(const RowEntry& entry) {
    switch (entry.error) {
        case RowEntryError::None:
            return {};
        case RowEntryError::Empty:
            return RowEntryDialog::tr("Въведете поне %1 цифри 0 и 1.").arg(MinRowSize);
        case RowEntryError::TooShort:
        case RowEntryError::TooLong:
            return RowEntryDialog::tr("Редът има %1, а трябва да са от %2 до %3.")
                .arg(Digits(entry.digits))
                .arg(MinRowSize)
                .arg(MaxRowSize);
        case RowEntryError::BadCharacter: {
            const QString character = QString::fromUtf8(
                entry.character.data(), static_cast<qsizetype>(entry.character.size()));
            const QList<uint> codes = character.toUcs4();
            const char32_t code = codes.isEmpty() ? U'\uFFFD' : static_cast<char32_t>(codes[0]);
            const QString shown = Invisible(code) ? QStringLiteral("U+") +
                                                        QString::number(static_cast<uint>(code), 16)
                                                            .toUpper()
                                                            .rightJustified(4, QLatin1Char('0'))
                                                  : QStringLiteral("„%1“").arg(character);
            return RowEntryDialog::tr("Знакът %1 на позиция %2 не е 0 или 1.")
                .arg(shown)
                .arg(static_cast<qulonglong>(entry.offset + 1));
        }
    }
    return {};
}

RowEntryDialog::RowEntryDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RowEntryDialog"));
    setWindowTitle(tr("Въведи ред"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* prompt = new QLabel(tr("&Ред от %1 до %2 цифри 0 и 1, може с интервали между тях:")
                                  .arg(MinRowSize)
                                  .arg(MaxRowSize),
                              this);
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("RowText"));
    text_->setAccessibleName(tr("Ред"));
    text_->setPlaceholderText(tr("например 1011001001"));
    // A long paste is read whole, so that the message tells its true length.
    text_->setMaxLength(std::numeric_limits<int>::max());
    prompt->setBuddy(text_);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("RowMessage"));
    message_->setWordWrap(true);
    message_->hide();
    QPalette colours = message_->palette();
    colours.setColor(QPalette::WindowText, QColor(160, 0, 0));
    message_->setPalette(colours);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Започни"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отказ"));
    connect(buttons, &QDialogButtonBox::accepted, this, &RowEntryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &RowEntryDialog::reject);
    // A changed text is checked again when confirmed; the old reason no longer applies.
    connect(text_, &QLineEdit::textEdited, message_, &QLabel::hide);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(text_);
    layout->addWidget(message_);
    layout->addWidget(buttons);
    setMinimumWidth(460);
}

void RowEntryDialog::accept() {
    const QByteArray text = text_->text().toUtf8();
    const RowEntry entry = ReadRowEntry(View(text));
    if (entry.error == RowEntryError::None) {
        emit RowEntered(QString::fromStdString(entry.row));
        QDialog::accept();
        return;
    }
    message_->setText(RowEntryMessage(entry));
    message_->show();
    text_->setFocus(Qt::OtherFocusReason);
    if (entry.error == RowEntryError::BadCharacter) SelectCharacter(text, entry);
}

void RowEntryDialog::SelectCharacter(const QByteArray& text, const RowEntry& entry) {
    // The text box counts UTF-16 units; the entry counts bytes of UTF-8.
    const qsizetype start =
        QString::fromUtf8(text.constData(), static_cast<qsizetype>(entry.offset)).size();
    const qsizetype length =
        QString::fromUtf8(entry.character.data(), static_cast<qsizetype>(entry.character.size()))
            .size();
    text_->setSelection(static_cast<int>(start), static_cast<int>(length));
}

}  // namespace quillot
