/*
 * Turns a message into one prefixed, escaped line and hands it to stderr, the log file and the
 * pending list, each only if it is switched on or open. The file's size is counted along with the
 * lines, so append knows when to rotate without asking the system. A file that cannot be opened
 * leaves file_ null, and write then passes it by.
 */
#include "platform/core/Log.h"

#include "platform/core/BoundedFile.h"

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

// One message is one line: a line break or an escape sequence from a server's text or a player's
// name must not forge lines or reach a terminal.
std::string Log::escaped(const std::string& message) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(message.size());
    for (size_t i = 0; i < message.size(); ++i) {
        auto c = static_cast<unsigned char>(message[i]);
        // C1 controls arrive in UTF-8 as 0xC2 0x80-0x9F.
        bool c1 = c == 0xC2 && i + 1 < message.size() &&
                  (static_cast<unsigned char>(message[i + 1]) & 0xE0) == 0x80;
        if (c1) c = static_cast<unsigned char>(message[++i]);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F || c1) {
            out += c1 ? "\\u00" : "\\x";
            // High half first, then low: 0x1B gives 1 and b, so \x1b.
            out += HEX[c >> 4];
            out += HEX[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::write(Level level, const std::string& message) {
    std::string line = prefix(level) + escaped(message);
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    if (file_) append(line);
    // Must stay the last use of the line, which is moved from here.
    if (keep_) pending_.push_back(std::move(line));
}

void Log::openFile(const std::string& path, long rotateAt) {
    if (file_) std::fclose(file_);
    path_ = path;
    rotateAt_ = rotateAt;
    std::string refused;
    file_ = BoundedFile::openToWrite(path, BoundedFile::Write::Append, refused);
    if (!file_) {
        // With file_ null, this warning goes to stderr and the pending list without coming back to
        // the file.
        write(Level::Warn, "cannot open log file " + path + ": " + refused);
        return;
    }
    // An append stream need not start out positioned at its end, so ftell could miss what earlier
    // runs wrote.
    std::fseek(file_, 0, SEEK_END);
    size_ = std::ftell(file_);
    // A file already full from an earlier run is moved aside before its first new line.
    if (size_ >= rotateAt_) rotate();
}

void Log::append(const std::string& line) {
    std::fprintf(file_, "%s\n", line.c_str());
    std::fflush(file_);
    // The extra byte is the line break.
    size_ += static_cast<long>(line.size()) + 1;
    if (size_ >= rotateAt_) rotate();
}

void Log::rotate() {
    std::fclose(file_);
    std::string older = path_ + ".1";
    // Failing to move it aside, the file starts over rather than grow without end.
    bool moved = std::rename(path_.c_str(), older.c_str()) == 0;
    std::string refused;
    // After a move the path is free and Append begins a new file; otherwise Replace empties the
    // old one. Either way the size restarts at 0.
    file_ = BoundedFile::openToWrite(path_, moved ? BoundedFile::Write::Append : BoundedFile::Write::Replace,
                                     refused);
    size_ = 0;
}

std::vector<std::string> Log::take() {
    std::vector<std::string> out;
    out.swap(pending_);
    return out;
}

}  // namespace platform
