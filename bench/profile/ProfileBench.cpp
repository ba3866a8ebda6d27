// The profile service on a large profile: 1,000 applications of 100 keys each.
//
//   BM_OpenListAndReadAll: open the file, then read it as the store does: the
//   application list, and for each application its key list and each key's size and
//   data. The file was open before, so the open finds its document cached.
//   BM_OpenListAndReadAllAfterChange: the same, but another program has just changed
//   the file, so the open reads and parses it whole. Target for both: at most 200 ms.
//   BM_WriteOneKey: one write, that is a whole atomic rewrite with fsync. Target:
//   median at most 25 ms.
//   BM_AddApplication: one write of a new application, which goes at the end.

#include "platform/profile/Profile.h"
#include "platform/profile/ProfileFile.h"
#include "tests/support/ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

constexpr int Applications = 1000;
constexpr int KeysPerApplication = 100;

std::string largeProfile()
{
    static const ScratchFolder folder;
    static const std::string file = [] {
        const std::string path = folder.file("large.ini");
        std::ofstream out(path, std::ios::binary);
        char line[128];
        for (int a = 0; a < Applications; ++a) {
            std::snprintf(line, sizeof line, "[application %04d]\n", a);
            out << line;
            for (int k = 0; k < KeysPerApplication; ++k) {
                std::snprintf(line, sizeof line, "key%03d = value of application %04d, key %03d, any text\n", k, a, k);
                out << line;
            }
            out << '\n';
        }
        return path;
    }();
    return file;
}

void readAll(HINI profile, benchmark::State& state)
{
    std::uint32_t size = 0;
    if (!PrfQueryProfileSize(profile, nullptr, nullptr, &size)) {
        state.SkipWithError("no application list");
        return;
    }
    std::vector<char> applications(size);
    PrfQueryProfileData(profile, nullptr, nullptr, applications.data(), &size);
    std::vector<char> keys;
    std::vector<char> data(256);
    std::size_t values = 0;
    for (const char* app = applications.data(); *app != '\0'; app += std::strlen(app) + 1) {
        std::uint32_t keysSize = 0;
        PrfQueryProfileSize(profile, app, nullptr, &keysSize);
        keys.resize(keysSize);
        PrfQueryProfileData(profile, app, nullptr, keys.data(), &keysSize);
        for (const char* key = keys.data(); *key != '\0'; key += std::strlen(key) + 1) {
            std::uint32_t dataSize = 0;
            PrfQueryProfileSize(profile, app, key, &dataSize);
            data.resize(dataSize);
            PrfQueryProfileData(profile, app, key, data.data(), &dataSize);
            ++values;
        }
    }
    if (values != static_cast<std::size_t>(Applications) * KeysPerApplication)
        state.SkipWithError("not every value was read");
}

void BM_OpenListAndReadAll(benchmark::State& state)
{
    const std::string file = largeProfile();
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    for (auto _ : state) {
        const HINI profile = PrfOpenProfile(0, file.c_str());
        if (profile == 0) {
            state.SkipWithError("the profile did not open");
            return;
        }
        readAll(profile, state);
        PrfCloseProfile(profile);
    }
}
BENCHMARK(BM_OpenListAndReadAll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OpenListAndReadAllAfterChange(benchmark::State& state)
{
    const std::string file = largeProfile();
    for (auto _ : state) {
        state.PauseTiming();
        // A new change time is what another program's write leaves; past the clock
        // tick of that change, one read of the file is enough.
        ::utimensat(AT_FDCWD, file.c_str(), nullptr, 0);
        const timespec tick = ProfileFile::CheckInterval();
        std::this_thread::sleep_for(2 * std::chrono::nanoseconds(tick.tv_sec * 1000000000LL + tick.tv_nsec));
        state.ResumeTiming();
        const HINI profile = PrfOpenProfile(0, file.c_str());
        if (profile == 0) {
            state.SkipWithError("the profile did not open");
            return;
        }
        readAll(profile, state);
        PrfCloseProfile(profile);
    }
}
BENCHMARK(BM_OpenListAndReadAllAfterChange)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WriteOneKey(benchmark::State& state)
{
    const HINI profile = PrfOpenProfile(0, largeProfile().c_str());
    if (profile == 0) {
        state.SkipWithError("the profile did not open");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        const std::string value = "changed " + std::to_string(round++);
        if (!PrfWriteProfileData(profile, "application 0500", "key050", value.c_str(),
                                 static_cast<std::uint32_t>(value.size() + 1)))
            state.SkipWithError("the write failed");
    }
    PrfCloseProfile(profile);
}
BENCHMARK(BM_WriteOneKey)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(10)->ReportAggregatesOnly(true);

// Last, since it leaves the profile larger than the readers above expect.
void BM_AddApplication(benchmark::State& state)
{
    const HINI profile = PrfOpenProfile(0, largeProfile().c_str());
    if (profile == 0) {
        state.SkipWithError("the profile did not open");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        const std::string application = "added " + std::to_string(round++);
        if (!PrfWriteProfileData(profile, application.c_str(), "key", "value", 6))
            state.SkipWithError("the write failed");
    }
    PrfCloseProfile(profile);
}
BENCHMARK(BM_AddApplication)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
