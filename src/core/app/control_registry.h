#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "model/window_descriptions.h"

namespace tolvane {

class App;

// Every control of the program under its full name ("frmWing.tbLen", "frmTail.tblen",
// "frmTolvaneMain.tbDensityValue(3)", a window's own control under the window's name alone), as
// the windows' descriptions give them, the balance window's figures among its controls.
void ForEachControl(App& app, const std::function<void(const std::string& name, const DescribedControl&)>& visit);

// Maps the names of every control of one App to the controls.
class ControlRegistry {
public:
  explicit ControlRegistry(App& app);

  // The control of that name, or nullptr.
  const ControlRef* Find(std::string_view name) const;
  const std::map<std::string, ControlRef, std::less<>>& All() const { return controls_; }

private:
  std::map<std::string, ControlRef, std::less<>> controls_;
};

// What a control shows as a single value: a text box its text, a label, button, frame or window
// its caption, a check box 0, 1 or 2, an option 1 when selected and 0 when not. A list has no
// single value.
std::optional<std::string> ShownValue(const ControlRef& control);

}  // namespace tolvane
