#pragma once
// The question asked before a changed document is given up (quit, "新建", "取盘"):
// "文档已修改，是否存盘？" with 存盘, 不存盘 and 取消. A window asks it through this
// seam, so that a test answers it.
class QWidget;

namespace kesui {

enum class SaveAnswer { Save, DontSave, Cancel };

class SaveQuestion {
public:
    virtual ~SaveQuestion() = default;
    virtual SaveAnswer askToSave() = 0;
};

// The real question: a modal box over `parent` in the application's title; Enter
// answers 存盘, Esc (and closing the box) 取消.
class SaveQuestionBox : public SaveQuestion {
public:
    explicit SaveQuestionBox(QWidget* parent) : parent_(parent) {}
    SaveAnswer askToSave() override;

private:
    QWidget* parent_;
};

} // namespace kesui
