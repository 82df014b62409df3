/*
 * Decides whether an output file may be written at a given path. Each input is compared by
 * SameFile, which first compares the resolved paths and then falls back to the device and inode
 * that IdentityOf reports. The extension test comes last and runs on both the name as given and
 * the name after links, so a harmless-looking link that leads to a drawing is refused too.
 */
#include "model/output_target.h"

#include "model/file_io.h"

#include <algorithm>
#include <cctype>

namespace fs = std::filesystem;

namespace velmora {

namespace {

// The file a name leads to: links followed as far as they exist, the rest taken as written.
fs::path Resolved(const fs::path& p) {
    std::error_code ec;
    fs::path r = fs::weakly_canonical(p, ec);
    return ec ? fs::absolute(p, ec) : r;
}

bool HasDrawingExtension(const fs::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The extension is upper-cased byte by byte first, so ".bms" and ".Bak" match as well.
    return ext == ".BMS" || ext == ".BAK";
}

bool SameFile(const fs::path& a, const fs::path& b) {
    if (Resolved(a) == Resolved(b)) return true;
    const auto ia = IdentityOf(a), ib = IdentityOf(b);
    // Used only when both identities are known; this catches two different names for one file,
    // which path comparison alone misses.
    return ia && ib && ia->Device == ib->Device && ia->Inode == ib->Inode;
}

} // namespace

std::optional<std::string> OutputTargetRefusal(const fs::path& out, const std::vector<fs::path>& inputs) {
    for (const fs::path& in : inputs)
        if (SameFile(out, in))
            return "refused: " + out.filename().string() + " is the drawing the output is made from; choose another name";
    if (HasDrawingExtension(out) || HasDrawingExtension(Resolved(out)))
        return "refused: " + out.filename().string() +
               " would replace a drawing or its backup (.BMS, .BAK); choose another name";
    return std::nullopt;
}

} // namespace velmora
