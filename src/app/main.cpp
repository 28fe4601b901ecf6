#include <fstream>
#include <iostream>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/AlreadyRunning.h"
#include "app/AssetFolder.h"
#include "app/BackendFactory.h"
#include "app/CommandLine.h"
#include "app/DesktopLoop.h"
#include "app/DesktopReminders.h"
#include "app/GameSession.h"
#include "app/JsonLine.h"
#include "app/SaveTransfer.h"
#include "app/ScriptCommand.h"
#include "app/ScriptDriver.h"
#include "app/SignalStop.h"
#include "app/StartupNotice.h"
#include "catalog/MasterError.h"
#include "platform/backend/Window.h"
#include "platform/device/SystemLanguage.h"
#include "platform/store/DataFolderLock.h"

using namespace marlo;

namespace {

// --lang sets the device's language; without it, the system's locale tells.
std::string systemLanguage(const CommandLine& cl) {
    // An explicit --lang passes through the same conversion as a system locale, whereas the
    // session's other language setting takes it as typed.
    return platform::SystemLanguage::fromLocale(cl.lang.value_or(BackendFactory::systemLocale()));
}

// What a session takes from the command line, in the window and headless alike.
GameSession::Settings sessionSettings(const CommandLine& cl, platform::Backend& backend,
                                      const std::filesystem::path& assets,
                                      const std::filesystem::path& dataDir) {
    GameSession::Settings s;
    s.backend = &backend;
    s.assets = assets;
    s.dataDir = dataDir;
    s.language = cl.lang.value_or(BackendFactory::systemLanguage());
    s.systemLanguage = systemLanguage(cl);
    s.nowTicks = cl.nowTicks;
    s.tzOffsetMinutes = cl.tzOffsetMinutes;
    return s;
}

int runHeadless(const CommandLine& cl, const std::filesystem::path& assets,
                const std::filesystem::path& dataDir) {
    std::ifstream file;
    if (cl.script != "-") {
        file.open(cl.script);
        if (!file) {
            std::cerr << "cannot read script " << cl.script << "\n";
            return 2;
        }
    }
    std::istream& in = cl.script == "-" ? std::cin : file;
    int badLine = 0;
    std::string error;
    auto commands = ScriptCommand::parseScript(in, ScriptDriver::commands(), badLine, error);
    if (!commands) {
        std::cout << JsonLine::of({{"error", error}, {"line", badLine}}) << "\n";
        return 2;
    }
    SignalStop::install();
    auto backend = BackendFactory::make(true, dataDir);
    GameSession::Settings s = sessionSettings(cl, *backend, assets, dataDir);
    s.seed = cl.seed.value_or(1);
    s.manualClock = true;
    s.paceRequests = true;
    // A script's pictures stay with its data, never among the user's own.
    s.sharedPictures = dataDir / "Pictures";
    GameSession session(s);
    try {
        session.boot(1.0f / cl.fps);
    } catch (const MasterError& e) {
        // The log has said why already; a script reads it as the failure of the boot.
        std::cout << JsonLine::of({{"error", e.what()}, {"line", 0}}) << "\n";
        return 1;
    }
    ScriptDriver driver(session, cl.fps, std::cout);
    int status = driver.run(*commands);
    session.finish();
    return status;
}

int runWindow(const CommandLine& cl, const std::filesystem::path& assets,
              const std::filesystem::path& dataDir) {
    auto backend = BackendFactory::make(false, dataDir);
    GameSession::Settings s = sessionSettings(cl, *backend, assets, dataDir);
    s.seed = cl.seed.value_or(BackendFactory::randomSeed());
    s.openBrowser = true;
    // The window's reminders go to the desktop (the user's service manager).
    s.platformServices = DesktopReminders::install;
    s.keepRecords = false;
    GameSession session(s);
    std::optional<DesktopWindow> window;
    if (platform::Window* w = backend->window()) window.emplace(*w, dataDir, assets / DesktopWindow::ICON);
    try {
        int status = DesktopLoop(session, window ? &*window : nullptr).run();
        session.finish();
        return status;
    } catch (const MasterError& e) {
        StartupNotice::tell(assets, s.language, {"MASTER_BROKEN_TITLE", "MASTER_BROKEN_MESSAGE", {e.what()}},
                            false, true);
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures of megabytes come and go (the background again for each tint of the water); from
    // the heap, each would leave a hole the process keeps.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    std::string error;
    auto cl = CommandLine::parse(argc, argv, error);
    if (!cl) {
        std::cerr << error << "\n" << CommandLine::usage();
        return 2;
    }
    if (cl->help) {
        std::cout << CommandLine::usage();
        return 0;
    }
    const std::filesystem::path dataDir =
        cl->dataDir ? std::filesystem::path(*cl->dataDir) : BackendFactory::defaultDataDir();
    if (cl->exportFile) return SaveTransfer::exportTo(dataDir, *cl->exportFile, std::cout, std::cerr);
    if (cl->importFile) return SaveTransfer::importFrom(dataDir, *cl->importFile, std::cout, std::cerr);
    auto assets =
        AssetFolder::find(AssetFolder::runningExecutable(argv[0]), std::getenv(AssetFolder::ENV), error);
    if (!assets) {
        std::cerr << "[ERR] " << error << "\n";
        return 1;
    }
    // Held for the whole run, relaunches included: one game per data folder.
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    platform::DataFolderLock lock(dataDir);
    if (lock.busy())
        return AlreadyRunning::report(*assets, cl->lang.value_or(BackendFactory::systemLanguage()), dataDir,
                                      !cl->headless);
    SaveTransfer::removeLeftovers(dataDir);
    try {
        return cl->headless ? runHeadless(*cl, *assets, dataDir) : runWindow(*cl, *assets, dataDir);
    } catch (const std::exception& e) {
        std::cerr << "[ERR] " << e.what() << "\n";
        return 1;
    }
}
