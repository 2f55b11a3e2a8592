/*
 * Tests Anchors against Qt resizes. Each parameterised case anchors a control at (10, 20, 50, 30)
 * in a 300 x 200 parent, grows the parent to 400 x 250, checks the control's rectangle, then
 * shrinks the parent back and expects the original rectangle. The other two tests cover a design
 * size given before the parent has its size, and a stretched control whose gaps exceed the parent.
 */
#include "common/ui/Anchors.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace kesui;

namespace {

struct AnchorCase {
    const char* name;
    unsigned sides;
    // With Right, the 240-pixel gap (300 - 60) is kept, so x = 400 - 240 - 50 = 110. With Left and
    // Right, the width grows by the parent's extra 100, giving 150.
    QRect after; // for a control at (10, 20, 50, 30) once 300 x 200 becomes 400 x 250
};

class AnchorPlacement : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorPlacement, KeepsTheDistancesToTheAnchoredEdges)
{
    QWidget parent;
    parent.resize(300, 200);
    QWidget control(&parent);
    control.setGeometry(10, 20, 50, 30);
    Anchors anchors;
    anchors.anchor(&control, GetParam().sides);
    parent.resize(400, 250);
    parent.show(); // a hidden widget gets its resize event when shown
    EXPECT_EQ(control.geometry(), GetParam().after);
    parent.resize(300, 200);
    EXPECT_EQ(control.geometry(), QRect(10, 20, 50, 30)) << "back where it started";
}

INSTANTIATE_TEST_SUITE_P(
    Sides, AnchorPlacement,
    ::testing::Values(AnchorCase{"LeftTop", Left | Top, QRect(10, 20, 50, 30)},
                      AnchorCase{"TopRight", Top | Right, QRect(110, 20, 50, 30)},
                      AnchorCase{"RightBottom", Right | Bottom, QRect(110, 70, 50, 30)},
                      AnchorCase{"LeftTopBottom", Left | Top | Bottom, QRect(10, 20, 50, 80)},
                      AnchorCase{"LeftRightTop", Left | Right | Top, QRect(10, 20, 150, 30)},
                      AnchorCase{"AllFour", Left | Top | Right | Bottom, QRect(10, 20, 150, 80)},
                      AnchorCase{"None", 0, QRect(10, 20, 50, 30)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Anchors, ADesignSizeStandsInForAParentNotSizedYet)
{
    QWidget parent; // still at its default size
    QWidget control(&parent);
    control.setGeometry(200, 20, 50, 30);
    Anchors anchors;
    // The gap is measured against the given 300 x 200 rather than the parent's default size: 300 -
    // 250 = 50 to the right edge, so at 400 wide x = 400 - 50 - 50 = 300.
    anchors.anchor(&control, Top | Right, QSize(300, 200));
    parent.resize(400, 200);
    parent.show();
    EXPECT_EQ(control.geometry(), QRect(300, 20, 50, 30));
}

TEST(Anchors, AStretchedControlNeverGetsANegativeSize)
{
    QWidget parent;
    parent.resize(300, 200);
    QWidget control(&parent);
    control.setGeometry(10, 10, 280, 180);
    Anchors anchors;
    anchors.anchor(&control, Left | Top | Right | Bottom);
    parent.show();
    // The gaps on every side are 10, so a 15 x 15 parent leaves 15 - 20 = -5 for each side, which
    // is expected to come out as 0.
    parent.resize(15, 15);
    EXPECT_EQ(control.width(), 0);
    EXPECT_EQ(control.height(), 0);
}

} // namespace
