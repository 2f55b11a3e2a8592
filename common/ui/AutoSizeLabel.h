#pragma once
// A label that keeps its top-left corner and takes exactly the size of its caption,
// also when the caption or the font changes.
#include <QLabel>

namespace kesui {

class AutoSizeLabel : public QLabel {
    Q_OBJECT
public:
    explicit AutoSizeLabel(const QString& caption = {}, QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace kesui
