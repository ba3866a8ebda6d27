/*
 * Runs the child entry point when called with --keldra-child, otherwise runs the tests.
 */
#include "tests/platform/keldra/KeldraChild.h"

#include <gtest/gtest.h>

#include <cstring>

int main(int argc, char** argv)
{
    // Both skipped arguments, the program name and the switch, are hidden from the child.
    if (argc > 1 && std::strcmp(argv[1], "--keldra-child") == 0)
        return runKeldraChild(argc - 2, argv + 2);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
