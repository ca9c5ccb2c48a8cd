// SPDX-License-Identifier: GPL-3.0-or-later
// A few lines of text wrapped at word ends within the widget's width, for a place whose size its
// layout fixes: it asks no layout of the text to size itself, as a word-wrapped label does.
#pragma once

#include <QString>
#include <QWidget>

namespace quillot {

class WrappedText final : public QWidget {
    Q_OBJECT
  public:
    explicit WrappedText(QWidget* parent);

    void SetText(const QString& text);
    const QString& Text() const { return text_; }
    // The height the text takes at a width, in its font.
    int NeededHeight(int width) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
};

}  // namespace quillot
