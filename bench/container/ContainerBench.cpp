// A hundred thousand records under one parent: adding them as one block, sorting
// them, and the first paint of the tree and of a details view. Runs on the
// offscreen platform unless QT_QPA_PLATFORM names another.

#include "platform/corvane/container/ICnrAllocator.h"
#include "platform/corvane/container/ICnrCtl.h"
#include "platform/corvane/container/ICnrDrawHandler.h"
#include "platform/corvane/container/ICnrObj.h"
#include "platform/corvane/container/IContainerColumn.h"
#include "platform/corvane/container/IGString.h"
#include "platform/corvane/container/IGraphicContext.h"
#include "tests/support/OffscreenStart.h"

#include <QPixmap>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>

namespace {

constexpr int recordCount = 100000;

// The row used in both views. Each record carries the same data text, so rows differ only by name.
struct Record : ICnrObj {
    explicit Record(const IString& name) : ICnrObj(name, 11000), data("0x0000002a (42)") {}
    IString data;
};

// Names in a shuffled order, so that the sort has real work.
const std::vector<IString>& names()
{
    // Built on the first call and shared by later ones, so every round adds the same names in the
    // same order.
    static const std::vector<IString> shuffled = [] {
        std::vector<IString> made;
        made.reserve(recordCount);
        char name[32];
        for (int i = 0; i < recordCount; ++i) {
            // The six padded digits make byte order and number order agree: "Sub key 000099" comes
            // before "Sub key 000100".
            std::snprintf(name, sizeof name, "Sub key %06d", i);
            made.emplace_back(name);
        }
        // The fixed seed gives each run of the program the same shuffle, and so the sort the same
        // work.
        std::shuffle(made.begin(), made.end(), std::mt19937(42));
        return made;
    }();
    return shuffled;
}

std::unique_ptr<ICnrCtl> shownContainer()
{
    auto container = std::make_unique<ICnrCtl>(1003, nullptr, nullptr);
    // A fixed size keeps the number of visible rows, and with it the cost of a paint, equal
    // between rounds.
    container->widget()->resize(400, 700);
    container->showMiniIcons().setTreeViewIndent(16);
    container->show();
    return container;
}

// A null parent is what the details view passes, having no record above its rows; the tree passes
// the one it expands.
void addBlock(ICnrCtl& container, ICnrObj* parent)
{
    // The block is sized for recordCount records, and names() holds exactly that many, so the loop
    // fills it with one placement new for each name.
    ICnrAllocator block(recordCount);
    for (const IString& name : names())
        new (block) Record(name);
    container.addObjectsAfter(block, nullptr, parent);
}

// Reduces the three-way comparison of the two names to -1, 0 or 1.
struct ByteOrder : ICnrCtl::CompareFn {
    int compare(ICnrObj* first, ICnrObj* second) override
    {
        const auto order = first->iconText() <=> second->iconText();
        return order < 0 ? -1 : order > 0 ? 1 : 0;
    }
};

// grab() renders at once into a pixmap, so no event loop has to run and the whole paint falls
// within the timing. DoNotOptimize keeps the unused picture from being dropped. The cast needs the
// container's widget to be a QTreeView.
void firstPaint(ICnrCtl& container)
{
    benchmark::DoNotOptimize(static_cast<QTreeView*>(container.widget())->viewport()->grab());
}

// Add, expand, sort, paint: what the user waits for when a key of 100,000
// sub-keys opens.
void treeAddSortPaint(benchmark::State& state)
{
    for (auto _ : state) {
        // Each round gets a new container with only the parent in it, built while the clock stands
        // still.
        state.PauseTiming();
        auto container = shownContainer();
        auto* parent = new Record("parent");
        container->addObject(parent);
        state.ResumeTiming();

        // Adding, expanding and sorting all come before refresh, so the paint that is timed shows
        // the sorted tree.
        container->disableUpdate();
        addBlock(*container, parent);
        container->expand(parent);
        ByteOrder order;
        container->sort(order);
        container->refresh(true);
        firstPaint(*container);

        state.PauseTiming();
        // Tearing down 100,000 records is kept out of the figure.
        container.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(treeAddSortPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

// Each step on its own.
void treeStep(benchmark::State& state)
{
    const int step = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto container = shownContainer();
        auto* parent = new Record("parent");
        container->addObject(parent);
        // Steps 1 to 3 need the records in place beforehand; step 0 measures adding them and so
        // starts with the parent alone.
        if (step > 0) {
            addBlock(*container, parent);
            container->expand(parent);
        }
        ByteOrder order;
        // Only the paint, step 3, starts from a sorted tree; both sorts start from the shuffled
        // order.
        if (step > 2)
            container->sort(order);
        state.ResumeTiming();
        switch (step) {
        case 0:
            addBlock(*container, parent);
            container->expand(parent);
            break;
        case 1: container->sort(order); break;
        case 2: container->sortByIconText(); break;
        default: firstPaint(*container); break;
        }
        state.PauseTiming();
        container.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(treeStep)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->ArgName("add0_sort1_collate2_paint3")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The value list's case: a details view of three columns, one owner-drawn.
struct DataCellPainter : ICnrDrawHandler {
    bool drawItem(ICnrDrawItemEvent& event) override
    {
        // Returning false leaves the column titles to the container; only data cells are drawn
        // here.
        if (event.isHeading())
            return false;
        // The cast holds because addBlock puts nothing but Record objects into this container. The
        // text starts 6 to the right of and 4 from the cell's corner.
        const IPoint& corner = event.itemRect().position();
        IGString(static_cast<Record*>(event.object())->data, IPoint(corner.x() + 6, corner.y() + 4))
            .drawOn(event.graphicContext());
        return true;
    }
};

void detailsAddSortPaint(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto container = shownContainer();
        IContainerColumn icon(IContainerColumn::isIcon), name(IContainerColumn::isIconText), data(&Record::data);
        // The flag is added to the column's existing style, and only this column gets it; icon and
        // name are drawn by the container.
        data.setDataStyle(data.dataStyle() | IContainerColumn::ownerDraw);
        container->addColumn(&icon).addColumn(&name).addColumn(&data);
        container->showDetailsViewTitles().showDetailsView().enableDrawItem();
        DataCellPainter painter;
        painter.handleEventsFor(container.get());
        state.ResumeTiming();

        container->disableUpdate();
        addBlock(*container, nullptr);
        container->sortByIconText();
        container->refresh(true);
        firstPaint(*container);

        state.PauseTiming();
        // The explicit reset ends the container while the painter and the columns still exist.
        // Left to the end of the scope, they would go first, being declared after it.
        container.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(detailsAddSortPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

}

int main(int argc, char** argv)
{
    // Qt needs its application object before the first widget is made, so this comes before any
    // benchmark runs.
    startOffscreenWindowSystem(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
