/*
 * Puts the text on the clipboard before it touches the picture, so the text can be pasted even
 * when the copy fails. The picture's name comes from the clock's local time, with a copy number
 * that rises until a name is free. File errors while copying end up in the Outcome's problem text.
 */
#include "platform/sdk/DesktopShareSheet.h"

#include <chrono>
#include <cstdio>

#include "platform/device/PicturesFolder.h"
#include "platform/sdk/Clipboard.h"
#include "platform/time/DeviceClock.h"

namespace platform::sdk {

namespace fs = std::filesystem;

namespace {
// Two pictures in one second would share a name; the later one gets " (2)" and so on.
constexpr int MAX_COPIES = 100;
}  // namespace

DesktopShareSheet::DesktopShareSheet(Clipboard& clipboard, const DeviceClock& clock, std::string namePrefix)
    : clipboard_(clipboard), clock_(clock), namePrefix_(std::move(namePrefix)) {}

ShareSheet::Outcome DesktopShareSheet::share(const std::string& message, const std::string& url,
                                             const fs::path& imagePath) {
    clipboard_.setText(url.empty() ? message : message + " " + url);
    return imagePath.empty() ? Outcome{} : keepPicture(imagePath);
}

ShareSheet::Outcome DesktopShareSheet::keepPicture(const fs::path& imagePath) const {
    Outcome out;
    // Set until a copy succeeds, so each early return reports the loss.
    out.pictureLost = true;
    fs::path dir = folder.empty() ? PicturesFolder::find({}, &out.problem) : folder;
    if (dir.empty()) {
        out.problem = "no home folder to keep the picture in";
        return out;
    }
    std::error_code ec;
    // The result is not checked here: without the folder the copy below fails and sets ec itself.
    fs::create_directories(dir, ec);
    int64_t utc = clock_.utcTicks();
    int64_t local = DeviceClock::addSeconds(utc, clock_.offsetMinutesAt(utc) * 60.0);
    for (int copy = 1; copy <= MAX_COPIES; ++copy) {
        fs::path target = dir / datedName(namePrefix_, local, copy);
        if (fs::exists(target, ec)) continue;
        // skip_existing: never overwrite a file that appeared since the check.
        if (fs::copy_file(imagePath, target, fs::copy_options::skip_existing, ec)) {
            out.keptPicture = target;
            out.pictureLost = false;
            return out;
        }
        // No copy and no error means the name was taken since the check, so the next number is
        // tried; a real error ends the loop.
        if (ec) break;
    }
    // With all the names taken ec is clear, and the message gives no reason.
    out.problem =
        "cannot copy " + imagePath.string() + " into " + dir.string() + (ec ? ": " + ec.message() : "");
    return out;
}

std::string DesktopShareSheet::datedName(const std::string& prefix, int64_t localTicks, int copy) {
    using namespace std::chrono;
    int64_t secondsSinceEpoch = (localTicks - DeviceClock::UNIX_EPOCH_TICKS) / DeviceClock::TICKS_PER_SECOND;
    sys_seconds moment{seconds(secondsSinceEpoch)};
    // Flooring keeps the time of day non-negative even before 1970; 32700 seconds past midnight
    // becomes 09.05.00.
    sys_days day = floor<days>(moment);
    year_month_day date{day};
    hh_mm_ss<seconds> time{moment - day};
    char text[64];
    std::snprintf(text, sizeof text, " %04d-%02u-%02u %02ld.%02ld.%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    std::string name = prefix + text;
    if (copy > 1) name += " (" + std::to_string(copy) + ")";
    return name + ".png";
}

}  // namespace platform::sdk
