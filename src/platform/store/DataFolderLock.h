#pragma once
#include <filesystem>

namespace platform {

// One program at a time on a data folder: an exclusive lock on a file there, held while this
// object lives. The system lets go when the program ends, however it ends, so a crash leaves no
// stale lock behind. A folder where no lock file can be made (read-only) is used unlocked: the
// saved state cannot be written there anyway.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "instance.lock";

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Another program holds the folder.
    bool busy() const { return busy_; }

private:
    int fd_ = -1;
    bool busy_ = false;
};

}  // namespace platform
