#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tolvane {

// `tolvane-cli check MODEL`, given the words after "check": loads MODEL as `report` does and
// writes, after the load's transcript, a line "MARK list, line N, field: reason" for each list
// line that cannot be right. Returns 0 when the model loaded and no line is marked, 1 when a line
// is marked or the load reported a failure, 2 for a usage error or a MODEL that cannot be named.
int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tolvane
