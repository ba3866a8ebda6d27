// Enumeration by index: orders, buffers too small, and windows of rows that stay
// right while the database changes between the calls.

#include "platform/keldra/Keldra.h"
#include "tests/platform/keldra/KeldraCalls.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace keldratest;

namespace {

// Builds keys and values under KeldraLocalMachine, then reads them back by index and checks the
// order and the result codes. googletest makes a new fixture object for each test, so folder is
// set up before the test body runs and goes away after it. Subkeys are expected in folded byte
// order and values in the order they were first set, so one index can name unrelated entries in
// the two lists. Lengths go in as buffer sizes and come out as lengths found, so they are set
// again before the next call.
class KeldraEnumerationTest : public testing::Test {
protected:
    ScratchFolder folder{"data/registry.db"};
};

TEST_F(KeldraEnumerationTest, SubKeysComeInTheByteOrderOfTheirFoldedNames)
{
    const KeldraKey key = createKey(KeldraLocalMachine, "Order");
    // Unfolded byte order would put "A", "B2" and "Z" before "_x".
    for (const char* name : {"b", "Z", "_x", "a1", "B2", "\xC3\xA4", "A"})
        KeldraCloseKey(createKey(key, name));
    // Folding is to lower case: '_' (0x5F) lies above 'Z' (0x5A) but below 'a' (0x61), so "_x"
    // comes first only if letters fold downwards. "A" precedes "a1" as its prefix, and 0xC3 sorts
    // last because bytes compare as unsigned.
    EXPECT_EQ(subKeyNames(key), (std::vector<std::string>{"_x", "A", "a1", "b", "B2", "Z", "\xC3\xA4"}));
    KeldraCloseKey(key);
}

TEST_F(KeldraEnumerationTest, ValuesComeInTheOrderTheyWereFirstSet)
{
    const KeldraKey key = createKey(KeldraLocalMachine, "Order");
    for (const char* name : {"zeta", "Alpha", "", "mid"})
        ASSERT_EQ(setString(key, name, "first"), KeldraSuccess);
    // Folds to the same name as "Alpha", so it replaces the data but keeps the second place and
    // the first spelling.
    ASSERT_EQ(setString(key, "ALPHA", "second"), KeldraSuccess);
    EXPECT_EQ(valueNames(key), (std::vector<std::string>{"zeta", "Alpha", "", "mid"}));
    EXPECT_EQ(queryString(key, "alpha"), "second");
    KeldraCloseKey(key);
}

TEST_F(KeldraEnumerationTest, NameBufferTooSmallGivesMoreDataAndTheLength)
{
    const KeldraKey key = createKey(KeldraLocalMachine, "Buffers");
    KeldraCloseKey(createKey(key, "Eleven-long"));
    ASSERT_EQ(setString(key, "Eleven-long", "v"), KeldraSuccess);
    char name[16];
    // The name has 11 characters and needs 12 bytes with its NUL, so this size is one short.
    std::uint32_t length = 11;
    EXPECT_EQ(KeldraEnumKey(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), KeldraMoreData);
    EXPECT_EQ(length, 11u);
    length = 11;
    EXPECT_EQ(KeldraEnumValue(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), KeldraMoreData);
    // The smallest size that works; on success the length comes back without the NUL, as 11.
    length = 12;
    ASSERT_EQ(KeldraEnumKey(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), KeldraSuccess);
    EXPECT_EQ(length, 11u);
    EXPECT_STREQ(name, "Eleven-long");
    length = sizeof name;
    EXPECT_EQ(KeldraEnumKey(key, 1, name, &length, nullptr, nullptr, nullptr, nullptr), KeldraNoMoreItems);
    length = sizeof name;
    EXPECT_EQ(KeldraEnumValue(key, 1, name, &length, nullptr, nullptr, nullptr, nullptr), KeldraNoMoreItems);
    KeldraCloseKey(key);
}

TEST_F(KeldraEnumerationTest, DataBufferTooSmallGivesMoreDataWithTheDataCut)
{
    const KeldraKey key = createKey(KeldraLocalMachine, "Buffers");
    ASSERT_EQ(setString(key, "Greeting", "hello world"), KeldraSuccess);
    const std::vector<std::uint8_t> large(10000, 0x5a);
    ASSERT_EQ(KeldraSetValue(key, "Large", 0, KeldraTypeBinary, large.data(), 10000), KeldraSuccess);

    char name[32];
    std::uint32_t nameLength = sizeof name, type = 0;
    // Room for "hello" but not for the rest or a NUL. Unlike KeldraQueryValue, which leaves a
    // short buffer untouched and gives the size needed, KeldraEnumValue fills it and gives the
    // count copied.
    std::uint8_t data[5] = {};
    std::uint32_t dataLength = sizeof data;
    ASSERT_EQ(KeldraEnumValue(key, 0, name, &nameLength, nullptr, &type, data, &dataLength), KeldraMoreData);
    EXPECT_STREQ(name, "Greeting");
    EXPECT_EQ(type, KeldraTypeString);
    EXPECT_EQ(dataLength, 5u) << "the bytes copied";
    EXPECT_EQ(std::memcmp(data, "hello", 5), 0);

    nameLength = sizeof name;
    dataLength = 0;
    ASSERT_EQ(KeldraEnumValue(key, 1, name, &nameLength, nullptr, nullptr, nullptr, &dataLength), KeldraSuccess);
    EXPECT_EQ(dataLength, 10000u) << "without a buffer, the size";
    std::vector<std::uint8_t> back(10000);
    // The last call left 5, the length of "Large", in nameLength; without this reset the buffer
    // would count as too small for the 6 bytes needed.
    nameLength = sizeof name;
    dataLength = 10000;
    ASSERT_EQ(KeldraEnumValue(key, 1, name, &nameLength, nullptr, nullptr, back.data(), &dataLength), KeldraSuccess);
    EXPECT_EQ(back, large);
    KeldraCloseKey(key);
}

// Gives Item0 to Item(count-1) in a scattered order: for 300, i = 0, 1, 8, 9 give 0, 37, 296, 33.
// The names are distinct only if count is not a multiple of 37, and the comparison in the test
// below needs them distinct.
std::vector<std::string> manyNames(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("Item" + std::to_string(i * 37 % count));
    return names;
}

TEST_F(KeldraEnumerationTest, EnumerationStaysExactWhileOtherKeysChangeBetweenCalls)
{
    const KeldraKey key = createKey(KeldraLocalMachine, "Many");
    const KeldraKey elsewhere = createKey(KeldraLocalMachine, "Elsewhere");
    std::vector<std::string> names = manyNames(300);
    for (const std::string& name : names) {
        KeldraCloseKey(createKey(key, name.c_str()));
        ASSERT_EQ(setDword(key, name.c_str(), 1), KeldraSuccess);
    }
    std::vector<std::string> sorted = names;
    // Compares lower-cased copies byte by byte, so "Item10" comes before "Item2", as expected of
    // the subkeys.
    std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        std::string x = a, y = b;
        std::transform(x.begin(), x.end(), x.begin(), ::tolower);
        std::transform(y.begin(), y.end(), y.begin(), ::tolower);
        return x < y;
    });
    std::vector<std::string> keys, values;
    char name[64];
    for (std::uint32_t i = 0;; ++i) {
        ASSERT_EQ(setDword(elsewhere, "tick", i), KeldraSuccess);
        std::uint32_t length = sizeof name;
        // Both lists hold 300 entries, so the loop ends when index 300 is past the last key.
        if (KeldraEnumKey(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != KeldraSuccess)
            break;
        keys.emplace_back(name, length);
        length = sizeof name;
        if (KeldraEnumValue(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) == KeldraSuccess)
            values.emplace_back(name, length);
    }
    EXPECT_EQ(keys, sorted);
    EXPECT_EQ(values, names);
    KeldraCloseKey(key);
    KeldraCloseKey(elsewhere);
}

TEST_F(KeldraEnumerationTest, KeysAddedAndRemovedDuringEnumerationShowInTheRestOfIt)
{
    const KeldraKey key = createKey(KeldraLocalMachine, "Changing");
    // Starting at 1000 gives names of equal width, k1000 to k1099, so byte order is also number
    // order.
    for (int i = 0; i < 100; ++i)
        KeldraCloseKey(createKey(key, ("k" + std::to_string(1000 + i)).c_str()));
    char name[64];
    std::vector<std::string> seen;
    for (std::uint32_t i = 0;; ++i) {
        std::uint32_t length = sizeof name;
        if (KeldraEnumKey(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != KeldraSuccess)
            break;
        seen.emplace_back(name, length);
        // Index 10 has just given k1010, so both changes lie ahead of it, and one key more and one
        // fewer leave 100 names to see. A change before the current place would shift the later
        // indexes instead.
        if (i == 10) {
            KeldraCloseKey(createKey(key, "k1050x"));                // after the current place: seen later
            ASSERT_EQ(KeldraDeleteKey(key, "k1080"), KeldraSuccess); // not seen at all
        }
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "k1050x"), seen.end());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), "k1080"), seen.end());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    KeldraCloseKey(key);
}

TEST_F(KeldraEnumerationTest, AnyIndexCanBeAskedInAnyOrder)
{
    const KeldraKey key = createKey(KeldraLocalMachine, "Random");
    // Three-digit names keep the keys in number order, n100 to n299; the values need no padding,
    // as they follow the order of setting. Index 150 thus means n250 and the number 150.
    for (int i = 0; i < 200; ++i) {
        KeldraCloseKey(createKey(key, ("n" + std::to_string(100 + i)).c_str()));
        ASSERT_EQ(setDword(key, ("v" + std::to_string(i)).c_str(), static_cast<std::uint32_t>(i)), KeldraSuccess);
    }
    for (std::uint32_t index : {150u, 3u, 199u, 0u, 64u, 63u, 151u}) {
        char name[32];
        std::uint32_t length = sizeof name;
        ASSERT_EQ(KeldraEnumKey(key, index, name, &length, nullptr, nullptr, nullptr, nullptr), KeldraSuccess);
        EXPECT_EQ(std::string(name), "n" + std::to_string(100 + index));
        std::uint32_t number = 0, dataLength = 4;
        length = sizeof name;
        ASSERT_EQ(KeldraEnumValue(key, index, name, &length, nullptr, nullptr, reinterpret_cast<std::uint8_t*>(&number),
                                  &dataLength),
                  KeldraSuccess);
        EXPECT_EQ(number, index);
    }
    KeldraCloseKey(key);
}

}
