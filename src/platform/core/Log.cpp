#include "platform/core/Log.h"

namespace platform {

namespace {
const char* prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Info:
            return "[INFO] ";
        case Log::Level::Warn:
            return "[WARN] ";
        case Log::Level::Error:
            return "[ERR] ";
    }
    return "";
}
}  // namespace

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::write(Level level, const std::string& message) {
    std::string line = prefix(level) + message;
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    if (file_) {
        std::fprintf(file_, "%s\n", line.c_str());
        std::fflush(file_);
    }
    if (keep_) pending_.push_back(std::move(line));
}

void Log::openFile(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "a");
    if (!file_) write(Level::Warn, "cannot open log file " + path);
}

std::vector<std::string> Log::take() {
    std::vector<std::string> out;
    out.swap(pending_);
    return out;
}

}  // namespace platform
