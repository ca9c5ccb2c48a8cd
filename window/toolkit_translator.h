// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts that the game shows, in Bulgarian from the screen layer's words: they hold on
// an install without Qt's translations, and win over those where both have a text.
#pragma once

#include <QTranslator>

namespace quillot {

class ToolkitTranslator final : public QTranslator {
    Q_OBJECT
  public:
    explicit ToolkitTranslator(QObject* parent) : QTranslator(parent) {}

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
};

}  // namespace quillot
