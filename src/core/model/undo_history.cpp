#include "model/undo_history.h"

#include <utility>

#include "model/component_list.h"
#include "model/controls.h"

namespace tolvane {

UndoHistory::Action::Action(UndoHistory* history, std::string_view name, const TextBox* typing) : history_(history) {
  if (history_) history_->Begin(name, typing);
}

UndoHistory::Action::~Action() {
  if (history_) history_->End();
}

void UndoHistory::Begin(std::string_view name, const TextBox* typing) {
  if (depth_++ > 0) return;
  seen_.clear();
  reopened_ = typing && typing == typingBox_ && !undo_.empty() && undo_.back().typing == typing;
  if (reopened_) {
    building_ = std::move(undo_.back());
    undo_.pop_back();
    seen_.insert(typing);
  } else {
    building_ = Step{std::string(name), {}, typing};
  }
}

void UndoHistory::End() {
  if (--depth_ > 0) return;
  Step step = std::move(*building_);
  building_.reset();
  seen_.clear();
  typingBox_ = step.typing;
  if (step.records.empty() && !reopened_) return;
  if (!reopened_) redo_.clear();
  undo_.push_back(std::move(step));
  if (undo_.size() > kMaxSteps) undo_.pop_front();
  if (onChange) onChange();
}

void UndoHistory::RecordText(TextBox& box, const std::string& oldText) {
  if (Recording() && FirstInStep(&box)) building_->records.emplace_back(TextRecord{&box, oldText});
}

void UndoHistory::RecordCheck(CheckBox& box, int oldValue) {
  if (Recording() && FirstInStep(&box)) building_->records.emplace_back(CheckRecord{&box, oldValue});
}

void UndoHistory::RecordOption(OptionButton& option, bool wasSelected) {
  if (Recording() && FirstInStep(&option)) building_->records.emplace_back(OptionRecord{&option, wasSelected});
}

void UndoHistory::AddLineRecord(ComponentList& list, LineRecord::Kind kind, std::int16_t index, std::string line) {
  if (!Recording() || ListKeptWhole(list)) return;
  building_->records.emplace_back(LineRecord{&list, kind, index, list.ListIndex(), list.TopIndex(), std::move(line)});
}

void UndoHistory::RecordInsert(ComponentList& list, std::int16_t index) {
  AddLineRecord(list, LineRecord::Kind::Inserted, index, {});
}

void UndoHistory::RecordRemove(ComponentList& list, std::int16_t index, std::string line) {
  AddLineRecord(list, LineRecord::Kind::Removed, index, std::move(line));
}

void UndoHistory::RecordReplace(ComponentList& list, std::int16_t index, std::string oldLine) {
  AddLineRecord(list, LineRecord::Kind::Replaced, index, std::move(oldLine));
}

void UndoHistory::RecordSelection(ComponentList& list) { AddLineRecord(list, LineRecord::Kind::Selection, 0, {}); }

void UndoHistory::RecordAllLines(ComponentList& list, std::vector<std::string> oldLines) {
  if (!Recording() || !FirstInStep(&list)) return;
  building_->records.emplace_back(AllLinesRecord{&list, std::move(oldLines), list.ListIndex(), list.TopIndex()});
}

bool UndoHistory::Undo() { return Revert(undo_, redo_); }

bool UndoHistory::Redo() { return Revert(redo_, undo_); }

bool UndoHistory::Revert(std::deque<Step>& from, std::deque<Step>& to) {
  if (depth_ > 0 || from.empty()) return false;
  Step step = std::move(from.back());
  from.pop_back();
  typingBox_ = nullptr;
  seen_.clear();
  building_ = Step{step.name, {}, nullptr};
  ++depth_;
  for (auto record = step.records.rbegin(); record != step.records.rend(); ++record) Restore(*record);
  --depth_;
  to.push_back(std::move(*building_));
  building_.reset();
  seen_.clear();
  if (to.size() > kMaxSteps) to.pop_front();
  if (onChange) onChange();
  return true;
}

void UndoHistory::Restore(Record& record) {
  struct {
    void operator()(TextRecord& r) const { r.box->RestoreText(std::move(r.text)); }
    void operator()(CheckRecord& r) const { r.box->SetValue(r.value); }
    void operator()(OptionRecord& r) const { r.option->RestoreSelected(r.selected); }
    void operator()(AllLinesRecord& r) const { r.list->RestoreLines(std::move(r.lines), r.selected, r.top); }
    void operator()(LineRecord& r) const {
      ComponentList& list = *r.list;
      switch (r.kind) {
        case LineRecord::Kind::Inserted: list.RemoveItem(r.index); break;
        case LineRecord::Kind::Removed: list.AddItem(std::move(r.line), r.index); break;
        case LineRecord::Kind::Replaced: list.ReplaceItem(r.index, std::move(r.line)); break;
        case LineRecord::Kind::Selection: break;
      }
      list.SetListIndex(r.selected);
      list.SetTopIndex(r.top);
    }
  } restore;
  std::visit(restore, record);
}

std::size_t UndoHistory::Bytes(const Step& step) {
  const auto text = [](const std::string& s) { return sizeof(std::string) + (s.capacity() > 15 ? s.capacity() : 0); };
  std::size_t bytes = sizeof(Step) + step.name.capacity() + step.records.capacity() * sizeof(Record);
  for (const Record& record : step.records) {
    if (const auto* r = std::get_if<TextRecord>(&record)) bytes += text(r->text) - sizeof(std::string);
    if (const auto* r = std::get_if<LineRecord>(&record)) bytes += text(r->line) - sizeof(std::string);
    if (const auto* r = std::get_if<AllLinesRecord>(&record))
      for (const std::string& line : r->lines) bytes += text(line);
  }
  return bytes;
}

std::size_t UndoHistory::MemoryUsed() const {
  std::size_t bytes = 0;
  for (const auto* steps : {&undo_, &redo_})
    for (const Step& step : *steps) bytes += Bytes(step);
  return bytes;
}

}  // namespace tolvane
