#include "file/model_file_sections.h"

#include <array>
#include <optional>
#include <string>

#include "model/errors.h"
#include "model/line_formats.h"
#include "model/numbers.h"
#include "model/units.h"
#include "model/windows.h"

namespace tolvane {
namespace {

constexpr std::string_view kEndOfFile = "End of File";
// The material count a save writes: the number of the last slot.
constexpr int kLastMaterialSlot = kMaterialCount - 1;

template <typename Window, std::size_t N>
using Fields = std::array<TextBox Window::*, N>;

const Fields<FrmFus, 1> kRefFields = {&FrmFus::tbRefPos};
const Fields<FlyingSurface, 5> kGeneralFields = {&FlyingSurface::tbRef, &FlyingSurface::tbLen, &FlyingSurface::tbRootWd,
                                                 &FlyingSurface::tbTipFr, &FlyingSurface::tbTipWd};

// A line kind's entry fields, in the order of its table.
template <typename Window, std::size_t N>
constexpr Fields<Window, N> EntriesOf(const LineKind<Window, N>& kind) {
  Fields<Window, N> fields{};
  for (std::size_t i = 0; i < N; ++i) fields[i] = kind.fields[i].entry;
  return fields;
}

constexpr auto kHWFields = EntriesOf(kHardwareLine);
constexpr auto kSheetFields = EntriesOf(kSheetLine);
constexpr auto kFormerFields = EntriesOf(kFormerLine);
constexpr auto kSparFields = EntriesOf(kSparLine);
constexpr auto kRibFields = EntriesOf(kRibLine);
// The balance settings, after the end marker: the key record, then one entry record.
constexpr std::string_view kBalanceKey = "balanceTB";
constexpr std::string_view kBalanceLabel = "settings";
// The shape settings follow in a section of their own, and a file that holds it says so first with
// its version record; a reader that stops after the first section loads the model as before.
constexpr std::string_view kBalanceShapeKey = "balanceTB2";
constexpr std::string_view kVersionKey = "version";
constexpr std::string_view kShapeVersion = "2";

template <typename Window, std::size_t N>
void WriteFields(ModelFileWriter& file, const Window& window, const Fields<Window, N>& fields) {
  for (TextBox Window::*field : fields) file.Text((window.*field).Text());
}

template <typename Window, std::size_t N>
void ReadFields(ModelFileReader& file, Window& window, const Fields<Window, N>& fields) {
  for (TextBox Window::*field : fields) (window.*field).SetText(file.ReadItem());
}

// An entry record starts with a label that the reader passes over.
template <typename Window, std::size_t N>
void WriteEntryRecord(ModelFileWriter& file, std::string_view label, const Window& window,
                      const Fields<Window, N>& fields) {
  file.Text(label);
  WriteFields(file, window, fields);
  file.EndRecord();
}

template <typename Window, std::size_t N>
void ReadEntryRecord(ModelFileReader& file, Window& window, const Fields<Window, N>& fields) {
  file.ReadItem();
  ReadFields(file, window, fields);
}

// The covered flag is the check box's state as a whole number: 0, 1 or 2.
int ReadCoveredFlag(ModelFileReader& file) {
  constexpr int kHighestState = 2;
  const std::optional<double> flag = ParseStrictNumber(file.ReadItem());
  if (!flag) throw Failure(kErrTypeMismatch);
  for (int state = 0; state <= kHighestState; ++state)
    if (*flag == state) return state;
  throw Failure(kErrUnlisted);
}

// The seven list sections, in the order a save writes them.
template <typename Model>
auto ListSections(Model& model) {
  using List = std::conditional_t<std::is_const_v<Model>, const ComponentList, ComponentList>;
  return std::array<std::pair<std::string_view, List*>, 7>{{{"HWList", &model.frmDefineHW.lstHWList},
                                                            {"FusList", &model.frmFus.lstFusList},
                                                            {"FormList", &model.frmFus.lstFormList},
                                                            {"SparList", &model.frmWing.lstSparList},
                                                            {"RibList", &model.frmWing.lstRibList},
                                                            {"TailSparList", &model.frmTail.lstSparList},
                                                            {"TailRibList", &model.frmTail.lstRibList}}};
}

std::string_view SurfaceKey(const FlyingSurface& surface) { return surface.IsWing() ? "wingTB" : "tailTB"; }

void ReadUnits(AircraftModel& model, ModelFileReader& file) {
  // Anything but exactly "Imperial" means metric; the selection runs the unit switch when it
  // changes the system in force.
  if (file.ReadItem() == "Imperial")
    model.frmTolvaneMain.rdImperial.Select();
  else
    model.frmTolvaneMain.rdMetric.Select();
}

void ReadMaterials(AircraftModel& model, ModelFileReader& file) {
  FrmTolvaneMain& main = model.frmTolvaneMain;
  const int last = file.ReadCount();
  for (int slot = 0; slot <= last; ++slot) {
    std::string name = file.ReadItem();
    std::string density = file.ReadItem();
    // A hand-edited count beyond the table fails once the eight slots have been set.
    if (slot >= kMaterialCount) throw Failure(kErrUnlisted);
    main.tbDensityValue[static_cast<std::size_t>(slot)].SetText(std::move(density));
    main.rdDensity1[static_cast<std::size_t>(slot)].SetCaption(std::move(name));
  }
}

void ReadCoverings(AircraftModel& model, ModelFileReader& file) {
  model.frmTolvaneMain.tbFusCover.SetText(file.ReadItem());
  model.frmTolvaneMain.tbWingCover.SetText(file.ReadItem());
}

}  // namespace

void ClearAllLists(AircraftModel& model) {
  for (const auto& section : ListSections(model)) section.second->Clear();
}

void WriteList(const ComponentList& list, std::string_view key, ModelFileWriter& file) {
  file.TextRecord({key});
  file.WholeNumber(list.ListCount()).EndRecord();
  for (int i = 0; i < list.ListCount(); ++i) file.TextRecord({list.Line(i)});
}

void ReadList(ComponentList& list, ModelFileReader& file) {
  const int count = file.ReadCount();
  for (int i = 0; i < count; ++i) list.AddItem(file.ReadItem());
}

void WriteHWSection(const AircraftModel& model, ModelFileWriter& file) {
  file.TextRecord({"definehwTB"});
  WriteFields(file, model.frmDefineHW, kHWFields);
  file.EndRecord();
}

void ReadHWSection(AircraftModel& model, ModelFileReader& file) { ReadFields(file, model.frmDefineHW, kHWFields); }

void WriteFuselageSection(const AircraftModel& model, ModelFileWriter& file) {
  const FrmFus& fus = model.frmFus;
  file.TextRecord({"fuselageTB"});
  WriteEntryRecord(file, "ref", fus, kRefFields);
  file.Text("sheets");
  WriteFields(file, fus, kSheetFields);
  file.WholeNumber(fus.chCovered.Value()).EndRecord();
  WriteEntryRecord(file, "formers", fus, kFormerFields);
}

void ReadFuselageSection(AircraftModel& model, ModelFileReader& file) {
  FrmFus& fus = model.frmFus;
  ReadEntryRecord(file, fus, kRefFields);
  ReadEntryRecord(file, fus, kSheetFields);
  fus.chCovered.SetValue(ReadCoveredFlag(file));
  ReadEntryRecord(file, fus, kFormerFields);
}

void WriteSurfaceSection(const FlyingSurface& surface, ModelFileWriter& file) {
  file.TextRecord({SurfaceKey(surface)});
  WriteEntryRecord(file, "general", surface, kGeneralFields);
  WriteEntryRecord(file, "spars", surface, kSparFields);
  WriteEntryRecord(file, "ribs", surface, kRibFields);
}

void ReadSurfaceSection(FlyingSurface& surface, ModelFileReader& file) {
  ReadEntryRecord(file, surface, kGeneralFields);
  ReadEntryRecord(file, surface, kSparFields);
  ReadEntryRecord(file, surface, kRibFields);
}

void WriteModel(const AircraftModel& model, ModelFileWriter& file) {
  const FrmTolvaneMain& main = model.frmTolvaneMain;
  file.TextRecord({"title"});
  file.TextRecord({main.tbTitle.Text()});
  if (ImperialInForce(model)) {
    file.TextRecord({"units"});
    file.TextRecord({"Imperial"});
  } else {
    file.TextRecord({"units", "Metric"});
  }
  file.TextRecord({"Density"});
  file.WholeNumber(kLastMaterialSlot).EndRecord();
  for (std::size_t slot = 0; slot < kMaterialCount; ++slot)
    file.TextRecord({main.rdDensity1[slot].Caption(), main.tbDensityValue[slot].Text()});
  file.TextRecord({"Covering"});
  file.TextRecord({main.tbFusCover.Text(), main.tbWingCover.Text()});
  for (const auto& [key, list] : ListSections(model)) WriteList(*list, key, file);
  WriteHWSection(model, file);
  WriteFuselageSection(model, file);
  WriteSurfaceSection(model.frmWing, file);
  WriteSurfaceSection(model.frmTail, file);
  file.TextRecord({kEndOfFile});
  WriteBalanceTail(model.frmBalance, file);
}

void WriteBalanceTail(const FrmBalance& balance, ModelFileWriter& file) {
  const bool shape = !BalanceShapeSettingsAreDefault(balance);
  if (BalanceSettingsAreDefault(balance) && !shape) return;
  if (shape) file.TextRecord({kVersionKey, kShapeVersion});
  file.TextRecord({kBalanceKey});
  WriteEntryRecord(file, kBalanceLabel, balance, kBalanceSettings);
  if (!shape) return;
  file.TextRecord({kBalanceShapeKey});
  WriteEntryRecord(file, kBalanceLabel, balance, kBalanceShapeSettings);
}

namespace {

// Reads one section's entry record after its key into the settings, all or none: a section cut
// short leaves them as they are. False when the section is not there or not whole.
template <std::size_t N>
bool ReadSettingsSection(FrmBalance& balance, ModelFileReader& file, std::string_view key,
                         const std::array<TextBox FrmBalance::*, N>& settings, std::string first) {
  std::array<std::string, N> texts;
  try {
    if (first != key || file.ReadItem() != kBalanceLabel) return false;
    for (std::string& text : texts) text = file.ReadItem();
  } catch (const Failure&) {
    return false;
  }
  for (std::size_t i = 0; i < N; ++i) (balance.*settings[i]).SetText(std::move(texts[i]));
  return true;
}

// The next item, or none at the end of the file.
std::optional<std::string> NextItem(ModelFileReader& file) {
  try {
    return file.ReadItem();
  } catch (const Failure&) {
    return std::nullopt;
  }
}

}  // namespace

void ReadBalanceTail(FrmBalance& balance, ModelFileReader& file) {
  std::optional<std::string> key = NextItem(file);
  // The version record names the newest section the file holds; the sections themselves are read
  // by their keys.
  if (key == kVersionKey && NextItem(file)) key = NextItem(file);
  if (!key || !ReadSettingsSection(balance, file, kBalanceKey, kBalanceSettings, *key)) return;
  if (const std::optional<std::string> shapeKey = NextItem(file))
    ReadSettingsSection(balance, file, kBalanceShapeKey, kBalanceShapeSettings, *shapeKey);
}

std::optional<std::string> ReadSections(AircraftModel& model, ModelFileReader& file) {
  while (true) {
    std::string key = file.ReadItem();
    if (key == kEndOfFile) return std::nullopt;
    if (key == "title")
      model.frmTolvaneMain.tbTitle.SetText(file.ReadItem());
    else if (key == "units")
      ReadUnits(model, file);
    else if (key == "Density")
      ReadMaterials(model, file);
    else if (key == "Covering")
      ReadCoverings(model, file);
    else if (key == "definehwTB")
      ReadHWSection(model, file);
    else if (key == "fuselageTB")
      ReadFuselageSection(model, file);
    else if (key == "wingTB")
      ReadSurfaceSection(model.frmWing, file);
    else if (key == "tailTB")
      ReadSurfaceSection(model.frmTail, file);
    else {
      ComponentList* list = nullptr;
      for (const auto& [listKey, listOfKey] : ListSections(model))
        if (key == listKey) list = listOfKey;
      if (!list) return key;
      ReadList(*list, file);
    }
  }
}

}  // namespace tolvane
