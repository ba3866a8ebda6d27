// The main window over a registry of 1,000,000 keys, one of them with 100,000
// sub-keys of three sub-keys each: the start to the painted tree of roots, the
// opening of HKEY_LOCAL_MACHINE, the opening of the 100,000-child key to its
// painted rows, and the program's memory after that. Runs on the offscreen
// platform unless QT_QPA_PLATFORM names another.
//
//   key_tree_bench [REGISTRY_FILE]
//
// The registry is generated once (in a child process, so that its cost stays out
// of the figures) and kept at REGISTRY_FILE, by default in the temporary folder.

#include "bench/support/KeptRegistry.h"
#include "platform/corvane/windows/IApplication.h"
#include "platform/keldra/Keldra.h"
#include "ui/tree/KeyRecord.h"
#include "ui/window/MainWindow.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// Big and all below it make 1 + 100,000 * (1 + 3) = 400,001 keys, Bulk and all below it 1 + 600 *
// (1 + 999) = 600,001, together 1,000,002.
constexpr int bigChildren = 100000;
constexpr int grandchildrenEach = 3;
// The rest of the million, below HKEY_USERS\Bulk: 600 groups of 999 keys.
constexpr int bulkGroups = 600;
constexpr int bulkEach = 999;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// "VmRSS" or "VmHWM" of this process, in MiB.
double memoryMiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // The callers pass the field with its colon, so the + 1 steps over the one blank after it and
    // strtod skips the rest. The kernel gives the figure in kB: 204800 comes back as 200.0.
    // Without a matching line the result is 0.
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::strtod(line.c_str() + std::strlen(field) + 1, nullptr) / 1024.0;
    return 0;
}

// On success the caller holds the new key open in made and has to close it.
bool createBelow(KeldraKey parent, const std::string& name, KeldraKey* made)
{
    return KeldraCreateKey(parent, name.c_str(), made) == KeldraSuccess;
}

// Runs in the child process, where the returned value becomes the exit status: any key that can't
// be created ends it with 1, and the registry is then not marked as whole.
int generate()
{
    const auto start = Clock::now();
    KeldraKey big = 0;
    if (!createBelow(KeldraLocalMachine, "Big", &big))
        return 1;
    char name[32];
    for (int i = 0; i < bigChildren; ++i) {
        std::snprintf(name, sizeof name, "Key %06d", i);
        KeldraKey child = 0;
        if (!createBelow(big, name, &child))
            return 1;
        for (const char* grandchild : {"Alpha", "Beta", "Gamma"}) {
            KeldraKey made = 0;
            if (!createBelow(child, grandchild, &made))
                return 1;
            // Each key is closed as soon as nothing more goes below it, so at most three opened
            // here are held at a time, not a million.
            KeldraCloseKey(made);
        }
        KeldraCloseKey(child);
    }
    KeldraCloseKey(big);
    KeldraKey bulk = 0;
    if (!createBelow(KeldraUsers, "Bulk", &bulk))
        return 1;
    for (int g = 0; g < bulkGroups; ++g) {
        std::snprintf(name, sizeof name, "Group %03d", g);
        KeldraKey group = 0;
        if (!createBelow(bulk, name, &group))
            return 1;
        for (int i = 0; i < bulkEach; ++i) {
            std::snprintf(name, sizeof name, "Entry %03d", i);
            KeldraKey made = 0;
            if (!createBelow(group, name, &made))
                return 1;
            KeldraCloseKey(made);
        }
        KeldraCloseKey(group);
    }
    KeldraCloseKey(bulk);
    std::printf("generated %d keys in %.1f s\n",
                1 + bigChildren * (1 + grandchildrenEach) + 1 + bulkGroups * (1 + bulkEach),
                millisecondsSince(start) / 1000.0);
    return 0;
}

// Counts the paints of a widget.
struct PaintCounter : QObject {
    int paints = 0;
    // Returning false lets the event go on to the widget, so counting does not stop the painting.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Only a paint that arrives after the call counts. Call it while one is still due, straight after
// the change that causes it: there is no time limit, so without a further paint it never returns.
void waitForPaint(PaintCounter& counter)
{
    const int before = counter.paints;
    while (counter.paints == before)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

void waitForScans(MainWindow& window)
{
    while (window.keyTree.isScanning())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // One more pass handles what is still queued when the scanning ends, so that it does not fall
    // into the next measurement.
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QString registry =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::temp().filePath("tovrin-key-tree-bench/registry.db");
    // Has to come before the window system starts: it sets the platform that Qt reads at its
    // start, and it may fork, which is best done while the process has no window system yet.
    if (!prepareKeptRegistry(registry, generate))
        return 1;

    const auto programStart = Clock::now();
    IApplication::current().setArgs(argc, argv).startWindowSystem();
    std::printf("memory before the window: %.1f MiB\n", memoryMiB("VmRSS:"));

    // Two clocks run from here: programStart includes the window system's start, opening only the
    // making of the window and its first paint.
    const auto opening = Clock::now();
    MainWindow window(1000);
    auto* view = static_cast<QAbstractItemView*>(window.keyTree.widget());
    PaintCounter painted;
    // An item view paints its rows on its viewport, so a filter on the view itself would miss
    // them.
    view->viewport()->installEventFilter(&painted);
    waitForPaint(painted);
    std::printf("start to the painted tree of roots: %.1f ms (%.1f ms with the window system's start)\n",
                millisecondsSince(opening), millisecondsSince(programStart));

    // The scans are waited out before each opening, so that background reading does not compete
    // with the work being timed.
    waitForScans(window);
    std::printf("background scan of the roots' grandchildren done after %.1f ms\n", millisecondsSince(opening));

    KeyRecord* machine = window.keyTree.findRecordByPath("My Computer\\HKEY_LOCAL_MACHINE");
    const auto openingMachine = Clock::now();
    window.keyTree.expand(machine);
    waitForPaint(painted);
    std::printf("opening HKEY_LOCAL_MACHINE to its painted rows: %.1f ms\n", millisecondsSince(openingMachine));
    waitForScans(window);
    std::printf("background scan below it done after %.1f ms; memory %.1f MiB\n", millisecondsSince(openingMachine),
                memoryMiB("VmRSS:"));

    KeyRecord* big = window.keyTree.findRecordByPath("My Computer\\HKEY_LOCAL_MACHINE\\Big");
    // A key still waiting for its scan would have its children read during the opening, and the
    // figure would then cover more than showing rows already known. The run stops instead of
    // printing it.
    if (!big || big->pendingScan()) {
        std::fprintf(stderr, "the 100,000-child key was not read ahead\n");
        return 1;
    }
    const auto openingBig = Clock::now();
    window.keyTree.expand(big);
    waitForPaint(painted);
    // Taken before the memory is read and anything is printed, so that neither adds to the figure.
    const double bigMs = millisecondsSince(openingBig);
    const double memory = memoryMiB("VmRSS:");
    std::printf("opening the 100,000-child key to its painted rows: %.1f ms (scan of the next level started)\n", bigMs);
    std::printf("memory after that opening: %.1f MiB\n", memory);

    // Still counted from the start of the opening, so this time includes the opening itself. The
    // peak covers this process since its start, but not the generating, which ran in a child.
    waitForScans(window);
    std::printf("background scan of the next level done after %.1f ms; memory %.1f MiB, peak %.1f MiB\n",
                millisecondsSince(openingBig), memoryMiB("VmRSS:"), memoryMiB("VmHWM:"));
    std::printf("records in the tree: %lu\n", window.keyTree.objectCount());
    return 0;
}
