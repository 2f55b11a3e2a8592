#pragma once
// kestrun's in-group rhymes (本辙韵) chosen from the categories of a table of rhyme
// words before it is counted. The window asks through this seam, so that a test
// answers it without a dialog.
#include "rhymetable/RhymeTable.h"

#include <string>
#include <vector>

class QWidget;

namespace kesui {

class InGroupChoice {
public:
    virtual ~InGroupChoice() = default;
    // The names of the categories chosen, in the order given; empty when the user
    // cancels or checks none.
    virtual std::vector<std::string> chooseInGroup(const std::vector<rhymetable::CategoryOccurrences>& categories) = 0;
};

// The real question: a modal dialog over `parent` listing every category with its
// occurrences, "东（120）", each with a checkbox, none checked; 确定 and 取消.
class InGroupDialog : public InGroupChoice {
public:
    explicit InGroupDialog(QWidget* parent) : parent_(parent) {}
    std::vector<std::string> chooseInGroup(const std::vector<rhymetable::CategoryOccurrences>& categories) override;

private:
    QWidget* parent_;
};

} // namespace kesui
