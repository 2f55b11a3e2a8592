/*
 * Adapters that let the command layer drive a QLineEdit and a QPushButton through its EditBox and
 * DeleteButton interfaces.
 */
#pragma once
// The command layer's control interfaces over real widgets.
#include "common/Controls.h"

class QLineEdit;
class QPushButton;

namespace kesui {

class LineEditBox : public common::EditBox {
public:
    explicit LineEditBox(QLineEdit* edit) : edit_(edit) {}
    std::string text() const override;
    void setText(const std::string& text) override;
    void setFocus() override;

private:
    // A plain pointer that the adapter never deletes, so the widget has to outlive the adapter.
    QLineEdit* edit_;
};

class PushDeleteButton : public common::DeleteButton {
public:
    explicit PushDeleteButton(QPushButton* button) : button_(button) {}
    void setCaption(const std::string& caption) override;
    void setEnabled(bool enabled) override;

private:
    QPushButton* button_;
};

} // namespace kesui
