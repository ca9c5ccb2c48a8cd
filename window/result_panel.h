// The panel under the row: the result of a game with what to do next, which stays until the
// window says otherwise, whatever the status bar shows meanwhile; between games, a word on
// what is going on.
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace quillot {

class ResultPanel final : public QFrame {
    Q_OBJECT
  public:
    explicit ResultPanel(QWidget* parent);

    // Shows a result with the next actions and announces it to a screen reader.
    void ShowResult(const QString& text);
    // Shows a quiet word without actions; an empty one leaves the panel blank.
    void ShowNote(const QString& text);
    QString Text() const;
    bool ShowsResult() const;
    // Takes the height the panel needs with its buttons at the current font.
    void Refit();

  signals:
    void NewRowAsked();
    void RestartAsked();
    void ReviewAsked();

  private:
    void SetText(const QString& text, bool result);

    QLabel* text_ = nullptr;
    QWidget* actions_ = nullptr;
};

}  // namespace quillot
