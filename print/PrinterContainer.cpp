/*
 * Builds the details view of the spooler's queues and fills it once. The constructor sets the view
 * and column looks, adds the columns, then calls fill, which sizes a buffer, reads the queue
 * records into it and makes one PrinterRecord for each. Four columns read their text straight from
 * PrinterRecord members, so a record needs its strings set before the list shows it. A spooler
 * error ends fill early and leaves the list without rows.
 */
#include "print/PrinterContainer.h"

#include "platform/corvane/container/ICnrAllocator.h"
#include "platform/corvane/container/IGUIColor.h"
#include "platform/corvane/core/IResourceLibrary.h"
#include "platform/spooler/Spooler.h"
#include "print/PrinterRecord.h"
#include "resources/ResourceIds.h"

#include <vector>

namespace {

constexpr unsigned long headingStyle =
    IContainerColumn::text | IContainerColumn::alignLeft | IContainerColumn::alignVCenter;
constexpr unsigned long dataStyle = headingStyle;
// Differs from dataStyle only in showing the cell as an icon; the column's heading still uses
// headingStyle and is text.
constexpr unsigned long iconDataStyle =
    IContainerColumn::icon | IContainerColumn::alignLeft | IContainerColumn::alignVCenter;
constexpr unsigned long separated = IContainerColumn::verticalSeparator | IContainerColumn::horizontalSeparator;
constexpr unsigned long iconColumnWidth = 24;

// Container attributes beside details view and mini icons: heading and title
// looks and target emphasis, which the Qt view draws its own way.
constexpr unsigned long keptViewAttributes = 0x2000 | 0x8000 | 0x10000 | 0x400 | 0x80000;

} // namespace

// The first two columns show what each record holds as a container object, its icon and its name.
// The other four are bound by member pointer to PrinterRecord's column strings, so this list must
// hold PrinterRecord objects only.
PrinterContainer::PrinterContainer(unsigned long id, IWindow* parent, IWindow* owner)
    : ICnrCtl(id, parent, owner, IRectangle(), ICnrCtl::group | ICnrCtl::tabStop),
      iconColumn_(IContainerColumn::isIcon, headingStyle, iconDataStyle),
      nameColumn_(IContainerColumn::isIconText, headingStyle, dataStyle),
      statusColumn_(&PrinterRecord::statusColumn, headingStyle, dataStyle),
      typeColumn_(&PrinterRecord::typeColumn, headingStyle, dataStyle),
      whereColumn_(&PrinterRecord::whereColumn, headingStyle, dataStyle),
      commentsColumn_(&PrinterRecord::commentColumn, headingStyle, dataStyle)
{
    showDetailsView();
    showDetailsViewTitles();
    showMiniIcons();
    keepAttributes(keptViewAttributes);

    iconColumn_.showSeparators(IContainerColumn::horizontalSeparator).setDisplayWidth(iconColumnWidth);
    nameColumn_.showSeparators(separated);
    statusColumn_.showSeparators(separated);
    typeColumn_.showSeparators(separated);
    whereColumn_.showSeparators(separated);
    // The last column takes no vertical separator, as no column follows it.
    commentsColumn_.showSeparators(IContainerColumn::horizontalSeparator);

    enableTabStop();
    enableGroup();
    // The list lies inside its group box: above it, or the box would hide it.
    positionOnSiblings();
    setBackgroundColor(IGUIColor(IGUIColor::windowBgnd));

    const IResourceLibrary strings;
    nameColumn_.setHeadingText(strings.loadString(StringId::printerNameHeading));
    statusColumn_.setHeadingText(strings.loadString(StringId::printerStatusHeading));
    typeColumn_.setHeadingText(strings.loadString(StringId::printerTypeHeading));
    whereColumn_.setHeadingText(strings.loadString(StringId::printerWhereHeading));
    commentsColumn_.setHeadingText(strings.loadString(StringId::printerCommentsHeading));
    for (IContainerColumn* column :
         {&iconColumn_, &nameColumn_, &statusColumn_, &typeColumn_, &whereColumn_, &commentsColumn_})
        addColumn(column);

    // Filling comes last, when the view, headings and columns are already in place for the
    // records.
    fill();
    refresh();
}

// The columns leave the control as they go; the records go with the control.
PrinterContainer::~PrinterContainer() = default;

void PrinterContainer::fill()
{
    unsigned long returned = 0, total = 0, needed = 0;
    // This call passes no buffer and only learns the size needed. Any status other than "more
    // data" or "buffer too small" means there is nothing to fetch, so the list stays empty.
    const SPLERR first = SplEnumQueue(nullptr, 6, nullptr, 0, &returned, &total, &needed, nullptr);
    if (first != SPL_ERROR_MORE_DATA && first != NERR_BufTooSmall)
        return;
    std::vector<unsigned char> buffer(needed);
    if (SplEnumQueue(nullptr, 6, buffer.data(), needed, &returned, &total, &needed, nullptr) != SPL_NO_ERROR)
        return;
    // The strings of each record are reached through pointers and are copied into IStrings by
    // PrinterRecord, so the buffer has to live only until the loop ends.
    const auto* queues = reinterpret_cast<const PRQINFO6*>(buffer.data());
    // One block holds all the records; its size must match the count from the second call, since
    // the loop places one record in it per queue.
    ICnrAllocator block(returned);
    PrinterRecord* defaultRecord = nullptr;
    for (unsigned long index = 0; index < returned; ++index) {
        auto* record = new (block) PrinterRecord(queues[index]);
        // Should several queues carry the default flag, the last one wins.
        if (queues[index].fsType & PRQ3_TYPE_APPDEFAULT)
            defaultRecord = record;
    }
    // The records enter the list together, before one is selected or scrolled to, because both
    // calls act on a record the container already holds.
    addObjects(block);
    if (defaultRecord) {
        setSelected(defaultRecord);
        makeVisible(defaultRecord);
    }
}
