#include "game_review.h"

#include <algorithm>

namespace quillot {

GameReview ReviewOf(const GameSession& session) {
    GameReview review;
    if (session.Game().HistoryDepth() == 0) return review;
    review.presses = session.Presses();
    review.par = session.Par();
    review.distances.reserve(review.presses.size() + 1);
    // Without a press in the history the row on show is the starting row.
    review.distances.push_back(review.presses.empty() ? session.Distance()
                                                      : review.presses.front().before);
    review.largest = review.distances.front();
    for (std::size_t i = 0; i < review.presses.size(); ++i) {
        const PressRecord& press = review.presses[i];
        review.distances.push_back(press.after);
        review.largest = std::max(review.largest, press.after);
        if (press.Judged() != Verdict::Mistake) continue;
        ++review.mistakes;
        if (!review.firstMistake) review.firstMistake = static_cast<int>(i) + 1;
    }
    return review;
}

}  // namespace quillot
