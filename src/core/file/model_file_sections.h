#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "file/model_file_reader.h"
#include "file/model_file_writer.h"

namespace tolvane {

class ComponentList;
struct FlyingSurface;
struct AircraftModel;
struct FrmBalance;

// The keyed sections of the model file: one writer and one reader each. A reader is called once
// its key has been read; every value goes into its field through the field's change handling.

void WriteList(const ComponentList& list, std::string_view key, ModelFileWriter& file);
void ReadList(ComponentList& list, ModelFileReader& file);

void WriteHWSection(const AircraftModel& model, ModelFileWriter& file);
void ReadHWSection(AircraftModel& model, ModelFileReader& file);
void WriteFuselageSection(const AircraftModel& model, ModelFileWriter& file);
void ReadFuselageSection(AircraftModel& model, ModelFileReader& file);
void WriteSurfaceSection(const FlyingSurface& surface, ModelFileWriter& file);
void ReadSurfaceSection(FlyingSurface& surface, ModelFileReader& file);

// Empties the seven component lists; the covering lines stay and nothing is recalculated.
void ClearAllLists(AircraftModel& model);

// Every section of the model, in the order a save writes them, closed by the end marker.
void WriteModel(const AircraftModel& model, ModelFileWriter& file);

// The balance settings follow the end marker, where a reader that stops at the marker never looks,
// and only when one of them differs from its start text: a model with the usual settings saves as
// it always has. Reading them, anything but a whole, well-formed tail leaves the settings as they
// are.
void WriteBalanceTail(const FrmBalance& balance, ModelFileWriter& file);
void ReadBalanceTail(FrmBalance& balance, ModelFileReader& file);

// Reads sections until the end marker (nullopt) or a key that is not known, which is returned.
std::optional<std::string> ReadSections(AircraftModel& model, ModelFileReader& file);

}  // namespace tolvane
