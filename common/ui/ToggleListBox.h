#pragma once
// A list box whose items are picked one click at a time: every click toggles the
// clicked item and leaves the others as they are (no Shift or Ctrl needed), Space
// toggles the item with the caret. Items are a fixed number of pixels high, their
// text written from the left edge as the grids write theirs.
#include <QListWidget>

#include <vector>

namespace kesui {

class ToggleListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ToggleListBox(QWidget* parent = nullptr);

    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int height);

    // Replaces every item; the selection goes with the old items.
    void setItems(const QStringList& texts);

    // The positions (from 0, top first) of the selected items.
    std::vector<int> selectedPositions() const;

private:
    int itemHeight_ = 12;
};

} // namespace kesui
