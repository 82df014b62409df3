// TEMPORARY STUB until the item reader and writer land.
#include "editing/library_items.h"
namespace velmora {
bool WriteClipboard(AppState&, Ui&, const ItemSelection&) { return false; }
int ReadLibraryItem(AppState&, Ui&, const std::string&, Point) { return 0; }
Point PasteOffset(const AppState&) { return {0, 0}; }
Extent WriteObjectsExtent(AppState& s, int first) { return s.DrawingObjects.ObjectsExtent(first); }
}
