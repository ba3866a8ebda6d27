// Threads and processes sharing one registry: what one writes the others see, nothing
// is lost when two write at once, and a killed writer keeps what it had closed.

#include "platform/keldra/Keldra.h"
#include "tests/platform/keldra/KeldraCalls.h"
#include "tests/platform/keldra/KeldraChild.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace keldratest;
using Clock = std::chrono::steady_clock;

namespace {

class KeldraSharingTest : public testing::Test {
protected:
    ScratchFolder folder{"data/registry.db"};
};

// Polls until the value under path reads text or the deadline passes.
bool seenWithin(std::chrono::milliseconds deadline, const char* path, const char* name, const std::string& text)
{
    const auto end = Clock::now() + deadline;
    do {
        const KeldraKey key = openKey(KeldraLocalMachine, path);
        const std::string found = key ? queryString(key, name) : "";
        KeldraCloseKey(key);
        if (found == text)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (Clock::now() < end);
    return false;
}

// How many of the keys prefix\Key0 .. prefix\Key(count-1) hold the two values the
// writer set; the first one that does not is named in the test's output.
int keysComplete(const std::string& prefix, int count)
{
    int complete = 0;
    std::string firstMissing;
    for (int i = 0; i < count; ++i) {
        const std::string path = prefix + "\\Key" + std::to_string(i);
        const KeldraKey key = openKey(KeldraLocalMachine, path.c_str());
        std::uint32_t number = 0, length = 4;
        if (key &&
            KeldraQueryValue(key, "Number", nullptr, nullptr, reinterpret_cast<std::uint8_t*>(&number), &length) ==
                KeldraSuccess &&
            number == static_cast<std::uint32_t>(i) && queryString(key, "Text") == "value " + std::to_string(i))
            ++complete;
        else if (firstMissing.empty())
            firstMissing = path;
        KeldraCloseKey(key);
    }
    if (!firstMissing.empty())
        ADD_FAILURE() << "first incomplete key: " << firstMissing;
    return complete;
}

TEST_F(KeldraSharingTest, AnotherThreadSeesAWriteWithin100Milliseconds)
{
    ASSERT_EQ(setString(KeldraLocalMachine, "Before", "x"), KeldraSuccess);
    std::thread writer([] {
        const KeldraKey key = createKey(KeldraLocalMachine, "Shared");
        setString(key, "Note", "from the writer");
        // Neither closed nor ended: the write must reach the reader all the same.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        KeldraCloseKey(key);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(seenWithin(std::chrono::milliseconds(100), "Shared", "Note", "from the writer"));
    writer.join();
}

TEST_F(KeldraSharingTest, AnotherProcessSeesAWriteWithin100Milliseconds)
{
    KeldraChild child({"set", "Remote", "Note", "from the child"});
    std::string line;
    ASSERT_TRUE(child.readLine(line));
    ASSERT_EQ(line, "set");
    EXPECT_TRUE(seenWithin(std::chrono::milliseconds(100), "Remote", "Note", "from the child"));
}

TEST_F(KeldraSharingTest, TwoProcessesWritingAtOnceLoseNothing)
{
    constexpr int count = 3000;
    KeldraChild first({"write", "First", std::to_string(count)});
    KeldraChild second({"write", "Second", std::to_string(count)});
    EXPECT_EQ(first.wait(), 0) << first.errors();
    EXPECT_EQ(second.wait(), 0) << second.errors();
    EXPECT_EQ(keysComplete("First", count), count);
    EXPECT_EQ(keysComplete("Second", count), count);
}

// Kills a writer in the middle of its work; the number of the last key it closed.
int killWriterMidway()
{
    KeldraChild child({"write", "Killed", "1000000", "report"});
    std::string line;
    int last = -1;
    while (last < 20000 && child.readLine(line))
        last = std::stoi(line);
    child.kill();
    while (child.readLine(line))
        last = std::stoi(line);
    EXPECT_EQ(child.wait(), -9);
    return last;
}

TEST_F(KeldraSharingTest, AKilledWriterKeepsEveryKeyItClosedForTheNextConnection)
{
    const int last = killWriterMidway();
    ASSERT_GT(last, 0);
    int complete = 0;
    std::thread reader([&] { complete = keysComplete("Killed", last + 1); });
    reader.join();
    EXPECT_EQ(complete, last + 1);
}

TEST_F(KeldraSharingTest, AKilledWriterKeepsEveryKeyItClosedForAConnectionOpenBefore)
{
    ASSERT_EQ(setString(KeldraLocalMachine, "Reader", "open before the kill"), KeldraSuccess);
    const int last = killWriterMidway();
    ASSERT_GT(last, 0);
    // This connection was open all along: its next transaction sees what the writer committed.
    const KeldraKey lastKey = [&] {
        const auto end = Clock::now() + std::chrono::seconds(5);
        KeldraKey key = 0;
        while (!key && Clock::now() < end) {
            key = openKey(KeldraLocalMachine, ("Killed\\Key" + std::to_string(last)).c_str());
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return key;
    }();
    EXPECT_NE(lastKey, 0u);
    KeldraCloseKey(lastKey);
    EXPECT_EQ(keysComplete("Killed", last + 1), last + 1);
}

}
