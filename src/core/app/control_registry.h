#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "model/component_list.h"
#include "model/controls.h"

namespace tolvane {

class App;

// One control of a window, whatever its kind. Buttons, menu items and frames are labels.
using ControlRef = std::variant<TextBox*, Label*, OptionButton*, CheckBox*, ComponentList*, Window*>;

// Maps the names the windows give their controls ("frmWing.tbLen", "frmTail.tblen",
// "frmTolvaneMain.tbDensityValue(3)", a window's name alone) to the controls of one App.
class ControlRegistry {
public:
  explicit ControlRegistry(App& app);

  // The control of that name, or nullptr.
  const ControlRef* Find(std::string_view name) const;
  const std::map<std::string, ControlRef, std::less<>>& All() const { return controls_; }

private:
  void Add(std::string name, ControlRef control);

  std::map<std::string, ControlRef, std::less<>> controls_;
};

// The name of one control of an array: "tbDensityValue(3)".
std::string Indexed(std::string_view name, std::size_t index);

// What a control shows as a single value: a text box its text, a label, button, frame or window
// its caption, a check box 0, 1 or 2, an option 1 when selected and 0 when not. A list has no
// single value.
std::optional<std::string> ShownValue(const ControlRef& control);

}  // namespace tolvane
