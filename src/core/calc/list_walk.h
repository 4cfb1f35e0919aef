#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "model/component_list.h"
#include "model/errors.h"

namespace tolvane {

enum class WalkStep { Next, Stop };

// Each line's text lies on the heap on its own; on a large model, asking for a line a few steps
// ahead keeps the walk from waiting on memory at every line.
inline constexpr int kPrefetchDistance = 4;

// Asks for line i of a list of `count` lines.
inline void PrefetchLine(const ComponentList& list, int i, int count) {
  if (i < count) __builtin_prefetch(list.Line(i).data());
}

// The calculation's list walk: every line read by index, in order, and the list left with the
// selection and top index that selecting each line in turn and restoring the saved position
// would leave. A walk that stops early, because the visit asked to or a failure came through it,
// leaves the line it reached selected and the failure going on to the caller. With a place, the
// walk keeps in it the line it is at until it ends normally.
template <typename Visit>
void WalkList(ComponentList& list, LinePlace* place, Visit&& visit) {
  const ListPosition position = SaveListPosition(list);
  const int count = list.ListCount();
  for (int i = 0; i < count; ++i) {
    PrefetchLine(list, i + kPrefetchDistance, count);
    if (place) *place = {&list, i};
    WalkStep step = WalkStep::Next;
    try {
      step = visit(i, std::string_view(list.Line(i)));
    } catch (const Failure&) {
      list.SetListIndex(static_cast<std::int16_t>(i));
      throw;
    }
    if (step == WalkStep::Stop) {
      if (place) *place = {};
      list.SetListIndex(static_cast<std::int16_t>(i));
      return;
    }
  }
  if (place) *place = {};
  RestoreListPosition(list, position);
}

template <typename Visit>
void WalkList(ComponentList& list, Visit&& visit) {
  WalkList(list, nullptr, std::forward<Visit>(visit));
}

}  // namespace tolvane
