// Where a print file, a picture or an export may be written. Such output is only ever a new file beside the
// drawings, never one of them: a drawing (NAME.BMS), its backup (NAME.BAK) or the file the output is made
// from would otherwise be replaced by a picture, with the drawing's text lost for good.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The one-line reason why output may not be written at out, or nothing when it may. out is refused when,
// once its symbolic links are followed, its name ends in .BMS or .BAK (in any case), or it is the same file
// as one of inputs (the same name, or another name of the same file).
std::optional<std::string> OutputTargetRefusal(const std::filesystem::path& out,
                                               const std::vector<std::filesystem::path>& inputs = {});

} // namespace velmora
