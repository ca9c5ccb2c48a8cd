// SPDX-License-Identifier: GPL-3.0-or-later
#include "size_list.h"

#include <QSignalBlocker>

namespace quillot {

// Fills a list with one row per size and emits Chosen when the current row changes or when the row
// that was current before the press is clicked again, while ShowSize selects a row without
// emitting it.
SizeList::SizeList(int smallest, int largest, QWidget* parent)
    : QListWidget(parent), smallest_(smallest) {
    for (int n = smallest; n <= largest; ++n) addItem(QString::number(n));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) emit Chosen();
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // A click on another row has already emitted Chosen through currentRowChanged, so this
        // test avoids a second one.
        if (index.row() == rowAtPress_) emit Chosen();
    });
    // The chosen size stays shown, even after a control-click on it.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (QListWidgetItem* current = currentItem(); current && !current->isSelected()) {
            current->setSelected(true);
        }
    });
}

// Gives 0 when no row is current.
int SizeList::ChosenSize() const {
    const QListWidgetItem* chosen = currentItem();
    return chosen != nullptr ? chosen->text().toInt() : 0;
}

void SizeList::ShowSize(int size) {
    const QSignalBlocker quiet(this);
    // With a smallest size of 5, size 8 is row 3.
    setCurrentRow(size - smallest_);
}

// The row is noted before the base class handles the press, which may change it.
void SizeList::mousePressEvent(QMouseEvent* event) {
    rowAtPress_ = currentRow();
    QListWidget::mousePressEvent(event);
}

// The second press of a double click arrives here instead of in mousePressEvent.
void SizeList::mouseDoubleClickEvent(QMouseEvent* event) {
    rowAtPress_ = currentRow();
    QListWidget::mouseDoubleClickEvent(event);
}

}  // namespace quillot
