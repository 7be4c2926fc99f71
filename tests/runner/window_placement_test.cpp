#include "runner/window_placement.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(WindowPlacementTest, CentresOnTheWorkAreaAndKeepsALargerWindowsCornerInside) {
    struct Case {
        QRect workArea;
        QSize window;
        QPoint topLeft;
    };
    const Case cases[] = {
        // A 1080p screen with a 40-pixel task bar at the bottom.
        {{0, 0, 1920, 1040}, {1280, 720}, {320, 160}},
        // Odd leftovers truncate.
        {{0, 0, 1921, 1041}, {1280, 720}, {320, 160}},
        // A second monitor left of the primary one.
        {{-1600, 0, 1600, 860}, {1280, 720}, {-1440, 70}},
        // A task bar at the top moves the work area down.
        {{0, 48, 1366, 720}, {1280, 720}, {43, 48}},
        // Larger than the work area in both directions: its top-left corner.
        {{0, 0, 1024, 600}, {1280, 720}, {0, 0}},
        {{-1024, 30, 1024, 600}, {1280, 720}, {-1024, 30}},
        // Larger in one direction only.
        {{0, 0, 1024, 900}, {1280, 720}, {0, 90}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(centredTopLeft(c.workArea, c.window), c.topLeft)
            << "work area " << c.workArea.x() << "," << c.workArea.y() << " " << c.workArea.width()
            << "x" << c.workArea.height();
    }
}

}  // namespace
}  // namespace quorvel
