/*
 * Writes the given table into a temporary asset folder, opens a platform context on it, and takes
 * both down again at the end.
 */
#include "ui/StringTableRun.h"

#include <fstream>
#include <random>

namespace marlo::test {

namespace fs = std::filesystem;

StringTableRun::StringTableRun(const std::string& csv, const std::string& language) {
    std::random_device rd;
    assets_ = fs::temp_directory_path() / ("marlo-strings-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(assets_ / "Master");
    // Binary mode keeps \r\n and \n as given. The temporary stream closes with this statement, so
    // the file is complete before the context is created.
    std::ofstream(assets_ / "Master" / "StringMaster.csv", std::ios::binary) << csv;
    platform::ContextOptions o;
    o.backend = &backend_;
    o.assetRoots = {assets_};
    o.language = language;
    o.echoLog = false;
    ctx_ = std::make_unique<platform::Context>(o);
}

StringTableRun::~StringTableRun() {
    // The context goes first, while its asset folder still exists. The error_code overload then
    // keeps a failed removal from throwing out of the destructor.
    ctx_.reset();
    std::error_code ec;
    fs::remove_all(assets_, ec);
}

}  // namespace marlo::test
