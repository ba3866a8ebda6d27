// A key of 100,000 values of mixed types in a scratch registry: the fill of the
// value list with its first paint, and repaints of a page of rows. Runs on the
// offscreen platform unless QT_QPA_PLATFORM names another.

#include "store/RegistryStore.h"
#include "store/ValueType.h"
#include "tests/support/OffscreenStart.h"
#include "tests/support/ScratchFolder.h"
#include "ui/tree/KeyRecord.h"
#include "ui/values/ValueList.h"
#include "ui/window/MainWindow.h"

#include <QPixmap>
#include <QScrollBar>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

namespace {

constexpr int valueCount = 100000;

double residentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Strings, DWORDs, binaries, expandable and multiple strings in turn, under names
// written in a shuffled order.
void writeValues()
{
    RegistryStore store;
    KeyHandle key;
    if (!store.createSubKey(keyHandleForRoot(RootUsers), "bench", key))
        std::abort();
    std::vector<int> order(valueCount);
    for (int i = 0; i < valueCount; ++i)
        order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    std::mt19937 random(11);
    char name[32];
    for (const int i : order) {
        std::snprintf(name, sizeof name, "Value %06d", i);
        std::string data;
        std::uint8_t type = ValueTypeString;
        switch (i % 5) {
        case 0:
        case 3:
        case 4:
            type = i % 5 == 0 ? ValueTypeString : i % 5 == 3 ? ValueTypeExpandString : ValueTypeMultiString;
            data = std::string(20 + random() % 60, char('a' + i % 26));
            data += '\0';
            break;
        case 1:
            type = ValueTypeDword;
            data = std::string(4, char(i));
            break;
        default:
            type = ValueTypeBinary;
            for (std::uint32_t n = 8 + random() % 40; n > 0; --n)
                data += char(random());
            break;
        }
        store.setValue(key, name, type, reinterpret_cast<const std::uint8_t*>(data.data()),
                       static_cast<std::uint32_t>(data.size()));
    }
    store.closeKey(key, 0);
}

struct Scene {
    Scene()
    {
        // Without its help file the window would stop at a message box.
        folder.setHelpFolder(BENCH_RESOURCES_DIR);
        writeValues();
        window = std::make_unique<MainWindow>(1000);
        list = std::make_unique<ValueList>(1004, nullptr, window.get());
        list->widget()->resize(600, 700);
        list->show();
        KeyRecord* users = nullptr;
        for (KeyRecord* record : window->keyTree.childrenOf(window->rootRecord))
            if (record->keyName() == "HKEY_USERS")
                users = record;
        key = new KeyRecord("bench", users, users->sharedRootKey(), KeyRecordSubKey);
        window->keyTree.addObject(key, users);
    }

    QTreeView* view() const { return static_cast<QTreeView*>(list->widget()); }

    ScratchFolder folder;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ValueList> list;
    KeyRecord* key = nullptr;
};

Scene& scene()
{
    static Scene made;
    return made;
}

// What the user waits for when the key is selected: the fill with its sort and the
// first paint, which also fits the Data column to the widest text. In a list of
// 600 pixels a long text soon reaches the widest the column may be, which ends
// the fitting; at 1,600 none does, and every value is measured.
void showValuesAndFirstPaint(benchmark::State& state)
{
    Scene& shown = scene();
    shown.list->widget()->resize(int(state.range(0)), 700);
    shown.list->showValuesOf(nullptr, true);
    const double before = residentMiB();
    for (auto _ : state) {
        shown.list->showValuesOf(shown.key, true);
        benchmark::DoNotOptimize(shown.view()->viewport()->grab());
    }
    state.counters["rows"] = double(shown.view()->model()->rowCount());
    state.counters["added_MiB"] = residentMiB() - before;
}
BENCHMARK(showValuesAndFirstPaint)->Arg(600)->Arg(1600)->Unit(benchmark::kMillisecond)->Iterations(5);

// The two halves of the above: the fill alone, then the first paint alone.
void showValuesOnly(benchmark::State& state)
{
    Scene& shown = scene();
    for (auto _ : state)
        shown.list->showValuesOf(shown.key, true);
}
BENCHMARK(showValuesOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

void firstPaintOnly(benchmark::State& state)
{
    Scene& shown = scene();
    shown.list->widget()->resize(int(state.range(0)), 700);
    for (auto _ : state) {
        state.PauseTiming();
        shown.list->showValuesOf(shown.key, true);
        state.ResumeTiming();
        benchmark::DoNotOptimize(shown.view()->viewport()->grab());
    }
}
BENCHMARK(firstPaintOnly)->Arg(600)->Arg(1600)->Unit(benchmark::kMillisecond)->Iterations(5);

// A repaint of the visible page, at the top and in the middle of the list.
void repaintPage(benchmark::State& state)
{
    Scene& shown = scene();
    if (shown.view()->model()->rowCount() < valueCount) {
        shown.list->showValuesOf(shown.key, true);
        shown.view()->viewport()->grab();
    }
    shown.list->widget()->resize(600, 700);
    QScrollBar* bar = shown.view()->verticalScrollBar();
    bar->setValue(state.range(0) ? bar->maximum() / 2 : 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(shown.view()->viewport()->grab());
}
BENCHMARK(repaintPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    startOffscreenWindowSystem(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
