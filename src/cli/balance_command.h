#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// `tolvane-cli balance MODEL [--eta E] [--sm PCT] [--band MIN MAX] [--ballast-at POS] [--as-built] [--json]`,
// given the words after "balance": loads MODEL as `report` does, puts the options into the
// balance settings (--as-built: the balance follows the model as built) and writes the figures, one a line with its
// unit, after the load's transcript; with --json one JSON object alone, the load's transcript going to `err`. Every
// text of the model is written escaped as in the transcript. Returns the exit status of `report`: 0 loaded, 1 the load
// reported a failure, 2 a usage error or a balance setting (given or saved in the model) that cannot be used, named on
// `err` with nothing on `out`.
int RunBalanceCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The shortest text that reads back as the same double; a negative zero is written as 0.
std::string JsonNumber(double value);

// A text as a JSON string, in its quotes: the quote, the backslash, every control byte and DEL
// escaped.
std::string JsonString(std::string_view text);

}  // namespace tolvane
