#include "platform/core/KeptAnswer.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/core/AtomicFile.h"
#include "platform/core/BoundedFile.h"

namespace platform {

namespace {
constexpr std::size_t MAX_BYTES = 4096;
}  // namespace

std::string KeptAnswer::oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

std::string KeptAnswer::variables(std::initializer_list<const char*> names) {
    std::string text;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        text += std::string(name) + "=" + (value ? value : "") + ";";
    }
    return text;
}

std::string KeptAnswer::stamp(const std::filesystem::path& path) {
    std::error_code ec;
    auto time = std::filesystem::last_write_time(path, ec);
    if (ec) return "none";
    uintmax_t size = std::filesystem::is_regular_file(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    // The page's library counts file times in a 128-bit integer, which to_string does not take.
    auto ticks = static_cast<long long>(time.time_since_epoch().count());
    return std::to_string(size) + "@" + std::to_string(ticks);
}

std::optional<std::string> KeptAnswer::read(const std::string& identity) const {
    // A pipe in its place would hold the start for ever; anything but a small regular file is no answer.
    const std::string text =
        BoundedFile::read(file_, MAX_BYTES, BoundedFile::Links::Refuse).bytes.value_or("");
    const std::string head = version_ + "\n" + oneLine(identity) + "\n";
    if (text.rfind(head, 0) != 0 || text.size() < head.size() + 1 || text.back() != '\n') return std::nullopt;
    std::string answer = text.substr(head.size(), text.size() - head.size() - 1);
    if (answer.find('\n') != std::string::npos) return std::nullopt;
    return answer;
}

void KeptAnswer::write(const std::string& identity, const std::string& answer) const {
    try {
        AtomicFile::write(file_, version_ + "\n" + oneLine(identity) + "\n" + oneLine(answer) + "\n");
    } catch (const std::filesystem::filesystem_error&) {
        // Found again at the next start.
    }
}

}  // namespace platform
