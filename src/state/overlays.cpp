/*
 * Converts between the seven OVERLAY.CFG values and OverlayFlags, and reads a wall display mode as
 * a style in its tens plus a variant in its units. SettleOverlayChoice and ChooseWorkingFloor
 * change the flags in place. OnlyWorkingFloorChosen compares the flags with the floor
 * ChooseWorkingFloor returned.
 */
#include "state/overlays.h"

#include "model/object_list.h"
#include "state/settings_files.h"

#include <array>

namespace velmora {

OverlayFlags OverlayFlags::FromValues(const std::array<int, 7>& v) {
    return OverlayFlags{v[0] != 0, v[1] != 0, v[2] != 0, v[3] != 0, v[4] != 0, v[5] != 0, v[6] != 0};
}

// Mode 13 splits into style 10 and variant 3 and gives 11, 22 gives 20, and 21 is kept. A negative
// mode has a negative remainder, so it is returned unchanged.
int MapBackFromOverlays(int mode) {
    const int variant = mode % 10;
    const int style = mode - variant;
    if (variant == 2 || variant == 4) return style;
    if (variant == 3) return style + 1;
    return mode;
}

// Only modes 0..29 count, so 20 and 12 show dimensions while 21, 13 and 30 do not.
bool ShowsDimensions(int mode) {
    const int variant = mode % 10;
    return mode >= 0 && mode < 30 && (variant == 0 || variant == 2);
}

OverlayFlags ReadOverlayFile(const std::filesystem::path& home) {
    const auto v = ReadSettingsInts(home, "OVERLAY.CFG", 7);
    if (!v) return {};
    std::array<int, 7> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = (*v)[i];
    return OverlayFlags::FromValues(values);
}

bool WriteOverlayFile(const std::filesystem::path& home, const OverlayFlags& f, std::string& error) {
    return WriteSettingsLine(home, "OVERLAY.CFG", error, "%d %d %d %d %d %d %d", f.Basement ? 1 : 0,
                             f.Ground ? 1 : 0, f.First ? 1 : 0, f.Second ? 1 : 0, f.Third ? 1 : 0,
                             f.BasementWithGround ? 1 : 0, f.Spare ? 1 : 0);
}

std::string CaptionSuffix(int view) {
    switch (view) {
    case ViewGround:
        return ".PLN";
    case ViewFirst:
        return ".PL1";
    case ViewSecond:
        return ".PL2";
    case ViewThird:
        return ".PL3";
    case ViewBasement:
        return ".SF";
    case ViewSite:
        return ".STE";
    case ViewLayout:
        return ".LYT";
    default:
        return "";
    }
}

void SettleOverlayChoice(OverlayFlags& f) {
    if (!f.Basement && !f.Ground && !f.First && !f.Second && !f.Third && !f.BasementWithGround)
        f.Ground = true;
    if (f.BasementWithGround) f.First = f.Second = f.Third = false;
}

// All clearing runs first, from the third floor down, and only then is a floor picked. The
// basement-with-ground flag survives only if the basement has walls.
int ChooseWorkingFloor(OverlayFlags& f, const std::function<bool(int)>& hasWalls) {
    auto keep = [&](bool& flag, int view) {
        if (flag && !hasWalls(view)) flag = false;
    };
    keep(f.Third, ViewThird);
    keep(f.Second, ViewSecond);
    keep(f.First, ViewFirst);
    keep(f.Ground, ViewGround);
    keep(f.Basement, ViewBasement);
    keep(f.BasementWithGround, ViewBasement);
    if (f.BasementWithGround) return ViewBasement;
    if (f.Third) return ViewThird;
    if (f.Second) return ViewSecond;
    if (f.First) return ViewFirst;
    if (f.Ground) return ViewGround;
    if (f.Basement) return ViewBasement;
    // Once every flag is cleared, the ground floor is set without asking hasWalls, so a working
    // floor always exists.
    f.Ground = true;
    return ViewGround;
}

// Each of the five floor flags must equal whether it is the working floor. Working ViewFirst with
// only First set gives true; if Ground is also set, the result is false. Spare is ignored.
bool OnlyWorkingFloorChosen(const OverlayFlags& f, int working) {
    const bool floors[] = {f.Ground, f.First, f.Second, f.Third, f.Basement};
    const int views[] = {ViewGround, ViewFirst, ViewSecond, ViewThird, ViewBasement};
    for (int i = 0; i < 5; ++i)
        if (floors[i] != (views[i] == working)) return false;
    return !f.BasementWithGround;
}

} // namespace velmora
