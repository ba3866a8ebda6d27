/*
 * Presents a container's record tree to Qt's views without copying it. An index carries a pointer
 * to its record, so rows, parents and texts are read from the record or its column when Qt asks.
 * The container brackets its own changes with the begin and end notifications, and the indexes
 * built in between must agree with the links it is changing. In the tree view there is one column
 * and records nest; in the details view the columns come from the container and nested records
 * have no rows.
 */
#include "platform/corvane/container/CnrModel.h"

#include "platform/corvane/container/ICnrCtl.h"
#include "platform/corvane/container/ICnrObj.h"
#include "platform/corvane/container/IContainerColumn.h"
#include "platform/corvane/core/ITextCodec.h"
#include "platform/corvane/windows/ProgramIcon.h"

namespace {

QString decoded(const IString& text)
{
    return ITextCodec::toText(text.view());
}

// Bits are tested in a fixed order, so a style with several horizontal bits takes right before
// centre, and one with none is left aligned and vertically centred.
Qt::Alignment alignmentOf(unsigned long style)
{
    Qt::Alignment alignment;
    alignment |= style & IContainerColumn::alignRight     ? Qt::AlignRight
                 : style & IContainerColumn::alignHCenter ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
    alignment |= style & IContainerColumn::alignTop      ? Qt::AlignTop
                 : style & IContainerColumn::alignBottom ? Qt::AlignBottom
                                                         : Qt::AlignVCenter;
    return alignment;
}

}

CnrModel::CnrModel(ICnrCtl* container, QObject* parent) : QAbstractItemModel(parent), container_(container) {}

QModelIndex CnrModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= columnCount())
        return QModelIndex();
    // Children hang below column 0 and exist for Qt in the tree view alone; the same test stands
    // in rowCount(), and the two must agree.
    if (parent.isValid() && (parent.column() != 0 || !container_->isTreeView()))
        return QModelIndex();
    const auto& children = container_->childrenOf(parent.isValid() ? recordOf(parent) : nullptr);
    if (static_cast<std::size_t>(row) >= children.size())
        return QModelIndex();
    return createIndex(row, column, children[static_cast<std::size_t>(row)]);
}

QModelIndex CnrModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return QModelIndex();
    ICnrObj* above = recordOf(child)->parentObject();
    // A record at the top has no parent object, and Qt expects an invalid index for that.
    return above ? createIndex(static_cast<int>(ICnrCtl::rowOf(above)), 0, above) : QModelIndex();
}

int CnrModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && (parent.column() != 0 || !container_->isTreeView()))
        return 0;
    return static_cast<int>(container_->childrenOf(parent.isValid() ? recordOf(parent) : nullptr).size());
}

bool CnrModel::hasChildren(const QModelIndex& parent) const
{
    return rowCount(parent) > 0;
}

int CnrModel::columnCount(const QModelIndex&) const
{
    return container_->isTreeView() ? 1 : static_cast<int>(container_->columns_.size());
}

// The record must belong to this container, since its row is looked up among the siblings it is
// linked to. Null gives the invalid index, which Qt reads as the root.
QModelIndex CnrModel::indexOf(ICnrObj* record, int column) const
{
    if (!record || record->container() != container_)
        return QModelIndex();
    return createIndex(static_cast<int>(ICnrCtl::rowOf(record)), column, record);
}

QIcon CnrModel::iconFor(unsigned long id) const
{
    // Icons are loaded at the first request for an id and kept, because painting asks for them
    // again and again.
    auto found = icons_.find(id);
    if (found == icons_.end())
        found = icons_.insert(id, programIcon(id));
    return *found;
}

QVariant CnrModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const ICnrObj* record = recordOf(index);
    if (container_->isTreeView()) {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return decoded(record->iconText());
        if (role == Qt::DecorationRole && record->icon())
            return iconFor(record->icon());
        return QVariant();
    }
    const IContainerColumn* column = container_->columnAt(index.column());
    if (!column)
        return QVariant();
    if (column->isIconColumn()) {
        if (role == Qt::DecorationRole && record->icon())
            return iconFor(record->icon());
        return QVariant();
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return decoded(column->textOf(*record));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignmentOf(column->dataStyle()));
    return QVariant();
}

QVariant CnrModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const IContainerColumn* column = orientation == Qt::Horizontal ? container_->columnAt(section) : nullptr;
    if (!column)
        return QVariant();
    if (role == Qt::DisplayRole)
        return decoded(column->headingText());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignmentOf(column->headingStyle()));
    return QVariant();
}

Qt::ItemFlags CnrModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const ICnrObj* record = recordOf(index);
    if (container_->isTreeView()) {
        if (!record->isReadOnly())
            flags |= Qt::ItemIsEditable;
        return flags;
    }
    flags |= Qt::ItemNeverHasChildren;
    const IContainerColumn* column = container_->columnAt(index.column());
    // In the details view both the column and the record must allow writing; ICnrCtl::editObject()
    // relies on this flag to refuse an edit.
    if (column && !column->isIconColumn() && column->isWriteable() && !record->isReadOnly())
        flags |= Qt::ItemIsEditable;
    return flags;
}

void CnrModel::beginInsert(ICnrObj* parent, int first, int last)
{
    beginInsertRows(indexOf(parent, 0), first, last);
}

void CnrModel::beginRemove(ICnrObj* parent, int row)
{
    beginRemoveRows(indexOf(parent, 0), row, row);
}

void CnrModel::endReorder()
{
    // The persistent indexes still hold the old row numbers, but their record pointers are
    // unaffected by a sort. Looking the records up again gives the new rows: an index at row 4
    // whose record was sorted to the front becomes row 0.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(indexOf(recordOf(index), index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void CnrModel::recordChanged(ICnrObj* record)
{
    const int columns = columnCount();
    // Without columns there is no valid last index to report.
    if (columns > 0)
        emit dataChanged(indexOf(record, 0), indexOf(record, columns - 1));
}
