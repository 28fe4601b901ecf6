#pragma once
#include "platform/core/Context.h"
#include "platform/null/NullBackend.h"

// A probe's run: the null backend, the game's assets, the data folder it is given, no echo.
inline platform::ContextOptions probeOptions(platform::NullBackend& backend, const char* dataFolder) {
    platform::ContextOptions options;
    options.backend = &backend;
    options.assetRoots = {MARLO_ASSET_DIR, MARLO_GEN_ASSET_DIR};
    options.dataFolder = dataFolder;
    options.echoLog = false;
    return options;
}
