// Find over a registry of 100,000 keys holding 1,000,000 values: a search that
// finds nothing, started at "My Computer" with key names, value names and value
// data looked at, timed to the box that says it is finished, with the memory it
// added; then the same search cancelled in the middle, timed from the press of
// Cancel to the end of the search. Runs on the offscreen platform unless
// QT_QPA_PLATFORM names another.
//
//   find_bench [REGISTRY_FILE]
//
// The registry is generated once (in a child process, so that its cost stays out
// of the figures) and kept at REGISTRY_FILE, by default in the temporary folder.

#include "bench/support/KeptRegistry.h"
#include "platform/corvane/windows/IApplication.h"
#include "platform/keldra/Keldra.h"
#include "store/ValueType.h"
#include "ui/tree/KeyRecord.h"
#include "ui/window/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr int groups = 100;
constexpr int keysEach = 1000;
constexpr int valuesEach = 10;
// Hexadecimal, so that DWORD and binary data are compared too; the binary data
// below hold only bytes under 0x40, where no "fe" can appear.
constexpr const char* absentText = "fedcba98";

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double memoryMiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::strtod(line.c_str() + std::strlen(field) + 1, nullptr) / 1024.0;
    return 0;
}

bool writeValues(KeldraKey key, int serial)
{
    char name[32];
    for (int v = 0; v < valuesEach; ++v) {
        std::snprintf(name, sizeof name, "Value %02d", v);
        std::uint8_t data[48];
        std::uint32_t length = 0;
        std::uint32_t type = ValueTypeString;
        if (v < 4) {
            length = static_cast<std::uint32_t>(
                std::snprintf(reinterpret_cast<char*>(data), sizeof data, "Setting text %d of key %d", v, serial) + 1);
        } else if (v < 7) {
            type = ValueTypeDword;
            const std::uint32_t number = static_cast<std::uint32_t>(serial * 31 + v);
            std::memcpy(data, &number, 4);
            length = 4;
        } else {
            type = ValueTypeBinary;
            length = 16;
            for (std::uint32_t i = 0; i < length; ++i)
                data[i] = static_cast<std::uint8_t>((serial + v * 7 + i * 13) % 0x40);
        }
        if (KeldraSetValue(key, name, 0, type, data, length) != KeldraSuccess)
            return false;
    }
    return true;
}

int generate()
{
    const auto start = Clock::now();
    KeldraKey bench = 0;
    if (KeldraCreateKey(KeldraLocalMachine, "Bench", &bench) != KeldraSuccess)
        return 1;
    char name[32];
    for (int g = 0; g < groups; ++g) {
        std::snprintf(name, sizeof name, "Group %02d", g);
        KeldraKey group = 0;
        if (KeldraCreateKey(bench, name, &group) != KeldraSuccess)
            return 1;
        for (int k = 0; k < keysEach; ++k) {
            std::snprintf(name, sizeof name, "Key %04d", k);
            KeldraKey key = 0;
            if (KeldraCreateKey(group, name, &key) != KeldraSuccess || !writeValues(key, g * keysEach + k))
                return 1;
            KeldraCloseKey(key);
        }
        KeldraCloseKey(group);
    }
    KeldraCloseKey(bench);
    std::printf("generated %d keys, %d values in %.1f s\n", groups * keysEach + groups + 1,
                groups * keysEach * valuesEach, millisecondsSince(start) / 1000.0);
    return 0;
}

// Clicks the first button labelled text of the active modal window, once one is
// shown, and notes when that was.
struct Clicker {
    QString text;
    Clock::time_point clickedAt{};
    bool clicked = false;
    QTimer timer;
    void arm(const QString& buttonText, std::chrono::milliseconds after)
    {
        text = buttonText;
        clicked = false;
        timer.setInterval(1);
        QObject::disconnect(&timer, nullptr, nullptr, nullptr);
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        QTimer::singleShot(after, &timer, [this] { timer.start(); });
    }
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
            if (button->text().remove(u'&') == text) {
                timer.stop();
                clickedAt = Clock::now();
                clicked = true;
                button->click();
                return;
            }
    }
};

void waitForScans(MainWindow& window)
{
    while (window.keyTree.isScanning())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QString registry =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::temp().filePath("tovrin-find-bench/registry.db");
    if (!prepareKeptRegistry(registry, generate))
        return 1;

    IApplication::current().setArgs(argc, argv).startWindowSystem();
    for (int run = 0; run < 2; ++run) {
        MainWindow window(1000);
        waitForScans(window);
        window.keyTree.setSelected(window.rootRecord);
        window.findState.setSearchText(absentText);
        const double before = memoryMiB("VmRSS:");

        Clicker clicker;
        const auto start = Clock::now();
        if (run == 0) {
            clicker.arm("OK", std::chrono::milliseconds(0));
            window.find(false);
            const double searchMs = std::chrono::duration<double, std::milli>(clicker.clickedAt - start).count();
            std::printf("search that finds nothing: %.0f ms to the finished box; memory %.1f -> %.1f MiB "
                        "(+%.1f), peak %.1f MiB; %lu records in the tree\n",
                        searchMs, before, memoryMiB("VmRSS:"), memoryMiB("VmRSS:") - before, memoryMiB("VmHWM:"),
                        window.keyTree.objectCount());
        } else {
            clicker.arm("Cancel", std::chrono::milliseconds(1500));
            Clicker finished;
            finished.arm("OK", std::chrono::milliseconds(1500));
            window.find(false);
            const double cancelMs =
                std::chrono::duration<double, std::milli>(finished.clickedAt - clicker.clickedAt).count();
            std::printf("Cancel pressed after %.0f ms: %s, the finished box %.1f ms after the press\n",
                        millisecondsSince(start) - cancelMs, clicker.clicked ? "clicked" : "NOT CLICKED", cancelMs);
        }
    }
    return 0;
}
