#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Context.h"
#include "platform/null/NullBackend.h"

namespace marlo::test {

// A run whose only asset is the given string table, on a device set to `language`.
class StringTableRun {
public:
    StringTableRun(const std::string& csv, const std::string& language);
    ~StringTableRun();

    platform::Context& ctx() { return *ctx_; }

private:
    std::filesystem::path assets_;
    platform::NullBackend backend_;
    std::unique_ptr<platform::Context> ctx_;
};

}  // namespace marlo::test
