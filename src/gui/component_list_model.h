#pragma once

#include <QAbstractListModel>

#include "model/component_list.h"

namespace tolvane {

// Shows a component list to item views: one row per line, read by index when a view paints it.
// The core tells of every change after making it; the model keeps its own row count so that the
// views see the count change between the begin and end of an insertion or removal.
class ComponentListModel : public QAbstractListModel {
  Q_OBJECT
public:
  explicit ComponentListModel(ComponentList& list, QObject* parent = nullptr);

  // True while the model passes a change of the core on to the views: whatever a view does to its
  // selection or scrolling then is not the user's doing.
  bool Following() const { return following_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
  // The core moved the selection or the top index; the views follow.
  void selectionMoved(int index);
  void topMoved(int top);

private:
  void Follow(const ListChange& change);

  ComponentList& list_;
  int rows_;
  bool following_ = false;
};

}  // namespace tolvane
