#include "file/model_file.h"

#include "app/app.h"

namespace tolvane {

void SaveModelFile(App&, const std::string&) {}
void LoadModelFile(App&, const std::string&) {}
void ClearAllLists(App&) {}

}  // namespace tolvane
