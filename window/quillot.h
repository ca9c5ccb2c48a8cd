// The game window: the row of candies, the play buttons, the size list and the rules, and the
// handlers that pass the player's clicks to the model and show its state afterwards.
#pragma once

#include <QMainWindow>

#include <array>
#include <vector>

#include "candy_game.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace quillot {
class CandyLabel;
}

// A main window whose central widget, the client area, holds every control at a fixed place;
// bars added to the main window later leave the client area as it is.
class Quillot final : public QMainWindow {
    Q_OBJECT
  public:
    // random deals the rows; without one, start-up seeds a generator from the clock.
    explicit Quillot(quillot::RandomSource random = {}, QWidget* parent = nullptr);
    ~Quillot() override;

    const quillot::CandyGame& Game() const { return game_; }

    // The event handlers. Each runs one procedure of the model and then shows its state.
    // Start-up: deals the first row through the size list, as a user's click would.
    void Form_Load();
    // A size was chosen in the size list (the group's only member is 0): a new row.
    void List1_Click(int index);
    // Candy index was clicked: it becomes a pick.
    void Label1_Click(int index);
    // A play button: 0 sends the pair left, 1 right (each recorded for undo), 2 undoes.
    void Command1_Click(int index);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildClientArea();
    // Makes the widgets show the model: candies (created or destroyed to match the row),
    // the count box and the enabled state of the play buttons.
    void ShowModel();
    void ShowRowLength();
    quillot::CandyLabel* MakeCandy(int index);
    void CentreOnScreen();

    quillot::RandomSource random_;
    quillot::CandyGame game_;

    QWidget* client_ = nullptr;
    std::vector<quillot::CandyLabel*> label1_;  // candy i at index i; candy 0 always exists
    std::array<QLabel*, 3> label2_{};
    std::array<QPushButton*, 3> command1_{};
    QListWidget* list1_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    // The size list's selected row when the mouse went down on it, so that a click on the
    // selected entry deals while a click that changes the selection deals only once.
    int list1RowAtPress_ = -1;
};
