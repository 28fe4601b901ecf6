#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// A failed SQLite call: the message SQLite gave and its result code.
class SqliteError : public std::runtime_error {
public:
    SqliteError(const std::string& message, int code) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

}  // namespace platform
