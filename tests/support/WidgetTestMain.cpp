// Widget tests run on real widgets of the offscreen platform unless the environment
// names another.

#include "tests/support/OffscreenStart.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    startOffscreenWindowSystem(argc, argv);
    return RUN_ALL_TESTS();
}
