#pragma once
// The item model over a container's records. An index's internal pointer is its
// record; rows are the records' positions among their siblings. Nothing is kept
// per record beyond the record itself, so a million records cost no Qt objects.

#include <QAbstractItemModel>
#include <QHash>
#include <QIcon>

class ICnrCtl;
class ICnrObj;

class CnrModel : public QAbstractItemModel {
public:
    explicit CnrModel(ICnrCtl* container, QObject* parent);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static ICnrObj* recordOf(const QModelIndex& index) { return static_cast<ICnrObj*>(index.internalPointer()); }
    QModelIndex indexOf(ICnrObj* record, int column) const;

    // The model's notifications, for the container's changes.
    void beginInsert(ICnrObj* parent, int first, int last);
    void endInsert() { endInsertRows(); }
    void beginRemove(ICnrObj* parent, int row);
    void endRemove() { endRemoveRows(); }
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    // Sorting moves records among their siblings: the indexes Qt keeps follow them.
    void beginReorder() { emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint); }
    void endReorder();
    void recordChanged(ICnrObj* record);
    void columnsChanged() { emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1); }

private:
    QIcon iconFor(unsigned long id) const;

    ICnrCtl* container_;
    mutable QHash<unsigned long, QIcon> icons_;
};
