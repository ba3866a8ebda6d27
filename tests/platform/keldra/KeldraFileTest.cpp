// The database file: made with its folders on first use, and never written when it is
// not a registry.

#include "platform/keldra/Keldra.h"
#include "tests/platform/keldra/KeldraCalls.h"
#include "tests/platform/keldra/KeldraChild.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace keldratest;

namespace {

// Puts something at the registry's path, or nothing, and checks what the first use makes of it. A
// missing or empty file must turn into a working registry, which the test's own process checks by
// writing and reading a value. Garbage, a folder, another program's database and a file without
// access must be refused; for these, expectRefused runs a child process and looks at the path
// again afterwards.
class KeldraFileTest : public testing::Test {
protected:
    ScratchFolder folder{"data/registry.db"};
};

// Reads in binary so that no byte is translated. A file that is missing or cannot be opened gives
// an empty string, just as an empty file does.
std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Returns void because the ASSERT macros leave a function with a bare return; a failure here ends
// this helper, not the test that called it. The result is a valid SQLite file with one table.
void makeForeignDatabase(const std::string& path)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES('mine');", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(KeldraFileTest, FirstUseMakesTheDatabaseAndItsFolders)
{
    EXPECT_FALSE(std::filesystem::exists(folder.registry()));
    ASSERT_EQ(setString(KeldraLocalMachine, "Made", "yes"), KeldraSuccess);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.registry()));
    EXPECT_EQ(queryString(KeldraLocalMachine, "Made"), "yes");
}

TEST_F(KeldraFileTest, AnEmptyFileBecomesARegistry)
{
    std::filesystem::create_directories(std::filesystem::path(folder.registry()).parent_path());
    // Opening creates the file with no bytes in it, which SQLite takes as an empty database.
    std::ofstream(folder.registry()).close();
    EXPECT_EQ(setString(KeldraLocalMachine, "Made", "yes"), KeldraSuccess);
    EXPECT_EQ(queryString(KeldraLocalMachine, "Made"), "yes");
}

// Runs the probe in a child process and checks that every call failed, that one line
// on standard error named the file, and that the file is as it was.
void expectRefused(const std::string& path, const char* role = "probe")
{
    const bool isFile = std::filesystem::is_regular_file(path);
    const std::string before = isFile ? contents(path) : "";
    KeldraChild child({role});
    // Refused calls do not make the probe exit with an error; whether they failed is told by the
    // codes it prints.
    ASSERT_EQ(child.wait(), 0) << child.errors();
    std::istringstream lines(child.output());
    std::string line;
    int rounds = 0;
    while (std::getline(lines, line)) {
        ++rounds;
        std::istringstream codes(line);
        unsigned code = 0;
        while (codes >> code)
            EXPECT_NE(code, 0u) << "a call succeeded: " << line;
    }
    // Without this count, a probe that printed nothing would pass the loop above.
    EXPECT_EQ(rounds, 2);
    // Two rounds of failed calls but one line: the error is reported once, not per call.
    EXPECT_EQ(std::count(child.errors().begin(), child.errors().end(), '\n'), 1) << child.errors();
    EXPECT_NE(child.errors().find(path), std::string::npos) << child.errors();
    if (isFile)
        EXPECT_EQ(contents(path), before) << "the file was changed";
    else
        EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(KeldraFileTest, GarbageIsNotARegistryAndIsLeftAlone)
{
    std::filesystem::create_directories(std::filesystem::path(folder.registry()).parent_path());
    std::string garbage(10000, '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>(i * 7 + 3);
    std::ofstream(folder.registry(), std::ios::binary) << garbage;
    expectRefused(folder.registry());
}

TEST_F(KeldraFileTest, AFolderIsNotARegistry)
{
    std::filesystem::create_directories(folder.registry());
    expectRefused(folder.registry());
}

TEST_F(KeldraFileTest, AnotherProgramsDatabaseIsNotARegistryAndIsLeftAlone)
{
    std::filesystem::create_directories(std::filesystem::path(folder.registry()).parent_path());
    makeForeignDatabase(folder.registry());
    expectRefused(folder.registry());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(folder.registry().c_str(), &db), SQLITE_OK);
    // Starts at 0 so that a query that fails also fails the check for the one table.
    int tables = 0;
    sqlite3_exec(
        db, "SELECT count(*) FROM sqlite_schema",
        [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = std::atoi(values[0]);
            return 0;
        },
        &tables, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(tables, 1);
}

TEST_F(KeldraFileTest, AFileTheUserMayNotOpenIsRefused)
{
    // Root passes file modes, so the probe then runs as nobody against a file of root's.
    const bool root = geteuid() == 0;
    // Makes a valid registry first, so that its content gives no ground for the refusal.
    ASSERT_EQ(setString(KeldraLocalMachine, "Private", "yes"), KeldraSuccess);
    ASSERT_EQ(chmod(folder.registry().c_str(), 0600), 0);
    if (root) {
        // Nobody must be able to pass through these folders, or the refusal would come from them
        // and not from the file.
        for (const std::string& path : {folder.path(), std::filesystem::path(folder.registry()).parent_path().string()})
            ASSERT_EQ(chmod(path.c_str(), 0755), 0);
    } else {
        // Mode 0 shuts out the owner as well, which is who the probe runs as here.
        ASSERT_EQ(chmod(folder.registry().c_str(), 0), 0);
    }
    expectRefused(folder.registry(), root ? "probe-as-nobody" : "probe");
    chmod(folder.registry().c_str(), 0600);
    EXPECT_EQ(queryString(KeldraLocalMachine, "Private"), "yes");
}

}
