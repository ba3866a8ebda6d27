// The registry service on the two hot paths of the program: an import (open fails,
// create the key, about ten values, close) and an export (open, query info, enumerate
// values, enumerate and recurse into sub-keys, close), reported per value; and
// enumeration by index at several sizes, whose time per item stays flat when it is O(n).

#include "platform/keldra/Keldra.h"
#include "tests/support/ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

// One value ready to be written: data.size() is the length passed on, which for a string includes
// its NUL.
struct Value {
    std::string name;
    std::uint32_t type;
    std::vector<std::uint8_t> data;
};

// A key path three or four levels below HKEY_LOCAL_MACHINE, in the order an export writes them.
std::string keyPath(int index)
{
    char path[128];
    // Index 12345 is divisible by 3 and gives Vendor012\Product003\Key12345\Detail; 12346 gives
    // Vendor012\Product003\Key12346 without the last level.
    if (index % 3 == 0)
        std::snprintf(path, sizeof path, "Software\\Vendor%03d\\Product%03d\\Key%05d\\Detail", index / 1000,
                      index / 100 % 10, index);
    else
        std::snprintf(path, sizeof path, "Software\\Vendor%03d\\Product%03d\\Key%05d", index / 1000, index / 100 % 10,
                      index);
    return path;
}

// Deterministic and cheap, so that the benchmark times the registry, not the generator.
std::uint32_t mix(std::uint32_t x)
{
    // Each step can be undone (a shift folded in, or a product with an odd number modulo 2^32), so
    // different inputs give different results.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    return x ^ (x >> 16);
}

// About ten values: strings of 10-80 bytes with their NUL, DWORDs, binaries of 8-200 bytes.
void valuesOf(int index, std::vector<Value>& values)
{
    // The state depends on the index alone, so a key gets the same values in every run. With the +
    // 1, index 0 starts from mix(1) and not from mix(0), which is 0.
    std::uint32_t state = mix(static_cast<std::uint32_t>(index) + 1);
    auto next = [&state] { return state = mix(state + 0x9e3779b9U); };
    // 8 to 12 values. The caller passes the same vector for every key, so storage from earlier
    // keys can be used again.
    values.resize(8 + next() % 5);
    for (std::size_t v = 0; v < values.size(); ++v) {
        Value& value = values[v];
        value.name = "Value" + std::to_string(v);
        value.data.clear();
        switch (next() % 3) {
        case 0: {
            value.type = KeldraTypeString;
            // 10 to 80 bytes in all: length - 1 copies of one letter, then the NUL.
            const std::uint32_t length = 10 + next() % 71;
            value.data.assign(length - 1, static_cast<std::uint8_t>('a' + next() % 26));
            value.data.push_back(0);
            break;
        }
        case 1:
            value.type = KeldraTypeDword;
            value.data = {1, 2, 3, 4};
            break;
        default: value.type = KeldraTypeBinary; value.data.assign(8 + next() % 193, 0x5a);
        }
    }
}

// Gives the benchmark an empty registry of its own under tag and points KELDRA_REGISTRY at it. The
// variable is the only way the path reaches the library here, so this must come before the Keldra
// calls that are to use it.
std::string freshDatabase(const char* tag)
{
    // Static, so that one scratch folder serves all benchmarks and lasts until the program ends.
    static const ScratchFolder scratch;
    const std::filesystem::path folder = scratch.file(tag);
    // Removing a folder that is not there is no error, so the first use of a tag needs no special
    // case.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "registry.db").string();
    setenv("KELDRA_REGISTRY", path.c_str(), 1);
    return path;
}

// Each section's key is closed when keptOpen later ones have been written, 0: at once.
long import(int keys, std::size_t keptOpen)
{
    long written = 0;
    std::vector<Value> values;
    std::deque<KeldraKey> open;
    for (int k = 0; k < keys; ++k) {
        const std::string path = keyPath(k);
        valuesOf(k, values);
        KeldraKey key = 0;
        // In a fresh database this open fails, and that failed lookup is part of the cost
        // measured. Should it succeed, the handle is closed before the create below overwrites it.
        if (KeldraOpenKey(KeldraLocalMachine, path.c_str(), 0, 0x06, &key) == KeldraSuccess)
            KeldraCloseKey(key);
        // The upper levels are never created on their own, so this call has to make them too. Any
        // failure aborts, as the figures of a partial import would mean nothing.
        if (KeldraCreateKey(KeldraLocalMachine, path.c_str(), &key) != KeldraSuccess)
            std::abort();
        for (const Value& value : values) {
            if (KeldraSetValue(key, value.name.c_str(), 0, value.type, value.data.data(),
                               static_cast<std::uint32_t>(value.data.size())) != KeldraSuccess)
                std::abort();
            ++written;
        }
        open.push_back(key);
        // With keptOpen 0 the key just added is closed at once; with 1024 the 1,025th key pushes
        // out the oldest.
        for (; open.size() > keptOpen; open.pop_front())
            KeldraCloseKey(open.front());
    }
    // Closes what is still held, so that no handle from this import remains when a later round
    // removes the folder.
    for (; !open.empty(); open.pop_front())
        KeldraCloseKey(open.front());
    return written;
}

// Reads a key and everything below it, depth first, and returns the number of values read. Each
// level keeps its handle open while its sub-keys are read, which is five handles at the deepest
// path keyPath makes.
long exportKey(KeldraKey parent, const char* name)
{
    KeldraKey key = 0;
    if (KeldraOpenKey(parent, name, 0, 0x20001, &key) != KeldraSuccess)
        std::abort();
    char className[256];
    std::uint32_t classLength = sizeof className;
    std::uint32_t subKeys = 0, maxSubKey = 0, maxClass = 0, values = 0, maxValueName = 0, maxValue = 0, security = 0;
    std::uint64_t time = 0;
    KeldraQueryInfoKey(key, className, &classLength, nullptr, &subKeys, &maxSubKey, &maxClass, &values, &maxValueName,
                       &maxValue, &security, &time);
    // The largest sizes reported for the key let one pair of buffers serve all its values. The + 1
    // leaves room for a NUL after the longest name and keeps both vectors from being empty when
    // the key has no values.
    std::vector<char> valueName(maxValueName + 1);
    std::vector<std::uint8_t> data(maxValue + 1);
    long read = 0;
    for (std::uint32_t i = 0; i < values; ++i) {
        // The lengths go in by pointer as the room available and may come back changed, so they
        // are set anew for each value.
        std::uint32_t nameLength = static_cast<std::uint32_t>(valueName.size());
        std::uint32_t dataLength = static_cast<std::uint32_t>(data.size());
        std::uint32_t type = 0;
        if (KeldraEnumValue(key, i, valueName.data(), &nameLength, nullptr, &type, data.data(), &dataLength) !=
            KeldraSuccess)
            std::abort();
        benchmark::DoNotOptimize(data.data());
        ++read;
    }
    std::vector<char> subName(maxSubKey + 1);
    // Sub-keys are walked until a call no longer succeeds, without using the count in subKeys.
    for (std::uint32_t j = 0;; ++j) {
        std::uint32_t nameLength = static_cast<std::uint32_t>(subName.size());
        std::uint32_t childClassLength = sizeof className;
        if (KeldraEnumKey(key, j, subName.data(), &nameLength, nullptr, className, &childClassLength, &time) !=
            KeldraSuccess)
            break;
        // The nested call has buffers of its own, so subName is still intact for the next round.
        read += exportKey(key, subName.data());
    }
    KeldraCloseKey(key);
    return read;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, so 204800 becomes 200 MiB. It is the peak of the whole
    // process: a later benchmark never shows less than an earlier one reached.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void report(benchmark::State& state, long items)
{
    state.SetItemsProcessed(items);
    // The two flags together turn the counter into time divided by items: 100,000 items in 0.1 s
    // come out as one microsecond each.
    state.counters["ns_per_item"] =
        benchmark::Counter(static_cast<double>(items), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_rss_MiB"] = peakMegabytes();
}

// Shared body of the import and export benchmarks. Both directions count values, and an export
// reads back exactly those the import wrote, so their times per item can be compared.
void importThenExport(benchmark::State& state, bool measureExport, std::size_t keptOpen)
{
    const int keys = static_cast<int>(state.range(0));
    long items = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freshDatabase(measureExport ? "export" : "import");
        // The registry to be exported is filled while the clock stands still; only the reading
        // below is timed.
        if (measureExport)
            import(keys, keptOpen);
        state.ResumeTiming();
        items += measureExport ? exportKey(KeldraLocalMachine, "Software") : import(keys, keptOpen);
    }
    report(state, items);
}

void BM_Import(benchmark::State& state)
{
    importThenExport(state, false, 0);
}
BENCHMARK(BM_Import)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// As the command line imports: the keys of the latest 1,024 sections stay open.
void BM_ImportKeepingKeysOpen(benchmark::State& state)
{
    importThenExport(state, false, 1024);
}
BENCHMARK(BM_ImportKeepingKeysOpen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Export(benchmark::State& state)
{
    // Here 1024 affects only the untimed filling; exportKey closes its keys by itself.
    importThenExport(state, true, 1024);
}
BENCHMARK(BM_Export)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// One key with n sub-keys and n values, enumerated by index 0..n-1.
void enumerate(benchmark::State& state, bool values)
{
    const int count = static_cast<int>(state.range(0));
    // The filling stands before the timing loop and so is not measured. The library may call this
    // function several times to settle the number of rounds, and each call starts from an empty
    // registry.
    freshDatabase("enumerate");
    KeldraKey key = 0;
    KeldraCreateKey(KeldraLocalMachine, "Wide", &key);
    for (int i = 0; i < count; ++i) {
        // The counts used have only 2 and 5 as prime factors and 7919 is prime, so each name
        // occurs exactly once but out of order: for 1000 they run Item0, Item919, Item838. The
        // largest product, 99,999 * 7919 = 791,892,081, still fits an int.
        const std::string name = "Item" + std::to_string(i * 7919 % count);
        if (values) {
            const std::uint32_t dword = static_cast<std::uint32_t>(i);
            KeldraSetValue(key, name.c_str(), 0, KeldraTypeDword, reinterpret_cast<const std::uint8_t*>(&dword), 4);
        } else {
            KeldraKey child = 0;
            KeldraCreateKey(key, name.c_str(), &child);
            KeldraCloseKey(child);
        }
    }
    long items = 0;
    for (auto _ : state) {
        char name[64];
        std::uint8_t data[8];
        // The end is found by the first index that fails, so a pass over 1000 entries makes 1001
        // calls.
        for (std::uint32_t i = 0;; ++i) {
            std::uint32_t nameLength = sizeof name;
            std::uint32_t dataLength = sizeof data;
            const KeldraResult result =
                values ? KeldraEnumValue(key, i, name, &nameLength, nullptr, nullptr, data, &dataLength)
                       : KeldraEnumKey(key, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr);
            if (result != KeldraSuccess)
                break;
            ++items;
        }
    }
    KeldraCloseKey(key);
    report(state, items);
}

void BM_EnumerateSubKeys(benchmark::State& state)
{
    enumerate(state, false);
}
BENCHMARK(BM_EnumerateSubKeys)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_EnumerateValues(benchmark::State& state)
{
    enumerate(state, true);
}
BENCHMARK(BM_EnumerateValues)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Enumeration while another handle writes to the same key between the calls: every
// index has to look again, once.
void BM_EnumerateWhileWriting(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    freshDatabase("interleaved");
    KeldraKey key = 0;
    KeldraCreateKey(KeldraLocalMachine, "Busy", &key);
    for (int i = 0; i < count; ++i) {
        const std::uint32_t dword = static_cast<std::uint32_t>(i);
        KeldraSetValue(key, ("Item" + std::to_string(i)).c_str(), 0, KeldraTypeDword,
                       reinterpret_cast<const std::uint8_t*>(&dword), 4);
    }
    long items = 0;
    for (auto _ : state) {
        char name[64];
        for (std::uint32_t i = 0;; ++i) {
            std::uint32_t nameLength = sizeof name;
            if (KeldraEnumValue(key, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != KeldraSuccess)
                break;
            // Item0 already exists, so each write replaces its data and leaves the number of
            // values alone; the loop therefore still ends after count items. The time per item
            // covers one read and one write.
            const std::uint32_t dword = i;
            KeldraSetValue(key, "Item0", 0, KeldraTypeDword, reinterpret_cast<const std::uint8_t*>(&dword), 4);
            ++items;
        }
    }
    KeldraCloseKey(key);
    report(state, items);
}
BENCHMARK(BM_EnumerateWhileWriting)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}

// Supplies main, and so has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
