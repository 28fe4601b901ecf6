/*
 * Forks a child that writes the given values, and reports whether it ended normally with status 0.
 */
#include "support/KilledWriter.h"

#include <sys/wait.h>
#include <unistd.h>

#include "platform/store/PreferenceFile.h"

namespace marlo::test {

bool writeAndDie(const std::filesystem::path& file,
                 const std::map<std::string, platform::PreferenceValue>& values) {
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        platform::PreferenceFile prefs(file);
        prefs.write(platform::PreferenceFile::Changes(values.begin(), values.end()), false);
        // _exit() runs no destructors, so prefs is not closed on the way out.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace marlo::test
