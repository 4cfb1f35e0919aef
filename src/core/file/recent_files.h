#pragma once

#include <cstddef>

namespace tolvane {

struct Session;

// How many recent models File > Open Recent offers.
inline constexpr std::size_t kMaxRecentFiles = 8;

// The recent models (FrmTolvaneMain::lstRecentFiles): the host's list from the last runs at the
// start and again whenever the menu opens; every file the model is opened from or saved to comes
// first, the oldest beyond kMaxRecentFiles dropped. Clicking a line opens its model as Open does,
// asking first when the model is modified; a file that is no longer there is dropped once the
// load has said so.
void WireRecentFiles(const Session& session);

}  // namespace tolvane
