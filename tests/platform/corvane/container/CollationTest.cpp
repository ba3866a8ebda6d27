// National collation in a locale where it differs from byte order. The test
// program runs under en_US.UTF-8 (see CollationMain.cpp); without that locale on
// the machine (locale-gen en_US.UTF-8) the tests are skipped.

#include "tests/platform/corvane/container/ContainerFixture.h"

#include "platform/corvane/container/ICollation.h"

#include <clocale>

#include <gtest/gtest.h>

namespace {

bool underEnglishCollation()
{
    const char* chosen = std::getenv("LC_ALL");
    return chosen && std::string(chosen) == "en_US.UTF-8";
}

}

TEST(CollationTest, comparesByTheUsersLocaleNotByBytes)
{
    if (!underEnglishCollation())
        GTEST_SKIP() << "en_US.UTF-8 is not installed";
    EXPECT_EQ(ICollation::compare("a", "B"), -1);
    EXPECT_EQ(ICollation::compare("B", "b"), 1) << "lower case first among equal letters";
    EXPECT_EQ(ICollation::compare("\xc3\xa9t\xc3\xa9", "f"), -1) << "an accented e sorts with e";
    EXPECT_EQ(ICollation::compare("same", "same"), 0);
    EXPECT_LT(ICollation::sortKey("a"), ICollation::sortKey("B"));
}

TEST(CollationTest, orderByTextFollowsTheCollation)
{
    if (!underEnglishCollation())
        GTEST_SKIP() << "en_US.UTF-8 is not installed";
    auto container = shownContainer();
    for (const char* name : {"b", "\xc3\xa9t\xc3\xa9", "B", "a", "f"})
        container->addObject(new TestRecord(name));
    container->sortByIconText();
    EXPECT_EQ(shownRows(*container), (std::vector<std::string>{"a", "b", "B", "\xc3\xa9t\xc3\xa9", "f"}));
}
