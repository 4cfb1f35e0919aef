#include "calc/list_memory.h"

#include <cstring>
#include <string_view>

#include "calc/calc_state.h"
#include "calc/list_walk.h"
#include "model/line_formats.h"
#include "model/units.h"
#include "model/windows.h"

namespace tolvane {
namespace {

// Whether a walk reads nothing from a line's base length on, where its contribution columns go.
template <std::size_t N>
constexpr bool ReadsBeforeColumns(const LineLayout<N>& layout) {
  for (const FieldColumn& column : layout.fields)
    if (column.readStart - 1 + column.readLength > layout.baseLength) return false;
  return true;
}
static_assert(ReadsBeforeColumns(kHardwareLayout) && ReadsBeforeColumns(kSheetLayout) &&
              ReadsBeforeColumns(kFormerLayout) && ReadsBeforeColumns(kSparLayout) && ReadsBeforeColumns(kRibLayout));

// The inputs are kept as one string of bytes: each text with its length before it, each number
// with its bits (0 and -0 differ, as they may in what follows from them), so that two snapshots
// are equal exactly when everything they hold is.
void AddText(std::string& inputs, std::string_view text) {
  const std::uint64_t length = text.size();
  char bytes[sizeof length];
  std::memcpy(bytes, &length, sizeof length);
  inputs.append(bytes, sizeof length);
  inputs.append(text);
}

void AddValue(std::string& inputs, double value) {
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  inputs.append(bytes, sizeof value);
}

// What a line's density resolves through: the material names, their density texts and the
// density factor of the units in force.
std::string MaterialInputs(const AircraftModel& model) {
  std::string inputs;
  const FrmTolvaneMain& main = model.frmTolvaneMain;
  for (std::size_t slot = 0; slot < kMaterialCount; ++slot) {
    AddText(inputs, main.rdDensity1[slot].Caption());
    AddText(inputs, main.tbDensityValue[slot].Text());
  }
  AddValue(inputs, model.DensityFactor);
  return inputs;
}

// The memory of one of the model's two surfaces; none for a surface that is not the model's.
ListMemory* SurfaceListMemory(CalcState& calc, const AircraftModel& model, const FlyingSurface& surface,
                              ListMemory SurfaceMemory::*list) {
  if (&surface == &model.frmWing) return &(calc.memory.wing.*list);
  if (&surface == &model.frmTail) return &(calc.memory.tail.*list);
  return nullptr;
}

}  // namespace

void CalcMemory::Forget() {
  for (ListMemory* list : {&hardware, &sheets, &formers, &wing.spars, &wing.ribs, &tail.spars, &tail.ribs})
    list->Forget();
}

RememberedWalk::RememberedWalk(CalcState& calc, ListMemory* memory, std::string inputs, Adds adds)
    : calc_(calc),
      memory_(calc.memory.boxesShown ? memory : nullptr),
      inputs_(std::move(inputs)),
      adds_(adds),
      boxesBefore_(calc.memory.boxesShown ? *calc.memory.boxesShown : 0) {}

RememberedWalk::~RememberedWalk() {
  if (memory_ && calc_.partLog == &memory_->log) calc_.partLog = nullptr;
}

bool RememberedWalk::HoldsLines(const ComponentList& list) const {
  return memory_->held && memory_->linesStamp == list.EditStamp();
}

void RememberedWalk::WalkAfresh() {
  memory_->Forget();
  if (adds_ == Adds::Parts) calc_.partLog = &memory_->log;
}

bool RememberedWalk::Replay(ComponentList& list, LineResults& results, double& sum) {
  if (!memory_) return false;
  if (!HoldsLines(list) || memory_->inputs != inputs_) {
    WalkAfresh();
    return false;
  }
  const PartLog& log = memory_->log;
  try {
    WalkList(list, [&](int i, std::string_view) {
      const ElementResult& line = log[static_cast<std::size_t>(i)];
      AddLine(calc_, results, i, line.weight, line.moment, sum);
      return WalkStep::Next;
    });
  } catch (...) {
    // A failure comes through as it would from the walk; the memory is kept only for clean walks.
    memory_->Forget();
    throw;
  }
  return true;
}

const PartLog* RememberedWalk::Shapes(const ComponentList& list) {
  if (!memory_) return nullptr;
  if (!HoldsLines(list)) {
    WalkAfresh();
    return nullptr;
  }
  return &memory_->log;
}

void RememberedWalk::Keep(const ComponentList& list, const LineResults& results) {
  if (!memory_ || *calc_.memory.boxesShown != boxesBefore_) return;
  ListMemory& memory = *memory_;
  const auto count = static_cast<std::size_t>(list.ListCount());
  memory.linesStamp = list.EditStamp();
  memory.inputs = std::move(inputs_);
  if (adds_ == Adds::WholeLines) {
    memory.log.Clear();
    for (std::size_t i = 0; i < count; ++i) memory.log.Append({results.weights[i], results.moments[i]});
  } else {
    // Lines at the end that added no part (a run of no ribs) still get their start.
    PartLog& log = memory.log;
    while (log.lineStarts.size() <= count) log.lineStarts.push_back(static_cast<std::uint32_t>(log.Size()));
  }
  memory.held = true;
}

RememberedWalk HardwareWalk(CalcState& calc) {
  return {calc, &calc.memory.hardware, {}, RememberedWalk::Adds::WholeLines};
}

RememberedWalk FormerWalk(CalcState& calc, const AircraftModel& model, double fusRef) {
  std::string inputs = MaterialInputs(model);
  AddValue(inputs, fusRef);
  return {calc, &calc.memory.formers, std::move(inputs), RememberedWalk::Adds::WholeLines};
}

RememberedWalk SheetWalk(CalcState& calc, const AircraftModel& model, double fusRef, double cover) {
  std::string inputs = MaterialInputs(model);
  AddValue(inputs, fusRef);
  AddValue(inputs, cover);
  return {calc, &calc.memory.sheets, std::move(inputs), RememberedWalk::Adds::WholeLines};
}

RememberedWalk SparWalk(CalcState& calc, const AircraftModel& model, const FlyingSurface& surface) {
  return {calc, SurfaceListMemory(calc, model, surface, &SurfaceMemory::spars), {}, RememberedWalk::Adds::Parts};
}

RememberedWalk RibWalk(CalcState& calc, const AircraftModel& model, const FlyingSurface& surface) {
  return {calc, SurfaceListMemory(calc, model, surface, &SurfaceMemory::ribs), {}, RememberedWalk::Adds::Parts};
}

void KeepThroughColumns(ListMemory& memory, std::uint64_t stampBefore, const ComponentList& list) {
  if (memory.held && memory.linesStamp == stampBefore) memory.linesStamp = list.EditStamp();
}

}  // namespace tolvane
