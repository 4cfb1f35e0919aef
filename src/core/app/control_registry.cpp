#include "app/control_registry.h"

#include "app/app.h"
#include "app/balance_window.h"

namespace tolvane {

void ForEachControl(App& app, const std::function<void(const std::string& name, const DescribedControl&)>& visit) {
  ForEachWindow(app.model, [&visit](auto& window) {
    const auto& description = DescriptionOf(window);
    const std::string prefix = std::string(description.name) + ".";
    visit(description.name, {description.name, &window.frm, ControlKind::Window, false});
    description.Walk(window, [&](const DescribedControl& control) { visit(prefix + control.name, control); });
  });
  FrmBalance& balance = app.model.frmBalance;
  const std::string prefix = std::string(DescriptionOf(balance).name) + ".";
  const std::span<const BalanceRow> rows = BalanceRows();
  for (std::size_t i = 0; i < rows.size(); ++i)
    visit(prefix + rows[i].label, {rows[i].label, &balance.lbFigures[i], ControlKind::Label, false});
}

ControlRegistry::ControlRegistry(App& app) {
  ForEachControl(app, [this](const std::string& name, const DescribedControl& described) {
    controls_.emplace(name, described.control);
  });
}

const ControlRef* ControlRegistry::Find(std::string_view name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : &found->second;
}

std::optional<std::string> ShownValue(const ControlRef& control) {
  struct {
    std::optional<std::string> operator()(const TextBox* box) const { return box->Text(); }
    std::optional<std::string> operator()(const Label* label) const { return label->Caption(); }
    std::optional<std::string> operator()(const Window* window) const { return window->Caption(); }
    std::optional<std::string> operator()(const CheckBox* check) const { return std::to_string(check->Value()); }
    std::optional<std::string> operator()(const OptionButton* option) const { return option->Selected() ? "1" : "0"; }
    std::optional<std::string> operator()(const ComponentList*) const { return std::nullopt; }
  } shown;
  return std::visit(shown, control);
}

}  // namespace tolvane
