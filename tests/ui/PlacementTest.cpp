/*
 * Checks where windows are placed: centred on the desktop or over their owner, halving the size
 * difference with truncating integer division and clamping each coordinate to no less than zero.
 */
#include <gtest/gtest.h>

#include "Placement.h"

namespace miravane {
namespace {

TEST(Placement, CentredOnTheDesktopWithTruncatingDivisions) {
    // (1024 − 627) / 2 = 198 and (768 − 409) / 2 = 179.
    EXPECT_EQ(centredOnDesktop({1024, 768}, {627, 409}), QPoint(198, 179));
    EXPECT_EQ(centredOnDesktop({1920, 1080}, {635, 437}), QPoint(642, 321));
    EXPECT_EQ(centredOnDesktop({3840, 1080}, {627, 409}), QPoint(1606, 335)) << "spanning two monitors";
    EXPECT_EQ(centredOnDesktop({628, 410}, {627, 409}), QPoint(0, 0)) << "1/2 truncates to 0";
}

TEST(Placement, NeverLeftOfOrAboveTheDesktop) {
    // The window is larger than the desktop, so both halves are negative and clamp to 0; at 640
    // wide only y clamps, x being 13 / 2 = 6.
    EXPECT_EQ(centredOnDesktop({600, 300}, {627, 409}), QPoint(0, 0));
    EXPECT_EQ(centredOnDesktop({640, 300}, {627, 409}), QPoint(6, 0));
}

TEST(Placement, CentredOverTheOwner) {
    // x is 198 + (627 − 622) / 2 = 200; y is 179 + (409 − 420) / 2, which truncates to −5, giving
    // 174.
    EXPECT_EQ(centredOverOwner(QRect(198, 179, 627, 409), {622, 420}), QPoint(200, 174))
        << "2 right of and 5 above the owner";
    EXPECT_EQ(centredOverOwner(QRect(0, 3, 627, 409), {622, 420}), QPoint(2, 0)) << "clamped at the top";
    EXPECT_EQ(centredOverOwner(QRect(-300, 100, 627, 409), {622, 420}), QPoint(0, 95));
}

}  // namespace
}  // namespace miravane
