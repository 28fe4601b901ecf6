#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// The development log: "[INFO] ", "[WARN] " and "[ERR] " lines to stderr and to a log file.
// The lines since the last take() are kept for the headless driver's `log` command.
class Log {
public:
    enum class Level { Info, Warn, Error };

    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(const std::string& message) { write(Level::Info, message); }
    void warn(const std::string& message) { write(Level::Warn, message); }
    void error(const std::string& message) { write(Level::Error, message); }
    void write(Level level, const std::string& message);

    // A log file that reaches this size is moved aside (one older file is kept) and begun anew.
    static constexpr long ROTATE_AT = 1 << 20;

    // Appends every later line to this file (the data folder's log); at rotateAt bytes it
    // becomes path + ".1", replacing the older one.
    void openFile(const std::string& path, long rotateAt = ROTATE_AT);
    void setEcho(bool toStderr) { echo_ = toStderr; }
    // Only a reader of take() needs the lines kept; a long windowed run must not pile them up.
    void setKeepPending(bool keep) { keep_ = keep; }

    // Control characters (C0, DEL, C1) as \n, \r, \t, \xHH or \u00HH.
    static std::string escaped(const std::string& message);

    std::vector<std::string> take();
    const std::vector<std::string>& pending() const { return pending_; }

private:
    void append(const std::string& line);
    void rotate();

    std::vector<std::string> pending_;
    std::FILE* file_ = nullptr;
    std::string path_;
    long size_ = 0;
    long rotateAt_ = ROTATE_AT;
    bool echo_ = true;
    bool keep_ = true;
};

}  // namespace platform
