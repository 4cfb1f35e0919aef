#include "calc/list_memory.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "calc/calc_state.h"
#include "calc/list_walk.h"
#include "model/line_formats.h"
#include "model/units.h"
#include "model/windows.h"

namespace tolvane {
namespace {

// How far into a line its walk reads: the end of its furthest field.
template <std::size_t N>
constexpr std::size_t ReadLength(const LineLayout<N>& layout) {
  std::size_t end = 0;
  for (const FieldColumn& column : layout.fields)
    end = std::max(end, static_cast<std::size_t>(column.readStart - 1 + column.readLength));
  return end;
}

// Two 64-bit words multiplied to 128 bits and folded back to 64: every bit of either reaches
// every bit of the result.
inline std::uint64_t Fold(std::uint64_t a, std::uint64_t b) {
  __extension__ using Wide = unsigned __int128;
  const Wide product = static_cast<Wide>(a) * b;
  return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

// A 64-bit hash of a line's text as far as the walk reads it, sixteen bytes to a step; the last
// step takes the last sixteen bytes, overlapping the step before, and a text shorter than a step
// is padded with zeros. Every line of a list walked afresh is hashed once more, so the hash
// takes few steps and no call.
std::uint64_t HashOfLine(const std::string& line, std::size_t readLength) {
  constexpr std::uint64_t kFirst = 0xa0761d6478bd642fULL;
  constexpr std::uint64_t kSecond = 0xe7037ed1a0b428dbULL;
  constexpr std::size_t kStep = 2 * sizeof(std::uint64_t);
  const std::size_t length = std::min(line.size(), readLength);
  const char* bytes = line.data();
  std::uint64_t hash = Fold(length ^ kFirst, kSecond);
  const auto step = [&](const char* at) {
    std::uint64_t words[2];
    std::memcpy(words, at, kStep);
    hash = Fold(words[0] ^ kFirst, words[1] ^ hash ^ kSecond);
  };
  if (length < kStep) {
    char padded[kStep] = {};
    std::copy_n(bytes, length, padded);
    step(padded);
  } else {
    for (std::size_t at = 0; at + kStep < length; at += kStep) step(bytes + at);
    step(bytes + length - kStep);
  }
  return Fold(hash ^ kFirst, length ^ kSecond);
}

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

RememberedWalk::RememberedWalk(CalcState& calc, ListMemory* memory, std::size_t readLength, std::string inputs,
                               Adds adds)
    : calc_(calc),
      memory_(calc.memory.boxesShown ? memory : nullptr),
      readLength_(readLength),
      inputs_(std::move(inputs)),
      adds_(adds),
      boxesBefore_(calc.memory.boxesShown ? *calc.memory.boxesShown : 0) {}

RememberedWalk::~RememberedWalk() {
  if (memory_ && calc_.partLog == &memory_->log) calc_.partLog = nullptr;
}

bool RememberedWalk::Holds(const ComponentList& list) const {
  const ListMemory& memory = *memory_;
  const auto count = static_cast<std::size_t>(list.ListCount());
  if (!memory.held || memory.inputs != inputs_ || memory.lineHashes.size() != count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    PrefetchLine(list, static_cast<int>(i) + kPrefetchDistance);
    if (HashOfLine(list.Line(static_cast<int>(i)), readLength_) != memory.lineHashes[i]) return false;
  }
  return true;
}

bool RememberedWalk::Replay(ComponentList& list, LineResults& results, double& sum) {
  if (!memory_) return false;
  if (!Holds(list)) {
    memory_->Forget();
    if (adds_ == Adds::Parts) calc_.partLog = &memory_->log;
    return false;
  }
  const PartLog& log = memory_->log;
  try {
    if (adds_ == Adds::WholeLines) {
      WalkList(list, [&](int i, std::string_view) {
        const ElementResult& line = log[static_cast<std::size_t>(i)];
        AddLine(calc_, results, i, line.weight, line.moment, sum);
        return WalkStep::Next;
      });
    } else {
      WalkList(list, [&](int i, std::string_view) {
        const auto line = static_cast<std::size_t>(i);
        for (std::uint32_t part = log.lineStarts[line]; part < log.lineStarts[line + 1]; ++part)
          AddPart(calc_, results, line, log[part], sum);
        return WalkStep::Next;
      });
    }
  } catch (...) {
    // A failure comes through as it would from the walk; the memory is kept only for clean walks.
    memory_->Forget();
    throw;
  }
  return true;
}

void RememberedWalk::Keep(const ComponentList& list, const LineResults& results) {
  if (!memory_ || *calc_.memory.boxesShown != boxesBefore_) return;
  ListMemory& memory = *memory_;
  const auto count = static_cast<std::size_t>(list.ListCount());
  memory.inputs = std::move(inputs_);
  memory.lineHashes.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    PrefetchLine(list, static_cast<int>(i) + kPrefetchDistance);
    memory.lineHashes[i] = HashOfLine(list.Line(static_cast<int>(i)), readLength_);
  }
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
  return {calc, &calc.memory.hardware, ReadLength(kHardwareLayout), {}, RememberedWalk::Adds::WholeLines};
}

RememberedWalk FormerWalk(CalcState& calc, const AircraftModel& model, double fusRef) {
  std::string inputs = MaterialInputs(model);
  AddValue(inputs, fusRef);
  return {calc, &calc.memory.formers, ReadLength(kFormerLayout), std::move(inputs), RememberedWalk::Adds::WholeLines};
}

RememberedWalk SheetWalk(CalcState& calc, const AircraftModel& model, double fusRef, double cover) {
  std::string inputs = MaterialInputs(model);
  AddValue(inputs, fusRef);
  AddValue(inputs, cover);
  return {calc, &calc.memory.sheets, ReadLength(kSheetLayout), std::move(inputs), RememberedWalk::Adds::WholeLines};
}

RememberedWalk SparWalk(CalcState& calc, const AircraftModel& model, const FlyingSurface& surface, double ref) {
  std::string inputs = MaterialInputs(model);
  AddValue(inputs, ref);
  return {calc, SurfaceListMemory(calc, model, surface, &SurfaceMemory::spars), ReadLength(kSparLayout),
          std::move(inputs), RememberedWalk::Adds::WholeLines};
}

RememberedWalk RibWalk(CalcState& calc, const AircraftModel& model, const FlyingSurface& surface, double ref) {
  std::string inputs = MaterialInputs(model);
  AddValue(inputs, ref);
  return {calc, SurfaceListMemory(calc, model, surface, &SurfaceMemory::ribs), ReadLength(kRibLayout),
          std::move(inputs), RememberedWalk::Adds::Parts};
}

}  // namespace tolvane
