// The binary editor on large values: opening it, from its construction to the
// painted dialog, and one digit typed at the start, which moves every following
// byte and so changes every line, from the key press to the repainted control.
// Runs on the offscreen platform unless QT_QPA_PLATFORM names another.

#include "dialogs/BinaryValueDialog.h"
#include "dialogs/HexEditControl.h"
#include "platform/corvane/windows/IFrameWindow.h"
#include "tests/support/OffscreenStart.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::string bytesOf(std::size_t count)
{
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 251);
    return bytes;
}

// What editObject does before the modal loop takes over, and the first paint.
void openEditor(benchmark::State& state)
{
    IFrameWindow owner(1000);
    owner.widget()->resize(800, 600);
    owner.show();
    IString bytes(bytesOf(std::size_t(state.range(0))));
    for (auto _ : state) {
        BinaryValueDialog dialog(&owner, 1011, "value", &bytes);
        dialog.hexControl().renderFrom(0, false);
        dialog.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dialog.widget()->grab());
    }
}
BENCHMARK(openEditor)->Arg(64 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond)->Iterations(5);

// Type a digit on the first high digit (inserting a byte), repaint, and take the
// byte out again untimed, so that each round starts from the same bytes.
void typeDigitAtStart(benchmark::State& state)
{
    IFrameWindow frame(1011);
    HexEditControl control(103, &frame, 8);
    frame.widget()->resize(500, 400);
    control.widget()->setGeometry(0, 0, 420, 380);
    frame.show();
    control.setData(bytesOf(std::size_t(state.range(0))));
    control.renderFrom(0, false);
    control.widget()->repaint();
    for (auto _ : state) {
        control.moveCursorTo(0, 6);
        QTest::keyClick(control.widget(), '5');
        control.widget()->repaint();
        state.PauseTiming();
        control.moveCursorTo(0, 6);
        QTest::keyClick(control.widget(), Qt::Key_Delete);
        state.ResumeTiming();
    }
    state.counters["lines"] = double(control.numberOfLines());
}
BENCHMARK(typeDigitAtStart)->Arg(64 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    startOffscreenWindowSystem(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
