/*
 * Runs tovrin2 as a separate process and judges it from outside, by its exit code, its standard
 * error and the files it leaves in the scratch folder. A test writes an import file as text, has
 * one run import it and a later run of the same ProgramRun export the keys, so the registry in the
 * folder carries the state from run to run. sampleFile and sectionsFile make the import texts, and
 * valuesPerKey reduces a large export to a count per key that can be checked for gaps. The last
 * tests disturb the import, with a second process, a bad key, a kill or a full disk, and then
 * check which sections survived.
 */
#include "tests/app/ProgramRun.h"
#include "tests/support/FileBytes.h"
#include "tests/support/SmallDisk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Compared character for character with what the program prints, so a change to the program's help
// has to be repeated here.
const char* const usageLines = "tovrin2 [-options] [-e key] [f exportfile] [-i importfile]\n"
                               "Options:\n"
                               "-e export the following key to file\n"
                               "-f export file name\n"
                               "-i import keys from file\n"
                               "-x exit after processing command arguments\n"
                               "-? show this help\n";

// The text has to be exactly what an export writes, because the round trip test compares whole
// files: CRLF line ends, the parent key before its child and an empty line after each key. It
// covers a string, a DWORD (2a is 42) and a key's default value given as two bytes.
std::string sampleFile(const std::string& key)
{
    return "REGEDIT4\r\n\r\n[" + key + "]\r\n\"quoted\"=\"text\"\r\nnumber=dword:0000002a\r\n\r\n[" + key +
           "\\Child]\r\n@=hex:01,02\r\n\r\n";
}

// tovrin.reg is the export's default file name, so its absence shows that nothing was exported.
// The second run checks that the option's letter may be a capital.
TEST(CommandLine, ExitOnlyDoesNothing)
{
    ProgramRun program;
    ProgramResult result = program.run({"-x"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.errorOutput, "");
    EXPECT_FALSE(std::filesystem::exists(program.path("tovrin.reg")));
    EXPECT_EQ(program.run({"-X"}).errorOutput, "");
}

struct UsageCase {
    std::vector<std::string> arguments;
    std::string firstLine; // empty: the usage without the error line
};

// An argument error still exits with 0, so a script can tell it from success by standard error
// alone. The error line repeats the whole command line, not just the argument at fault.
TEST(CommandLine, UsageAndArgumentErrorsStopBeforeAnyWork)
{
    const UsageCase cases[] = {
        {{"-?"}, ""},
        {{"-H"}, ""},
        {{"-h", "-e", "HKEY_USERS"}, ""},
        {{"-i", "-x"}, "Invalid command arguments -i -x"},
        {{"-Q"}, "Invalid command arguments -Q"},
        {{"-"}, "Invalid command arguments -"},
        {{"-x", "-e"}, "Invalid command arguments -x -e"},
        {{"-x", "-f"}, "Invalid command arguments -x -f"},
        {{"plain", "-e", "-x", "-f", "out.reg"}, "Invalid command arguments plain -e -x -f out.reg"},
    };
    for (const UsageCase& c : cases) {
        // A new folder for each case, so that a file written by one case cannot fail the next.
        ProgramRun program;
        ProgramResult result = program.run(c.arguments);
        std::string expected = "Command line help\n";
        // For "-Q" the expected text becomes the help title, "Invalid command arguments -Q", an
        // empty line and then the usage.
        if (!c.firstLine.empty())
            expected += c.firstLine + "\n\n";
        expected += usageLines;
        EXPECT_EQ(result.exitCode, 0);
        // Compares the beginning alone: output that follows the usage does not fail the test.
        EXPECT_EQ(result.errorOutput.substr(0, expected.size()), expected) << c.arguments.front();
        EXPECT_FALSE(std::filesystem::exists(program.path("tovrin.reg")));
        EXPECT_FALSE(std::filesystem::exists(program.path("out.reg")));
    }
}

// The registry starts without the key, so whatever the exports contain came through the import.
// Both exports must match the imported text byte for byte.
TEST(CommandLine, ImportThenExportGivesTheSameFile)
{
    ProgramRun program;
    const std::string key = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor";
    writeBytes(program.path("in.reg"), sampleFile(key));
    ProgramResult imported = program.run({"-i", "in.reg", "-x"});
    EXPECT_EQ(imported.exitCode, 0);
    EXPECT_EQ(imported.errorOutput, "");

    // The key given in the same argument and as the next one; the default file name.
    EXPECT_EQ(program.run({"-e" + key, "-x"}).errorOutput, "");
    // The opposite spelling of the run before: the key is an argument of its own, while the file
    // name is attached to its option.
    EXPECT_EQ(program.run({"-E", key, "-fsecond.reg", "-x"}).errorOutput, "");
    // An export ends with a NUL byte. It is appended as a counted string because a "\0" literal
    // would be taken as empty and add nothing.
    std::string expected = sampleFile(key) + std::string(1, '\0');
    EXPECT_EQ(readBytes(program.path("tovrin.reg")), expected);
    EXPECT_EQ(readBytes(program.path("second.reg")), expected);
}

TEST(CommandLine, ExportFileWithoutKeyExportsNothing)
{
    ProgramRun program;
    EXPECT_EQ(program.run({"-f", "out.reg", "-x"}).exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(program.path("out.reg")));
}

// Differs from the usage case "-i -x", where no file was named before and the same missing value
// is an error. The last "-x" is the one that ends the program, which would otherwise go on to open
// its window.
TEST(CommandLine, ASecondImportOptionKeepsTheFirstFile)
{
    ProgramRun program;
    writeBytes(program.path("in.reg"), sampleFile("HKEY_USERS\\Second"));
    // "-x" is taken as the missing value of the second "-i": no error, the import runs.
    ProgramResult result = program.run({"-i", "in.reg", "-i", "-x", "-x"});
    EXPECT_EQ(result.errorOutput, "");
    program.run({"-e", "HKEY_USERS\\Second", "-x"});
    EXPECT_NE(readBytes(program.path("tovrin.reg")).find("number=dword:0000002a"), std::string::npos);
}

// The export file is still made, with the header and the key's own line, but the Width value is
// not in it. The reason appears on standard error.
TEST(CommandLine, ProfileKeysCannotBeExportedFromTheCommandLine)
{
    ProgramRun program;
    writeBytes(program.path("user.ini"), "[Editor]\nWidth=640\n");
    ProgramResult result = program.run({"-e", "HINI_USER_PROFILE\\Editor", "-x"});
    EXPECT_EQ(readBytes(program.path("tovrin.reg")),
              std::string("REGEDIT4\r\n\r\n[HINI_USER_PROFILE\\Editor]\r\n") + std::string(1, '\0'));
    EXPECT_NE(result.errorOutput.find("HINI_USER_PROFILE\\Editor"), std::string::npos) << result.errorOutput;
    EXPECT_NE(result.errorOutput.find("cannot be opened"), std::string::npos) << result.errorOutput;
}

// Each failure must give exactly one line that names its cause, while the exit code stays 0. The
// cases can share one folder because every start empties the error file.
TEST(CommandLine, FailuresAreReportedOnStandardError)
{
    ProgramRun program;
    struct Failure {
        std::vector<std::string> arguments;
        std::string says;
    };
    writeBytes(program.path("plain.txt"), "no header here\n[HKEY_USERS\\X]\na=\"1\"\n");
    // A key name of 300 characters is one the program refuses to create; the message has to quote
    // it in full.
    writeBytes(program.path("deep.reg"), "REGEDIT4\n\n[HKEY_USERS\\" + std::string(300, 'k') + "]\na=\"1\"\n");
    // A folder under a file's name, used below both as import source and as export target.
    std::filesystem::create_directory(program.path("folder.reg"));
    const Failure failures[] = {
        {{"-i", "missing.reg", "-x"}, "\"missing.reg\""},
        {{"-i", "folder.reg", "-x"}, "\"folder.reg\" for reading: it is a folder"},
        {{"-e", "HKEY_USERS", "-f", "folder.reg", "-x"}, "\"folder.reg\" for writing: it is a folder"},
        {{"-i", "plain.txt", "-x"}, "REGEDIT4"},
        {{"-i", "deep.reg", "-x"}, std::string(300, 'k')},
        {{"-e", "HKEY_USERS\\Nowhere", "-x"}, "HKEY_USERS\\Nowhere"},
        {{"-e", "HKEY_USERS", "-f", "no/such/folder/out.reg", "-x"}, "no/such/folder/out.reg"},
    };
    for (const Failure& failure : failures) {
        ProgramResult result = program.run(failure.arguments);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_NE(result.errorOutput.find(failure.says), std::string::npos) << result.errorOutput;
        EXPECT_EQ(std::count(result.errorOutput.begin(), result.errorOutput.end(), '\n'), 1) << result.errorOutput;
    }
}

// Neither device ever reports an end of file, so a program that read all its input before looking
// for the header would never finish.
TEST(CommandLine, AnEndlessDeviceEndsWithoutAHeader)
{
    ProgramRun program;
    for (const char* device : {"/dev/zero", "/dev/urandom"}) {
        // Generous: the search stops after 64 KiB, which takes milliseconds.
        ProgramResult result = program.run({"-i", device, "-x"}, std::chrono::seconds(60));
        // When the time limit strikes, exitCode keeps its initial -1 and the next check fails as
        // well.
        EXPECT_FALSE(result.outlasted) << device << " was still being read";
        EXPECT_EQ(result.exitCode, 0) << device;
        EXPECT_NE(result.errorOutput.find("has no REGEDIT4 header"), std::string::npos)
            << device << ": " << result.errorOutput;
    }
}

// ProgramRun removes the display variables, so a run without "-x" reaches the window and cannot
// open it. This exits with 1, unlike a failed import or export, and the message must mention "-x"
// as the way to work without a window.
TEST(CommandLine, WithoutADisplayTheWindowIsRefusedOnOneLineAndTheRunFails)
{
    ProgramRun program;
    writeBytes(program.path("in.reg"), sampleFile("HKEY_USERS\\Imported"));
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, std::vector<std::string>{"-i", "in.reg"}}) {
        ProgramResult result = program.run(arguments, std::chrono::seconds(30));
        EXPECT_FALSE(result.outlasted) << "the window waited without a display";
        EXPECT_EQ(result.exitCode, 1) << result.errorOutput;
        EXPECT_EQ(std::count(result.errorOutput.begin(), result.errorOutput.end(), '\n'), 1) << result.errorOutput;
        EXPECT_NE(result.errorOutput.find("display"), std::string::npos) << result.errorOutput;
        EXPECT_NE(result.errorOutput.find("-x"), std::string::npos) << result.errorOutput;
    }
    // The import before the window was done all the same.
    ASSERT_EQ(program.run({"-e", "HKEY_USERS\\Imported", "-f", "out.reg", "-x"}).exitCode, 0);
    EXPECT_NE(readBytes(program.path("out.reg")).find("\"quoted\"=\"text\""), std::string::npos);
}

// With 2 keys of 1 value under R the text holds [R\Key0] with v0="0-0" and [R\Key1] with v0="1-0",
// each followed by an empty line. Keys are numbered from 0 without gaps, which lets the tests find
// a lost section by its number.
std::string sectionsFile(const std::string& root, int keys, int valuesPerKey)
{
    std::ostringstream text;
    text << "REGEDIT4\n\n";
    for (int k = 0; k < keys; ++k) {
        text << "[" << root << "\\Key" << k << "]\n";
        for (int v = 0; v < valuesPerKey; ++v)
            text << "v" << v << "=\"" << k << "-" << v << "\"\n";
        text << "\n";
    }
    return text.str();
}

// Counts the values of each key of a branch from its export.
std::map<std::string, int> valuesPerKey(const std::string& exported)
{
    // A value is taken to be one line with an "=" in it, which holds for the short strings
    // sectionsFile writes. The header and the closing NUL have none and are not counted.
    std::map<std::string, int> counts;
    std::istringstream lines(exported);
    std::string line, current;
    while (std::getline(lines, line)) {
        // With the CR left on, the cut below would remove it instead of the bracket and the name
        // would end in "]".
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Naming counts[current] creates the entry with 0, so a key without values is still in the
        // map and can be told from a missing one.
        if (line.size() > 2 && line.front() == '[')
            current = line.substr(1, line.size() - 2), counts[current];
        else if (line.find('=') != std::string::npos)
            ++counts[current];
    }
    return counts;
}

TEST(CommandLine, TwoImportsAtOnceLoseNothing)
{
    ProgramRun program;
    writeBytes(program.path("a.reg"), sectionsFile("HKEY_LOCAL_MACHINE\\Both\\A", 300, 10));
    writeBytes(program.path("b.reg"), sectionsFile("HKEY_LOCAL_MACHINE\\Both\\B", 300, 10));
    // start() does not wait, so both processes write to the same registry at once. They also share
    // one error file, which is why their messages are not checked.
    int first = program.start({"-i", "a.reg", "-x"});
    int second = program.start({"-i", "b.reg", "-x"});
    int status = 0;
    // Both imports must have ended before the export, or it could miss sections still to be
    // written.
    waitpid(first, &status, 0);
    waitpid(second, &status, 0);
    program.run({"-e", "HKEY_LOCAL_MACHINE\\Both", "-f", "both.reg", "-x"});
    std::map<std::string, int> counts = valuesPerKey(readBytes(program.path("both.reg")));
    int keys = 0;
    for (const auto& [key, values] : counts) {
        // Parent keys such as Both\A hold no values of their own and would fail the check for 10.
        if (key.find("\\Key") == std::string::npos)
            continue;
        ++keys;
        EXPECT_EQ(values, 10) << key;
    }
    EXPECT_EQ(keys, 600);
}

// The absence of After shows that the import stopped at the bad key instead of skipping it; the
// loop shows that stopping cost none of the 1500 sections already read.
TEST(CommandLine, AKeyThatCannotBeMadeStopsTheImportWithEverySectionBeforeItWritten)
{
    ProgramRun program;
    constexpr int sections = 1500;
    writeBytes(program.path("stops.reg"), sectionsFile("HKEY_LOCAL_MACHINE\\Stops", sections, 3) +
                                              "[HKEY_LOCAL_MACHINE\\Stops\\" + std::string(300, 'k') +
                                              "]\na=\"1\"\n\n[HKEY_LOCAL_MACHINE\\Stops\\After]\nb=\"2\"\n");
    ProgramResult imported = program.run({"-i", "stops.reg", "-x"});
    EXPECT_NE(imported.errorOutput.find(std::string(300, 'k')), std::string::npos) << imported.errorOutput;
    EXPECT_EQ(std::count(imported.errorOutput.begin(), imported.errorOutput.end(), '\n'), 1) << imported.errorOutput;

    program.run({"-e", "HKEY_LOCAL_MACHINE\\Stops", "-f", "stops-out.reg", "-x"});
    std::map<std::string, int> counts = valuesPerKey(readBytes(program.path("stops-out.reg")));
    EXPECT_EQ(counts.count("HKEY_LOCAL_MACHINE\\Stops\\After"), 0u);
    for (int k = 0; k < sections; ++k) {
        const std::string key = "HKEY_LOCAL_MACHINE\\Stops\\Key" + std::to_string(k);
        // Asked before counts[key], which would itself add a missing key with 0.
        ASSERT_EQ(counts.count(key), 1u) << key;
        EXPECT_EQ(counts[key], 3) << key;
    }
}

TEST(CommandLine, AnImportKilledHalfwayLeavesEveryClosedSectionWhole)
{
    ProgramRun program;
    // Large enough that the import should still be running when the kill arrives; the WIFSIGNALED
    // check catches the case where it was not.
    writeBytes(program.path("big.reg"), sectionsFile("HKEY_LOCAL_MACHINE\\Killed", 100000, 10));
    int child = program.start({"-i", "big.reg", "-x"});
    // Wait until sections have been committed (the write-ahead log grows only by commits),
    // then kill the import without warning.
    const std::string log = program.path("registry.db-wal");
    // While the log does not exist yet, file_size sets error and the answer is simply no.
    auto committed = [&] {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(log, error);
        return !error && size >= 256 * 1024;
    };
    // Gives up after 3000 waits of 10 ms, about 30 seconds, so an import that never commits cannot
    // hang the test.
    for (int i = 0; i < 3000 && !committed(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    kill(child, SIGKILL);
    int status = 0;
    // Also needed before the export: the killed process must be gone before another opens the
    // registry.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the import finished before it could be killed";

    ProgramResult exported = program.run({"-e", "HKEY_LOCAL_MACHINE\\Killed", "-f", "killed.reg", "-x"});
    EXPECT_EQ(exported.errorOutput, "");
    std::map<std::string, int> counts = valuesPerKey(readBytes(program.path("killed.reg")));
    // Sections are written in file order: only the one the kill interrupted may be short.
    int highest = -1;
    // The number starts 4 characters after the match, past "\Key": Killed\Key123 gives 123.
    for (const auto& [key, values] : counts)
        if (key.find("\\Key") != std::string::npos)
            highest = std::max(highest, std::stoi(key.substr(key.find("\\Key") + 4)));
    ASSERT_GT(highest, 0);
    // Stops before highest, the one section that may be incomplete. With highest 41, Key0 to Key40
    // must each have 10 values.
    for (int k = 0; k < highest; ++k) {
        std::string key = "HKEY_LOCAL_MACHINE\\Killed\\Key" + std::to_string(k);
        ASSERT_EQ(counts.count(key), 1u) << key;
        EXPECT_EQ(counts[key], 10) << key;
    }
}

// Stricter than the kill test: here the last section present must be complete too, since the
// program meets the error itself and can stop in order.
TEST(CommandLine, AnImportOntoAFullDiskSaysSoAndStopsWithEverythingBeforeWhole)
{
    ProgramRun program;
    SmallDisk disk(program.path("small"), 2 * 1024 * 1024);
    if (!disk.available())
        GTEST_SKIP() << disk.reason();
    // The registry lies on the small disk; the file read and the messages do not.
    std::filesystem::create_symlink(program.path("small/registry.db"), program.path("registry.db"));
    // Far more than 2 MiB can hold; the check against sections - 1 below confirms that the disk
    // did fill.
    constexpr int sections = 20000;
    writeBytes(program.path("big.reg"), sectionsFile("HKEY_LOCAL_MACHINE\\Full", sections, 10));
    ProgramResult imported = program.run({"-i", "big.reg", "-x"});
    EXPECT_EQ(imported.exitCode, 0);
    // One message in all, not one for every section that no longer fits.
    EXPECT_EQ(std::count(imported.errorOutput.begin(), imported.errorOutput.end(), '\n'), 1) << imported.errorOutput;
    EXPECT_NE(imported.errorOutput.find("could not be written: "), std::string::npos) << imported.errorOutput;

    ProgramResult exported = program.run({"-e", "HKEY_LOCAL_MACHINE\\Full", "-f", "full.reg", "-x"});
    EXPECT_EQ(exported.errorOutput, "");
    std::map<std::string, int> counts = valuesPerKey(readBytes(program.path("full.reg")));
    int highest = -1;
    // Compared with highest to find gaps: Key0, Key1 and Key3 give 3 keys but a highest of 3, and
    // 3 is not 3 + 1.
    int keys = 0;
    for (const auto& [key, values] : counts) {
        if (key.find("\\Key") == std::string::npos)
            continue;
        ++keys;
        highest = std::max(highest, std::stoi(key.substr(key.find("\\Key") + 4)));
        EXPECT_EQ(values, 10) << key;
    }
    EXPECT_GT(keys, 0);
    EXPECT_LT(highest, sections - 1) << "the disk never filled";
    // The import stopped at the first section that was not written; all before it stayed.
    EXPECT_EQ(keys, highest + 1);
}

} // namespace
