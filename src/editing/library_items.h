// TEMPORARY STUB until the item reader and writer land.
#pragma once
#include "platform/canvas.h"
#include "platform/ui.h"
#include "state/app_state.h"
#include <string>
#include <vector>
namespace velmora {
struct ItemSelection { std::vector<int> Indices; Point Ref; };
bool WriteClipboard(AppState&, Ui&, const ItemSelection&);
int ReadLibraryItem(AppState&, Ui&, const std::string& fileName, Point offset);
Point PasteOffset(const AppState&);
Extent WriteObjectsExtent(AppState&, int first);
}
