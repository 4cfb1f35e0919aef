#include "editors/list_editing.h"

#include "app/app.h"
#include "app/recalculate.h"
#include "model/component_list.h"

namespace tolvane {

void AddListLine(App& app, ComponentList& list, std::string line) {
  if (list.ListCount() >= ComponentList::kMaxLines) {
    app.host.Beep();
    return;
  }
  const ListPosition position = SaveListPosition(list);
  list.AddItem(std::move(line), position.index);
  RestoreListPosition(list, position);
}

void ReplaceListLine(App& app, ComponentList& list, std::string line) {
  const std::int16_t selected = list.ListIndex();
  if (selected < 0) {
    app.host.Beep();
    return;
  }
  const ListPosition position = SaveListPosition(list);
  list.ReplaceItem(selected, std::move(line));
  RestoreListPosition(list, position);
}

void DeleteListLine(App& app, ComponentList& list) {
  const std::int16_t selected = list.ListIndex();
  if (selected < 0) {
    app.host.Beep();
    return;
  }
  list.RemoveItem(selected);
  if (selected < list.ListCount())
    list.SetListIndex(selected);
  else if (selected - 1 >= 0)
    list.SetListIndex(static_cast<std::int16_t>(selected - 1));
}

void ClearList(App& app, ComponentList& list, std::string_view what) {
  const std::string question = "Do you want to remove all " + std::string(what) + " information";
  if (app.host.MessageBox("Clear List ?", question, Buttons::YesNo) != Answer::Yes) return;
  list.Clear();
  DoCalcs(app);
}

}  // namespace tolvane
