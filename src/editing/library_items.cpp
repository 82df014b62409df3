#include "editing/library_items.h"

#include "model/drawing_names.h"
#include "model/file_io.h"
#include "model/units.h"
#include "platform/ui.h"
#include "state/app_state.h"
#include "state/setting_write_report.h"
#include "state/settings_files.h"
#include "tools/polygon_tool.h"

#include <cstdint>
#include <limits>
#include <system_error>
#include <unordered_map>

namespace velmora {

namespace {

// The sentinel extent of no objects, as the move tool reads it.
constexpr long NoExtentMin = 300000;
constexpr long NoExtentMax = 0;

bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// Writes an item file atomically, making LIBS/ when it is missing.
bool WriteItemFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return WriteFileAtomic(path, text, error);
}

bool FormatAndWrite(AppState& s, const ItemSelection& selection, ItemFlavour flavour,
                    const std::filesystem::path& path, std::string& error) {
    std::string text;
    return FormatItem(s.DrawingObjects, selection.Indices, selection.Ref, flavour, s.Header(), text, error) &&
           WriteItemFile(path, text, error);
}

// Fresh element numbers for objects put down on the current view: the view's element base (as symbols and
// polygons take it on the floors; the running number alone elsewhere) plus the next running number.
class ElementNumbers {
public:
    explicit ElementNumbers(const AppState& s)
        : Base(PolygonElementBase(s.CurrentView)), Next(s.NextElementNo) {}

    // Whether count more numbers stay within 32 bits.
    bool HasRoomFor(std::int64_t count) const {
        return Next + count + Base <= std::numeric_limits<std::int32_t>::max();
    }
    std::int32_t Draw() { return static_cast<std::int32_t>(Base + ++Next); }
    std::int32_t NextElementNo() const { return static_cast<std::int32_t>(Next); }

private:
    std::int64_t Base;
    std::int64_t Next;
};

// A library item: its ellipses, circles and rounded rectangles take e1, its polygons e1 or (Aux 1) e2.
void NumberLibraryItem(TFlist& objects, ElementNumbers& numbers) {
    const std::int32_t e1 = numbers.Draw(), e2 = numbers.Draw();
    for (int i = 0; i < objects.ObjectCount(); ++i) {
        TObj& o = *objects.At(i);
        if (o.Class() == ObjClass::Poly)
            o.Highlight = o.Aux == 1 ? e2 : e1;
        else if (o.Class() == ObjClass::Ellipse || o.Class() == ObjClass::Circle ||
                 o.Class() == ObjClass::Rndrect)
            o.Highlight = e1;
    }
}

// The distinct nonzero element numbers a clipboard's objects carry.
std::size_t DistinctNumbers(const TFlist& objects) {
    std::unordered_map<std::int32_t, std::int32_t> seen;
    for (const auto& o : objects)
        for (const std::int32_t v : {o->Highlight, o->Aux})
            if (v != 0) seen.emplace(v, 0);
    return seen.size();
}

// A clipboard: each number its objects carry becomes one fresh number, the same wherever it occurs in the
// paste (walls, their rooms and their openings stay tied to one another), 0 staying 0.
void NumberClipboardItem(TFlist& objects, ElementNumbers& numbers) {
    std::unordered_map<std::int32_t, std::int32_t> fresh;
    const auto renumber = [&](std::int32_t& v) {
        if (v == 0) return;
        auto [it, added] = fresh.emplace(v, 0);
        if (added) it->second = numbers.Draw();
        v = it->second;
    };
    for (int i = 0; i < objects.ObjectCount(); ++i)
        renumber(objects.At(i)->Highlight), renumber(objects.At(i)->Aux);
}

const char* SystemName(int metricFlag) {
    return metricFlag == 1 ? "metric" : "imperial";
}

} // namespace

std::string_view LibraryExtension(int group, int metricFlag) {
    static constexpr std::string_view metric[] = {".PLM", ".ELM", ".FUM", ".MSM"};
    static constexpr std::string_view imperial[] = {".PLI", ".ELI", ".FUI", ".MSI"};
    if (group < LibraryPlumbing || group > LibraryMiscellaneous) return {};
    return (metricFlag == 1 ? metric : imperial)[group - 1];
}

std::filesystem::path LibsPath(const std::filesystem::path& home, std::string_view fileName) {
    return home / LibsFolderName / fileName;
}

bool WriteClipboard(AppState& state, Ui& ui, const ItemSelection& selection) {
    const auto path = LibsPath(state.HomePath, ClipboardFileName);
    std::string error;
    if (FormatAndWrite(state, selection, ItemFlavour::Clipboard, path, error)) return true;
    ui.Message("", "Error: the copy was not written to the clipboard\n" + error, MessageKind::Error);
    return false;
}

bool WriteLibraryItem(AppState& state, Ui& ui, int group, const std::string& name,
                      const ItemSelection& selection) {
    const std::string_view extension = LibraryExtension(group, state.MetricFlag);
    const std::string item = TidyDrawingName(name);
    if (extension.empty() || !IsValidDrawingName(item)) {
        ui.Message("",
                   extension.empty() ? "Error: there is no library group " + std::to_string(group)
                                     : "The library item name must have 1 to 24 letters, digits or spaces",
                   MessageKind::Error);
        return false;
    }
    const auto path = LibsPath(state.HomePath, item + std::string(extension));
    std::string error;
    if (FormatAndWrite(state, selection, ItemFlavour::Library, path, error)) return true;
    ui.Message("", "Error: the library item " + item + " was not written\n" + error, MessageKind::Error);
    return false;
}

int ReadLibraryItem(AppState& state, Ui& ui, const std::string& fileName, Point offset) {
    const bool clipboard = fileName == ClipboardFileName;
    const std::string what = clipboard ? "the clipboard" : "the library item " + fileName;
    if (!IsPlainFileName(fileName)) {
        ui.Message("", "Error: " + fileName + " is no library item name", MessageKind::Error);
        return 0;
    }
    const auto path = LibsPath(state.HomePath, fileName);
    ReadFailure failure;
    const auto data = ReadWholeFile(path, DrawingReadLimit, &failure);
    if (!data && failure.Missing) return 0;
    if (!data) {
        ui.Message("", "Error: " + what + " cannot be read (" + failure.Reason + ")", MessageKind::Error);
        return 0;
    }

    const ItemFlavour flavour = clipboard ? ItemFlavour::Clipboard : ItemFlavour::Library;
    TFlist objects;
    DrawingHeader header;
    if (auto fault = ParseItem(*data, flavour, offset, objects, header)) {
        ui.Message("",
                   "Error: " + what + " is damaged and was not put in (line " + std::to_string(fault->Line) +
                       ": " + fault->Message + ")",
                   MessageKind::Error);
        return 0;
    }
    // Lengths in the other system's units would be read as this one's: a copy from a metric drawing would
    // come in 25.4 times too large or too small, its texts and room labels wrong.
    if (clipboard && header.MetricFlag != state.MetricFlag) {
        ui.Message("",
                   std::string("The clipboard holds a copy from a ") + SystemName(header.MetricFlag) +
                       " drawing; it cannot be pasted into this " + SystemName(state.MetricFlag) + " drawing",
                   MessageKind::Error);
        return 0;
    }

    ElementNumbers numbers(state);
    const std::size_t needed = clipboard ? DistinctNumbers(objects) : 2;
    if (!numbers.HasRoomFor(static_cast<std::int64_t>(needed))) {
        ui.Message("", "Error: the drawing has no element numbers left for " + what, MessageKind::Error);
        return 0;
    }
    if (clipboard)
        NumberClipboardItem(objects, numbers);
    else
        NumberLibraryItem(objects, numbers);
    // Every object goes onto the view it is put down on, rooms too: a room left on the view it was copied
    // from would not be seen where it was put, nor taken by the move tool there.
    for (int i = 0; i < objects.ObjectCount(); ++i)
        objects.At(i)->View = state.CurrentView;

    state.NextElementNo = numbers.NextElementNo();
    const int added = objects.ObjectCount();
    state.DrawingObjects.AppendAll(std::move(objects));
    return added;
}

Point PasteOffset(const AppState& state) {
    const std::int64_t x = std::int64_t{state.ViewExtX / 8} + state.ViewOrgX;
    const std::int64_t y = std::int64_t{state.ViewExtY / 6} + state.ViewOrgY;
    return {LogicalToWorld(x, state.UnitsPerLogical), LogicalToWorld(y, state.UnitsPerLogical)};
}

Extent WriteObjectsExtent(AppState& state, int first, Ui* ui) {
    const Extent e = state.DrawingObjects.ObjectsExtent(first);
    std::string error;
    const bool written =
        e.Empty ? WriteSettingsLine(state.HomePath, LibraryExtentsFileName, error, "%ld %ld %ld %ld",
                                    NoExtentMin, NoExtentMax, NoExtentMax, NoExtentMin)
                : WriteSettingsLine(state.HomePath, LibraryExtentsFileName, error, "%ld %ld %ld %ld",
                                    long{e.MinX}, long{e.MaxX}, long{e.MaxY}, long{e.MinY});
    if (ui) ReportSettingWrite(*ui, written, error);
    return e;
}

} // namespace velmora
