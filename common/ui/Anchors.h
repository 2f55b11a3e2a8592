#pragma once
// Anchors: controls placed at fixed positions keep their distances to the anchored
// edges of their parent as it is resized. Anchored left and right, a control
// stretches; right only, it moves; left only (or neither), it stays. Likewise top
// and bottom.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;

namespace kesui {

enum Anchor : unsigned { Left = 1, Top = 2, Right = 4, Bottom = 8 };

class Anchors : public QObject {
    Q_OBJECT
public:
    explicit Anchors(QObject* owner = nullptr);

    // Remembers the control's distances to the edges of its parent, whose size is
    // taken as `parentSize` or, when that is empty, the parent's size now. Give the
    // size for a parent that is not laid out yet (a page of a page control).
    void anchor(QWidget* control, unsigned sides, QSize parentSize = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<QWidget> control;
        unsigned sides;
        int left, top, right, bottom, width, height;
    };
    void place(const Entry& entry, QSize parentSize) const;

    QList<Entry> entries_;
};

} // namespace kesui
