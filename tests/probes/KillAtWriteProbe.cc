// Runs a driver script on a data folder, then a second one with SQLite's writes counted, and
// dies by SIGKILL just before the chosen write of the second. Prints the driver's lines, then
// {"writes": N} when the second script ended without reaching the chosen write.
//   kill_at_write_probe DATA_DIR KILL_AT SETUP_SCRIPT FLOW_SCRIPT
// The clock starts at 2026-01-01T00:00:00Z, UTC, in English.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/ScriptCommand.h"
#include "app/ScriptDriver.h"
#include "platform/null/NullBackend.h"
#include "probes/WriteKiller.h"

namespace {

std::optional<std::vector<marlo::ScriptCommand>> readScript(const char* path) {
    std::ifstream in(path);
    int badLine = 0;
    std::string error;
    auto commands = marlo::ScriptCommand::parseScript(in, marlo::ScriptDriver::commands(), badLine, error);
    if (!commands) std::cerr << path << ":" << badLine << ": " << error << "\n";
    return commands;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: kill_at_write_probe DATA_DIR KILL_AT SETUP_SCRIPT FLOW_SCRIPT\n");
        return 2;
    }
    auto setup = readScript(argv[3]), flow = readScript(argv[4]);
    if (!setup || !flow) return 2;
    WriteKiller::install();
    platform::NullBackend backend;
    marlo::GameSession::Settings s;
    s.backend = &backend;
    s.assets = MARLO_GEN_ASSET_DIR;
    s.dataDir = argv[1];
    s.nowTicks = marlo::CommandLine::parseUtc("2026-01-01T00:00:00Z");
    s.tzOffsetMinutes = 0;
    s.manualClock = true;
    s.echoLog = false;
    marlo::GameSession session(s);
    session.boot(1.0f / 60);
    marlo::ScriptDriver driver(session, 60, std::cout);
    if (int status = driver.run(*setup)) return status;
    long killAt = std::atol(argv[2]);
    WriteKiller::arm(killAt > 0 ? killAt : LONG_MAX);
    int status = driver.run(*flow);
    std::cout << "{\"writes\": " << WriteKiller::writes() << "}" << std::endl;
    return status;
}
