#pragma once

#include <string>

namespace tolvane {

// Names each case of a parameterised test after the `name` member of its row.
inline constexpr auto CaseName = [](const auto& testCase) { return std::string(testCase.param.name); };

}  // namespace tolvane
