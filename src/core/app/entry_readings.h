#pragma once

namespace tolvane {

class App;

// Tells every entry that holds a number how its text is read, so that the windows can show a
// text that is not a plain number. Names, the title and the file name hold texts and are left out.
void WireEntryReadings(App& app);

}  // namespace tolvane
