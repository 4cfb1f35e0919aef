#pragma once

namespace tolvane {

struct Session;

// The buttons of the four editors: Add, Replace, Copy, Delete, Clear All and Hide Form.
void WireEditorCommands(const Session& session);

}  // namespace tolvane
