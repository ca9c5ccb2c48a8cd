/*
 * Turns a move count into text: 1 takes the singular, other counts, even 0, fill %1.
 */
#include "wording.h"

#include <QCoreApplication>

namespace quillot {

QString MovesText(int count) {
    return count == 1 ? QCoreApplication::translate("quillot", "1 ход")
                      : QCoreApplication::translate("quillot", "%1 хода").arg(count);
}

}  // namespace quillot
