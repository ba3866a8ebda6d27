// Widget tests that sort texts: they run under en_US.UTF-8 when the machine has that
// locale (tests that need it skip themselves otherwise), on the offscreen platform
// unless the environment names another.

#include "tests/support/OffscreenStart.h"

#include <cstdlib>
#include <locale.h>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (locale_t english = newlocale(LC_ALL_MASK, "en_US.UTF-8", static_cast<locale_t>(nullptr))) {
        freelocale(english);
        setenv("LC_ALL", "en_US.UTF-8", 1);
    }
    testing::InitGoogleTest(&argc, argv);
    startOffscreenWindowSystem(argc, argv);
    return RUN_ALL_TESTS();
}
