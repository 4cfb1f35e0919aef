#include "cli/model_argument.h"

namespace tolvane {

bool UsableModelName(const std::string& model, std::ostream& err) {
  // The file dialog's name box holds one line of text; an empty name or one with a line break
  // cannot be typed there.
  if (model.empty() || model.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) {
    err << "tolvane-cli: the MODEL name cannot be used as a file name\n";
    return false;
  }
  return true;
}

bool TakeModelName(const std::string& word, std::optional<std::string>& model, std::ostream& err) {
  if (model || word.starts_with("--")) {
    err << "tolvane-cli: unexpected argument '" << word << "'\n";
    return false;
  }
  model = word;
  return true;
}

bool NamedUsableModel(const std::optional<std::string>& model, std::string_view command, std::ostream& err) {
  if (!model) {
    err << "tolvane-cli: " << command << " needs a MODEL\n";
    return false;
  }
  return UsableModelName(*model, err);
}

}  // namespace tolvane
