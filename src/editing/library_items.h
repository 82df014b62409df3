// Symbol library items and the clipboard on disk: writing a selection of the drawing as an item file
// (model/item_file.h) below LIBS/, and putting an item's objects into the drawing on the current view. The
// copy tool writes the clipboard, Paste and the library chooser read items, the move tool then takes the
// group by the extent written to CFG/LIBEXTENTS.CFG.
#pragma once

#include "model/item_file.h"
#include "model/object_list.h"
#include "platform/canvas.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct AppState;
class Ui;

// Below the home folder: the folder of the items and the clipboard, the clipboard's file name, and the
// settings file the extent of an inserted group goes to.
inline constexpr std::string_view LibsFolderName = "LIBS";
inline constexpr std::string_view ClipboardFileName = "PASTE.CFG";
inline constexpr std::string_view LibraryExtentsFileName = "LIBEXTENTS.CFG";

// The four library groups.
enum : int { LibraryPlumbing = 1, LibraryElectrical = 2, LibraryFurniture = 3, LibraryMiscellaneous = 4 };

// The file extension of a group's items in a measuring system: ".PLM", ".ELM", ".FUM", ".MSM" when MetricFlag
// is 1, ".PLI", ".ELI", ".FUI", ".MSI" otherwise; empty for a group outside 1 to 4.
std::string_view LibraryExtension(int group, int metricFlag);

// home/LIBS/fileName.
std::filesystem::path LibsPath(const std::filesystem::path& home, std::string_view fileName);

// Objects chosen by a box: their indices into the drawing's list, in the order they are written, and the
// reference point (world units) their coordinates are stored relative to.
struct ItemSelection {
    std::vector<int> Indices;
    Point Ref;
};

// Writes the selection as the clipboard, LIBS/PASTE.CFG, replacing it whole or not at all. Indices outside
// the list are skipped. A failure is told to the user and gives false; the old clipboard then stays.
bool WriteClipboard(AppState& state, Ui& ui, const ItemSelection& selection);

// Writes the selection as the library item `name` of a group (1 to 4) for the drawing's measuring system,
// replacing an item of that name. The name is held to the drawing names' rule (1 to 24 letters, digits and
// blanks) after trimming. The drawing is not changed: its objects keep their element numbers (the item
// stores Highlight as 0). A refused name or a failed write is told to the user and gives false.
bool WriteLibraryItem(AppState& state, Ui& ui, int group, const std::string& name,
                      const ItemSelection& selection);

// Appends the objects of the item LIBS/fileName (the clipboard when fileName is PASTE.CFG) to the drawing on
// the current view, offset so that the item's reference point lands on offset (world units). Returns how
// many objects were added: 0, silently, for a missing file; 0 with a message for a damaged item (nothing is
// added), for a clipboard of the other measuring system, or when element numbers run out. Element numbers:
// a library item's ellipses, circles, rounded rectangles and polygons take two fresh numbers as symbols do;
// a clipboard's objects take a fresh number for each number they carried, so the copy is tied to nothing
// of the original. NextElementNo only ever advances.
int ReadLibraryItem(AppState& state, Ui& ui, const std::string& fileName, Point offset);

// Where an inserted or pasted item's reference point goes: one eighth of the visible width and one sixth of
// the visible height in from the lower-left corner of the window, in world units.
Point PasteOffset(const AppState& state);

// The extent of objects first .. end, written to CFG/LIBEXTENTS.CFG as smallest x, largest x, largest y,
// smallest y ("300000 0 0 300000" for no objects) for the move tool to read. A failed write is told to the
// user when ui is given.
Extent WriteObjectsExtent(AppState& state, int first, Ui* ui = nullptr);

} // namespace velmora
