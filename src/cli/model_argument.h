#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace tolvane {

// True when MODEL can be typed into the file dialog's name box; otherwise says why on `err`.
bool UsableModelName(const std::string& model, std::ostream& err);

// Takes `word`, the one word of a command's arguments that is no option, as the model's name. A
// second such word, or an option the command does not know, is said on `err`: false then.
bool TakeModelName(const std::string& word, std::optional<std::string>& model, std::ostream& err);

// After a command's arguments: true when they named a model by a usable name; otherwise says on
// `err` that `command` needs one, or why the name cannot be used.
bool NamedUsableModel(const std::optional<std::string>& model, std::string_view command, std::ostream& err);

}  // namespace tolvane
