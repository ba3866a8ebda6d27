// What a killed process, a full disk and a second path to the file do to the writes of
// the others: nobody waits for the dead, nothing written after a kill goes back, and a
// write that did not reach the database is reported as failed.

#include "platform/keldra/Keldra.h"
#include "tests/platform/keldra/KeldraCalls.h"
#include "tests/platform/keldra/KeldraChild.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SmallDisk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <unistd.h>

using namespace keldratest;
using Clock = std::chrono::steady_clock;

namespace {

class KeldraDurabilityTest : public testing::Test {
protected:
    ScratchFolder folder{"data/registry.db"};
};

// Waits for child, killing it when it is still running after bound.
int waitAtMost(KeldraChild& child, std::chrono::seconds bound)
{
    bool done = false;
    std::mutex mutex;
    std::condition_variable finished;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!finished.wait_for(lock, bound, [&] { return done; }))
            child.kill();
    });
    const int code = child.wait();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_all();
    watchdog.join();
    return code;
}

TEST_F(KeldraDurabilityTest, AWriterKilledAtAnyMomentNeverStallsTheOther)
{
    std::mt19937 random(20261231);
    for (int round = 0; round < 20; ++round) {
        const std::string prefix = "Long" + std::to_string(round);
        // Writes for one second; a writer stalled behind the dead one took minutes.
        KeldraChild survivor({"write-for", prefix, "1000"});
        KeldraChild victim({"churn", "Victim"});
        std::this_thread::sleep_for(std::chrono::milliseconds(50 + random() % 450));
        victim.kill();
        EXPECT_EQ(victim.wait(), -9);
        EXPECT_EQ(waitAtMost(survivor, std::chrono::seconds(8)), 0) << "round " << round << survivor.errors();
        const int written = std::atoi(survivor.output().c_str());
        ASSERT_GT(written, 0) << "round " << round;
        const KeldraKey last = openKey(KeldraLocalMachine, (prefix + "\\Key" + std::to_string(written - 1)).c_str());
        EXPECT_EQ(queryString(last, "Text"), "value " + std::to_string(written - 1)) << "round " << round;
        KeldraCloseKey(last);
    }
}

// Keys PREFIX\Key0..63 as rewriteAfterKill leaves them; the first key that is not so is
// named in the test's output.
void expectRewritten(const std::string& prefix, const std::string& when)
{
    for (int k = 0; k < 64; ++k) {
        const std::string path = prefix + "\\Key" + std::to_string(k);
        const KeldraKey key = openKey(KeldraLocalMachine, path.c_str());
        if (k % 2 == 1) {
            EXPECT_EQ(key, 0u) << path << " came back " << when;
        } else {
            EXPECT_NE(key, 0u) << path << " was deleted " << when;
            EXPECT_EQ(queryString(key, "Text"), "after") << path << " went back " << when;
        }
        KeldraCloseKey(key);
    }
}

struct RevertCase {
    const char* name;
    bool thirdProcess; // the writes after the kill come from another running process
    bool throughLink;  // the killed writer reached the file by a symbolic link
};

class KeldraNoRevertTest : public KeldraDurabilityTest, public testing::WithParamInterface<RevertCase> {};

TEST_P(KeldraNoRevertTest, WritesMadeAfterAKillStay)
{
    const RevertCase& which = GetParam();
    // This process's connection is open before the kill, as a running program's is.
    ASSERT_EQ(setString(KeldraLocalMachine, "Survivor", "running"), KeldraSuccess);
    const std::string link = folder.file("link.db");
    if (which.throughLink)
        std::filesystem::create_symlink(folder.registry(), link);
    const std::string go = folder.file("go");
    std::unique_ptr<KeldraChild> third;
    std::string line;
    if (which.thirdProcess) {
        third = std::make_unique<KeldraChild>(std::vector<std::string>{"after", "Churn", go});
        ASSERT_TRUE(third->readLine(line));
        ASSERT_EQ(line, "ready");
    }
    if (which.throughLink)
        setenv("KELDRA_REGISTRY", link.c_str(), 1);
    KeldraChild victim({"churn", "Churn"});
    setenv("KELDRA_REGISTRY", folder.registry().c_str(), 1);
    ASSERT_TRUE(victim.readLine(line));
    ASSERT_EQ(line, "going");
    victim.kill();
    ASSERT_EQ(victim.wait(), -9);
    if (third) {
        std::ofstream(go).close();
        ASSERT_TRUE(third->readLine(line));
        ASSERT_EQ(line, "done") << third->errors();
    } else {
        ASSERT_TRUE(rewriteAfterKill("Churn"));
    }
    expectRewritten("Churn", "at once");
    // Long enough for anything left by the killed writer to have been applied.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    expectRewritten("Churn", "later");
    // A new connection (a thread's own), through the other path as well.
    std::thread fresh([&] {
        expectRewritten("Churn", "for a new connection");
        setenv("KELDRA_REGISTRY", (which.throughLink ? link : folder.registry()).c_str(), 1);
        expectRewritten("Churn", "for a new connection by the killed writer's path");
    });
    fresh.join();
    setenv("KELDRA_REGISTRY", folder.registry().c_str(), 1);
}

INSTANTIATE_TEST_SUITE_P(Processes, KeldraNoRevertTest,
                         testing::Values(RevertCase{"TwoProcesses", false, false},
                                         RevertCase{"ThreeProcesses", true, false},
                                         RevertCase{"TwoProcessesTheKilledOneThroughALink", false, true},
                                         RevertCase{"ThreeProcessesTheKilledOneThroughALink", true, true}),
                         [](const testing::TestParamInfo<RevertCase>& info) { return info.param.name; });

TEST_F(KeldraDurabilityTest, APathThroughALinkIsTheSameRegistry)
{
    const std::string link = folder.file("link.db");
    ASSERT_EQ(setString(KeldraLocalMachine, "Made", "by the real path"), KeldraSuccess);
    std::filesystem::create_symlink(folder.registry(), link);
    setenv("KELDRA_REGISTRY", link.c_str(), 1);
    // Held open, so that the write is grouped and not yet committed when the child looks.
    const KeldraKey key = createKey(KeldraLocalMachine, "Linked");
    ASSERT_EQ(setString(key, "Note", "through the link"), KeldraSuccess);
    EXPECT_EQ(queryString(KeldraLocalMachine, "Made"), "by the real path");
    EXPECT_FALSE(std::filesystem::exists(link + "-wal")) << "the link got a second database's files";
    ASSERT_EQ(KeldraCloseKey(key), KeldraSuccess);
    setenv("KELDRA_REGISTRY", folder.registry().c_str(), 1);
    std::thread other([] {
        const KeldraKey linked = openKey(KeldraLocalMachine, "Linked");
        EXPECT_EQ(queryString(linked, "Note"), "through the link");
        KeldraCloseKey(linked);
    });
    other.join();
}

class KeldraFullDiskTest : public KeldraDurabilityTest {
protected:
    std::string diskFolder = folder.file("disk");
    SmallDisk disk{diskFolder, 2 * 1024 * 1024};
};

// Key Full\KeyN with ten values of 200 bytes; true when every call and the close
// succeeded, and then the key counts as written.
bool writeSection(int n, KeldraResult& failure)
{
    const std::string path = "Full\\Key" + std::to_string(n);
    KeldraKey key = 0;
    failure = KeldraCreateKey(KeldraLocalMachine, path.c_str(), &key);
    if (failure != KeldraSuccess)
        return false;
    bool whole = true;
    for (int v = 0; v < 10 && whole; ++v) {
        failure = setString(key, ("v" + std::to_string(v)).c_str(), std::string(200, static_cast<char>('a' + v)));
        whole = failure == KeldraSuccess;
    }
    const KeldraResult closed = KeldraCloseKey(key);
    if (whole)
        failure = closed;
    return whole && closed == KeldraSuccess;
}

TEST_F(KeldraFullDiskTest, AFullDiskFailsTheCallsAndKeepsEveryWriteReportedDone)
{
    if (!disk.available())
        GTEST_SKIP() << disk.reason();
    setenv("KELDRA_REGISTRY", (diskFolder + "/registry.db").c_str(), 1);
    int written = 0;
    KeldraResult failure = KeldraSuccess;
    std::thread writer([&] {
        while (written < 10000 && writeSection(written, failure))
            ++written;
    });
    writer.join();
    EXPECT_GT(written, 0);
    ASSERT_LT(written, 10000) << "the disk never filled";
    EXPECT_EQ(failure, KeldraAccessDenied);
    char reason[200];
    EXPECT_GT(KeldraWriteFailure(reason, sizeof reason), 0u);
    std::thread reader([&] {
        for (int n = 0; n < written; ++n) {
            const KeldraKey key = openKey(KeldraLocalMachine, ("Full\\Key" + std::to_string(n)).c_str());
            ASSERT_NE(key, 0u) << "Full\\Key" << n << " was reported written and is gone";
            EXPECT_EQ(valueNames(key).size(), 10u) << "Full\\Key" << n;
            EXPECT_EQ(queryString(key, "v9"), std::string(200, 'j')) << "Full\\Key" << n;
            KeldraCloseKey(key);
        }
    });
    reader.join();
}

}
