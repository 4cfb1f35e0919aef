#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tolvane {

// `tolvane-cli asbuilt MODEL [--scale POS READING POS READING [POS READING]] [--json]`, given the
// words after "asbuilt": loads MODEL as `report` does and writes the estimate, the model as built,
// what the scales read (the readings given, else those saved with the model) and each loading
// case, after the load's transcript; with --json one JSON object alone, the transcript going to
// `err`. Returns the exit status of `report`: 0 loaded, 1 the load reported a failure, 2 a usage
// error or readings given that cannot be used, named on `err` with nothing on `out`.
int RunAsBuiltCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tolvane
