#include "platform/store/SqliteFile.h"

#include "platform/core/Context.h"
#include "platform/store/SqliteError.h"
#include "platform/store/UnreadableFile.h"

namespace platform {

namespace fs = std::filesystem;

Sqlite SqliteFile::open(Context& ctx, const std::string& fileName) {
    fs::path target = ctx.device().dataFolder / fileName;
    if (auto why = UnreadableFile::notRegular(target)) setAside(ctx, target, *why);
    std::error_code ec;
    if (!fs::exists(target, ec)) copyShipped(ctx, fileName, target);
    return Sqlite(target);
}

// A pipe would hang the open and a link would take the writes elsewhere: it goes, and the
// shipped file takes its place.
void SqliteFile::setAside(Context& ctx, const fs::path& target, const std::string& why) {
    auto moved = UnreadableFile::moveAside(target);
    if (!moved)
        throw SqliteError("cannot open " + target.string() + ": " + why + ", and it cannot be moved", 0);
    ctx.log().error("database " + target.filename().string() + " refused (" + why + "); it was moved to " +
                    moved->string());
}

void SqliteFile::copyShipped(Context& ctx, const std::string& fileName, const fs::path& target) {
    auto shipped = ctx.resources().resolve(SHIPPED_FOLDER + fileName, {""});
    if (!shipped) {
        ctx.log().error("database " + fileName +
                        " is neither in the data folder nor shipped; starting an empty one");
        return;
    }
    // Copied beside the target and renamed, so a run killed half way leaves no torn file.
    fs::path part = target;
    part += ".part";
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    // Overwriting matters, as a killed run may have left a partial file of the same name.
    fs::copy_file(*shipped, part, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(part, target, ec);
    if (ec) {
        ctx.log().error("cannot copy the shipped database " + fileName + ": " + ec.message());
        // Done after logging, because it reuses ec and would replace the error being reported.
        fs::remove(part, ec);
    }
}

}  // namespace platform
