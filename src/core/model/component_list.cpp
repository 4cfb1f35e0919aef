#include "model/component_list.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <utility>

#include "model/errors.h"
#include "model/undo_history.h"

namespace tolvane {

// Atomic, so that stamps stay unique whichever thread makes or changes a list.
std::uint64_t ComponentList::NewEditStamp() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void ComponentList::Restamp() { stamp_ = NewEditStamp(); }

void ComponentList::SetListIndex(std::int16_t index) {
  if (index < -1 || index >= ListCount()) throw Failure(kErrSubscript);
  if (index == index_) return;
  if (Recording()) history_->RecordSelection(*this);
  index_ = index;
  Notify({ListChange::Kind::Selection, index, index});
}

void ComponentList::ClickLine(std::int16_t index) {
  SetListIndex(index);
  if (onClick) onClick();
}

void ComponentList::SetTopIndex(std::int16_t top) {
  if (top < 0 || (top >= ListCount() && top != 0)) throw Failure(kErrSubscript);
  if (top == top_) return;
  if (Recording()) history_->RecordSelection(*this);
  top_ = top;
  Notify({ListChange::Kind::Top, top, top});
}

std::string ComponentList::Text() const {
  return index_ < 0 ? std::string() : lines_[static_cast<std::size_t>(index_)];
}

void ComponentList::AddItem(std::string line) { AddItem(std::move(line), ListCount()); }

void ComponentList::AddItem(std::string line, std::int16_t index) {
  if (lines_.size() >= kMaxLines) throw Failure(kErrOverflow);
  if (index < 0 || index > ListCount()) throw Failure(kErrSubscript);
  if (Recording()) history_->RecordInsert(*this, index);
  lines_.insert(lines_.begin() + index, std::move(line));
  if (!weighed_.empty()) weighed_.insert(weighed_.begin() + index, std::string());
  if (!keptWords_.empty()) {
    keptWords_.insert(keptWords_.begin() + index, 0);
    keptNumbers_.insert(keptNumbers_.begin() + static_cast<std::ptrdiff_t>(index * keptWidth_), keptWidth_, 0.0);
  }
  Restamp();
  Notify({ListChange::Kind::Inserted, index, index});
  if (index_ >= index) {
    ++index_;
    Notify({ListChange::Kind::Selection, index_, index_});
  }
}

void ComponentList::AppendItems(std::vector<std::string> lines) {
  if (Recording()) {
    for (std::string& line : lines) AddItem(std::move(line));
    return;
  }
  const bool fits = lines.size() <= kMaxLines - lines_.size();
  if (!fits) lines.resize(kMaxLines - lines_.size());
  if (!lines.empty()) {
    const int first = ListCount();
    if (lines_.empty())
      lines_ = std::move(lines);
    else
      lines_.insert(lines_.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    if (!weighed_.empty()) weighed_.resize(lines_.size());
    if (!keptWords_.empty()) {
      keptWords_.resize(lines_.size(), 0);
      keptNumbers_.resize(lines_.size() * keptWidth_, 0.0);
    }
    Restamp();
    Notify({ListChange::Kind::Inserted, first, ListCount() - 1});
  }
  if (!fits) throw Failure(kErrOverflow);
}

void ComponentList::RemoveItem(std::int16_t index) {
  if (index < 0 || index >= ListCount()) throw Failure(kErrSubscript);
  // The weighing goes first, so that an undo puts the line back before its weighing.
  if (!Weighed(index).empty()) SetWeighed(index, {});
  if (Recording()) history_->RecordRemove(*this, index, lines_[static_cast<std::size_t>(index)]);
  lines_.erase(lines_.begin() + index);
  if (!weighed_.empty()) weighed_.erase(weighed_.begin() + index);
  if (!keptWords_.empty()) {
    keptWords_.erase(keptWords_.begin() + index);
    const auto start = keptNumbers_.begin() + static_cast<std::ptrdiff_t>(index * keptWidth_);
    keptNumbers_.erase(start, start + static_cast<std::ptrdiff_t>(keptWidth_));
  }
  Restamp();
  Notify({ListChange::Kind::Removed, index, index});
  if (index_ >= index) {
    index_ = index_ == index ? -1 : static_cast<std::int16_t>(index_ - 1);
    Notify({ListChange::Kind::Selection, index_, index_});
  }
  KeepTopInRange();
}

void ComponentList::Clear() {
  RestoreWeighed({});
  if (Recording())
    history_->RecordAllLines(*this, std::exchange(lines_, {}));
  else
    lines_.clear();
  DropAllKept();
  Restamp();
  index_ = -1;
  top_ = 0;
  Notify({ListChange::Kind::Reset, 0, 0});
}

void ComponentList::ReplaceItem(std::int16_t index, std::string line) {
  if (index < 0 || index >= ListCount()) throw Failure(kErrSubscript);
  std::string old = std::exchange(lines_[static_cast<std::size_t>(index)], std::move(line));
  DropKept(index);
  Restamp();
  if (Recording()) history_->RecordReplace(*this, index, std::move(old));
  Notify({ListChange::Kind::Rewritten, index, index});
}

std::vector<std::string> ComponentList::TakeLines() {
  if (Recording()) history_->RecordAllLines(*this, lines_);
  std::vector<std::string> lines = std::exchange(lines_, {});
  weighed_.clear();
  DropAllKept();
  index_ = -1;
  top_ = 0;
  Notify({ListChange::Kind::Reset, 0, 0});
  return lines;
}

void ComponentList::RestoreLines(std::vector<std::string> lines, std::int16_t index, std::int16_t top) {
  RestoreWeighed({});
  if (Recording()) history_->RecordAllLines(*this, std::move(lines_));
  lines_ = std::move(lines);
  DropAllKept();
  Restamp();
  index_ = index;
  top_ = top;
  Notify({ListChange::Kind::Reset, 0, 0});
  Notify({ListChange::Kind::Selection, index_, index_});
  Notify({ListChange::Kind::Top, top_, top_});
}

const std::string& ComponentList::Weighed(int i) const {
  static const std::string kNotWeighed;
  return weighed_.empty() ? kNotWeighed : weighed_[static_cast<std::size_t>(i)];
}

void ComponentList::SetWeighed(std::int16_t index, std::string text) {
  if (index < 0 || index >= ListCount()) throw Failure(kErrSubscript);
  if (text == Weighed(index)) return;
  if (Recording()) history_->RecordWeighed(*this, index, Weighed(index));
  if (weighed_.empty()) weighed_.resize(lines_.size());
  weighed_[static_cast<std::size_t>(index)] = std::move(text);
  Notify({ListChange::Kind::Rewritten, index, index});
}

bool ComponentList::AnyWeighed() const {
  return std::ranges::any_of(weighed_, [](const std::string& text) { return !text.empty(); });
}

void ComponentList::RestoreWeighed(std::vector<std::string> weighed) {
  if (weighed.empty() && weighed_.empty()) return;
  if (!weighed.empty()) weighed.resize(lines_.size());
  if (Recording()) history_->RecordAllWeighed(*this, weighed_);
  weighed_ = std::move(weighed);
  if (!lines_.empty()) Notify({ListChange::Kind::Rewritten, 0, ListCount() - 1});
}

void ComponentList::KeepNumbers(int i, std::size_t width, std::uint32_t word, const double* numbers) {
  const auto count = static_cast<std::size_t>(ListCount());
  if (width != keptWidth_ || keptWords_.size() != count) {
    if (width != keptWidth_) keptWords_.clear();
    keptWidth_ = width;
    keptWords_.resize(count, 0);
    keptNumbers_.resize(count * width, 0.0);
  }
  const auto at = static_cast<std::size_t>(i);
  keptWords_[at] = word | kKept;
  std::copy(numbers, numbers + width, keptNumbers_.begin() + static_cast<std::ptrdiff_t>(at * width));
}

void ComponentList::DropKept(int i) {
  const auto at = static_cast<std::size_t>(i);
  if (at < keptWords_.size()) keptWords_[at] = 0;
}

// The memory goes back with the lines: a list emptied or given other lines keeps nothing.
void ComponentList::DropAllKept() {
  std::vector<std::uint32_t>().swap(keptWords_);
  std::vector<double>().swap(keptNumbers_);
}

bool ComponentList::Recording() const { return history_ && history_->Recording(); }

void ComponentList::RecordRewrite(int first, int last) {
  if (!Recording()) return;
  for (int i = first; i <= last; ++i)
    history_->RecordReplace(*this, static_cast<std::int16_t>(i), lines_[static_cast<std::size_t>(i)]);
}

void ComponentList::KeepTopInRange() {
  const std::int16_t highest = lines_.empty() ? 0 : static_cast<std::int16_t>(ListCount() - 1);
  if (top_ > highest) {
    top_ = highest;
    Notify({ListChange::Kind::Top, top_, top_});
  }
}

ListPosition SaveListPosition(const ComponentList& list) {
  return {list.ListIndex() < 0 ? std::int16_t{0} : list.ListIndex(),
          list.TopIndex() < 0 ? std::int16_t{0} : list.TopIndex()};
}

void RestoreListPosition(ComponentList& list, ListPosition position) {
  if (position.index >= 0 && position.index < list.ListCount()) list.SetListIndex(position.index);
  if (position.top >= 0 && position.top < list.ListCount()) list.SetTopIndex(position.top);
}

}  // namespace tolvane
