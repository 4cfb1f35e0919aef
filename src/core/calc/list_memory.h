#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/element.h"
#include "model/host.h"

namespace tolvane {

class ComponentList;
struct AircraftModel;
struct CalcState;
struct FlyingSurface;
struct LineResults;

// The parts a walk added to the totals, in order, and where each line's parts begin: a rib run
// adds two parts for every rib, and the totals must take them one by one again to come out the same.
// The parts lie in blocks of fixed size that a clear keeps for the next walk: a log that grows
// is never copied, and a list walked again reuses its blocks.
class PartLog {
public:
  // lineStarts[i] is the index of line i's first part; one more entry closes the last line.
  std::vector<std::uint32_t> lineStarts;

  std::size_t Size() const { return size_; }
  const ElementResult& operator[](std::size_t i) const { return blocks_[i / kBlockParts][i % kBlockParts]; }
  ElementResult& operator[](std::size_t i) { return blocks_[i / kBlockParts][i % kBlockParts]; }

  // Calls visit(part) for the parts of line `line` in order, a block at a time.
  template <typename Visit>
  void VisitPartsOf(std::size_t line, Visit&& visit) const {
    std::size_t part = lineStarts[line];
    const std::size_t end = lineStarts[line + 1];
    while (part < end) {
      const std::size_t block = part / kBlockParts;
      const std::size_t blockEnd = std::min(end, (block + 1) * kBlockParts);
      const ElementResult* const first = blocks_[block].data() + part % kBlockParts;
      for (const ElementResult* p = first; p != first + (blockEnd - part); ++p) visit(*p);
      part = blockEnd;
    }
  }
  // Starts the parts of line `line`; lines before it without parts of their own get their start.
  void StartLine(std::size_t line) {
    while (lineStarts.size() <= line) lineStarts.push_back(static_cast<std::uint32_t>(size_));
  }
  // Appends a part, of the line started last or, in a log of one part per line that keeps no
  // starts, of the next line.
  void Append(const ElementResult& part) {
    if (free_ == blockEnd_) EnterBlock();
    *free_++ = part;
    ++size_;
  }
  void Clear() {
    size_ = 0;
    lineStarts.clear();
    free_ = blockEnd_ = nullptr;
  }

  // Where the log stands, to go back to when a line is worked out once more.
  struct Mark {
    std::size_t parts;
    std::size_t lineStarts;
  };
  Mark Position() const { return {size_, lineStarts.size()}; }
  void Rewind(Mark mark) {
    size_ = mark.parts;
    lineStarts.resize(mark.lineStarts);
    free_ = blockEnd_ = nullptr;
    if (size_ % kBlockParts != 0) EnterBlock();
  }

private:
  static constexpr std::size_t kBlockParts = 4096;
  // Points the free space at the block where part size_ goes, adding that block when the log
  // has not had it before.
  void EnterBlock() {
    const std::size_t block = size_ / kBlockParts;
    if (block == blocks_.size()) blocks_.emplace_back(kBlockParts);
    ElementResult* const start = blocks_[block].data();
    free_ = start + size_ % kBlockParts;
    blockEnd_ = start + kBlockParts;
  }

  std::vector<std::vector<ElementResult>> blocks_;
  std::size_t size_ = 0;
  // The free part of the block being filled; both null when the next part starts a block.
  ElementResult* free_ = nullptr;
  ElementResult* blockEnd_ = nullptr;
};

// What the last walk of one list left, kept when that walk showed no box and did not fail: the
// list's edit stamp as the walk found it, everything else the walk read (the inputs) as they were,
// and the parts it added to the totals. A run that finds the list with that stamp, so with the
// very lines it walked, and the same inputs adds those parts again instead of walking the lines:
// every result and every sum comes out bit for bit the same. A spar or rib list keeps its parts'
// shapes instead, which follow from the lines alone, and weighs them at whatever inputs the run
// finds.
struct ListMemory {
  bool held = false;
  std::uint64_t linesStamp = 0;
  std::string inputs;
  PartLog log;

  void Forget() {
    held = false;
    inputs.clear();
    log.Clear();
  }
};

struct SurfaceMemory {
  ListMemory spars;
  ListMemory ribs;
};

// The memory of every walked list. Runs use it only while the whole recalculation watches its
// boxes (RememberingRun); a walk called on its own always walks.
struct CalcMemory {
  ListMemory hardware;
  ListMemory sheets;
  ListMemory formers;
  SurfaceMemory wing;
  SurfaceMemory tail;
  // The boxes the run going on has shown so far; null outside such a run.
  const int* boxesShown = nullptr;
  // Drops everything remembered, so that the next run walks every list.
  void Forget();
};

// Passes everything on to the host it stands for and counts the boxes shown through it.
class BoxCountingHost final : public Host {
public:
  explicit BoxCountingHost(Host& host) : host_(host) {}

  const int& ShownCounter() const { return shown_; }

  Answer MessageBox(const std::string& title, const std::string& text, Buttons buttons) override {
    ++shown_;
    return host_.MessageBox(title, text, buttons);
  }
  void Beep() override { host_.Beep(); }
  void SetBusy(bool busy) override { host_.SetBusy(busy); }
  void ExitProgram() override { host_.ExitProgram(); }
  void BoxConcernsLine(const ComponentList& list, int line) override { host_.BoxConcernsLine(list, line); }
  void BeginReports() override { host_.BeginReports(); }
  void EndReports() override { host_.EndReports(); }
  std::string SystemFileName(const std::string& name) override { return host_.SystemFileName(name); }
  std::string TextOfFileName(const std::string& systemName) override { return host_.TextOfFileName(systemName); }

private:
  Host& host_;
  int shown_ = 0;
};

// For as long as it lives, the walks of the recalculation may replay and remember: every box
// goes through `counted`, so that a walk can tell whether it showed one. A run started while a
// box of another is open hands the count back to that one when it ends.
class RememberingRun {
public:
  RememberingRun(CalcMemory& memory, const BoxCountingHost& counted) : memory_(memory), outer_(memory.boxesShown) {
    memory_.boxesShown = &counted.ShownCounter();
  }
  ~RememberingRun() { memory_.boxesShown = outer_; }
  RememberingRun(const RememberingRun&) = delete;
  RememberingRun& operator=(const RememberingRun&) = delete;

private:
  CalcMemory& memory_;
  const int* outer_;
};

// One list's walk with its memory: Replay adds what the remembered walk left when the list and
// its inputs are still those it walked; otherwise the caller walks the list and calls Keep after
// a walk that ended normally. A list whose parts have shapes (the spars and the ribs) has them
// logged while it is walked, and the caller weighs the shapes again (Shapes) instead of walking
// while the lines are those it walked.
class RememberedWalk {
public:
  enum class Adds { WholeLines, Parts };

  // memory null, or a run that does not watch its boxes: nothing is replayed or remembered.
  RememberedWalk(CalcState& calc, ListMemory* memory, std::string inputs, Adds adds);
  ~RememberedWalk();
  RememberedWalk(const RememberedWalk&) = delete;
  RememberedWalk& operator=(const RememberedWalk&) = delete;

  // A walk of whole lines: adds the remembered lines to the results, the totals and the sum, line
  // by line as the walk did, and returns true; false, with the memory dropped, when the list or
  // its inputs differ from the remembered walk's. A failure comes through as the walk's would.
  bool Replay(ComponentList& list, LineResults& results, double& sum);
  // A walk of parts: the shapes its remembered walk logged, when the list holds the very lines
  // it walked, whatever the inputs; null, with the memory dropped and the log started, otherwise.
  const PartLog* Shapes(const ComponentList& list);
  // Drops the memory and starts the log, for a walk after all.
  void WalkAfresh();
  // Remembers the walk just ended when it showed no box.
  void Keep(const ComponentList& list, const LineResults& results);

private:
  bool HoldsLines(const ComponentList& list) const;

  CalcState& calc_;
  ListMemory* memory_;
  std::string inputs_;
  Adds adds_;
  int boxesBefore_ = 0;
};

// The walk of each list with its memory, each given what the walk reads besides the lines.
// The hardware: nothing.
RememberedWalk HardwareWalk(CalcState& calc);
// The formers: the materials (names, density texts, the density factor) and the fuselage
// reference position.
RememberedWalk FormerWalk(CalcState& calc, const AircraftModel& model, double fusRef);
// The sheets: as the formers, and the fuselage covering's weight per square length unit.
RememberedWalk SheetWalk(CalcState& calc, const AircraftModel& model, double fusRef, double cover);
// A surface's spars and ribs: nothing besides the lines, whose shapes are weighed at the run's
// inputs (a spar line has one part, a rib run two a rib).
RememberedWalk SparWalk(CalcState& calc, const AircraftModel& model, const FlyingSurface& surface);
RememberedWalk RibWalk(CalcState& calc, const AircraftModel& model, const FlyingSurface& surface);

// The contribution columns lie behind every column a walk reads. After they were rewritten, and
// nothing but them since `stampBefore`, the memory of the list's walk holds for the lines as they
// are now.
void KeepThroughColumns(ListMemory& memory, std::uint64_t stampBefore, const ComponentList& list);

}  // namespace tolvane
