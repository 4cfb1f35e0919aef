#include "app/main_window.h"

#include "app/app.h"

namespace tolvane {

void WireMainWindow(App& app) {
  app.frmTolvaneMain.tbTitle.onChange = [&app] { app.DataModified = true; };
}

}  // namespace tolvane
