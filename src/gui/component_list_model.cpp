#include "gui/component_list_model.h"

#include <QScopedValueRollback>

#include "gui/bindings.h"

namespace tolvane {

ComponentListModel::ComponentListModel(ComponentList& list, QObject* parent)
    : QAbstractListModel(parent), list_(list), rows_(list.ListCount()) {
  SubscribeWhileAlive(this, list_, [this](const ListChange& change) { Follow(change); });
}

int ComponentListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant ComponentListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_) return {};
  return ToQt(list_.Line(index.row()));
}

void ComponentListModel::Follow(const ListChange& change) {
  const QScopedValueRollback following(following_, true);
  switch (change.kind) {
    case ListChange::Kind::Inserted:
      beginInsertRows({}, change.first, change.last);
      rows_ += change.last - change.first + 1;
      endInsertRows();
      break;
    case ListChange::Kind::Removed:
      beginRemoveRows({}, change.first, change.last);
      rows_ -= change.last - change.first + 1;
      endRemoveRows();
      break;
    case ListChange::Kind::Rewritten:
      emit dataChanged(index(change.first), index(change.last), {Qt::DisplayRole});
      break;
    case ListChange::Kind::Reset:
      beginResetModel();
      rows_ = list_.ListCount();
      endResetModel();
      break;
    case ListChange::Kind::Selection: emit selectionMoved(change.first); break;
    case ListChange::Kind::Top: emit topMoved(change.first); break;
  }
}

}  // namespace tolvane
