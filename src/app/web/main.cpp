// The game in a web page: the same game and driver as on the desktop, with the page's services.
// The page (pre.js) has mounted the data folder from IndexedDB before main runs.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "app/BackendFactory.h"
#include "app/GameSession.h"
#include "app/JsonLine.h"
#include "app/ScriptCommand.h"
#include "app/ScriptDriver.h"
#include "app/web/PageLoop.h"
#include "app/web/PageServices.h"
#include "platform/backend/Backend.h"
#include "platform/device/SystemLanguage.h"
#include "platform/web/IcuData.h"
#include "platform/web/PageFolders.h"
#include "platform/web/PersistingVfs.h"

using namespace marlo;

namespace {

// The page's one game, which the page's calls below reach.
struct Page {
    std::unique_ptr<platform::Backend> backend;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<PageLoop> loop;
};
Page* g_page = nullptr;

// clang-format off
// "?lang=ja" or "?seed=7" in the page's address, for tests and for a player who wants another
// language than the browser's; empty when absent.
EM_JS(char*, page_query, (const char* name), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name)) || "";
    const size = lengthBytesUTF8(value) + 1;
    const out = _malloc(size);
    stringToUTF8(value, out, size);
    return out;
});
// clang-format on

std::string query(const char* name) {
    char* value = page_query(name);
    std::string out(value);
    std::free(value);
    return out;
}

char* copyOut(const std::string& text) {
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

}  // namespace

// Runs a driver script against the game on the page and returns its JSON lines; the caller
// frees the text.
extern "C" EMSCRIPTEN_KEEPALIVE char* marlo_script(const char* text) {
    std::ostringstream out;
    std::istringstream in(text);
    int badLine = 0;
    std::string error;
    auto commands = ScriptCommand::parseScript(in, ScriptDriver::commands(), badLine, error);
    if (!commands) {
        out << JsonLine::of({{"error", error}, {"line", badLine}}) << "\n";
    } else {
        ScriptDriver(*g_page->session, 60, out).run(*commands);
        if (g_page->session->ctx().device().quitRequested()) g_page->loop->stop();
    }
    return copyOut(out.str());
}

// The player touched the page (a pointer, a key, the wheel).
extern "C" EMSCRIPTEN_KEEPALIVE void marlo_wake() {
    if (g_page) g_page->loop->wake();
}

// The tab was hidden or shown again.
extern "C" EMSCRIPTEN_KEEPALIVE void marlo_hidden(int hidden) {
    if (g_page) g_page->loop->setHidden(hidden != 0);
}

int main() {
    platform::web::PersistingVfs::install();
    platform::web::IcuData::locate();
    static Page page;
    page.backend = BackendFactory::make(false);
    GameSession::Settings s;
    s.backend = page.backend.get();
    s.assets = platform::web::ASSETS_FOLDER;
    s.dataDir = platform::web::DATA_FOLDER;
    std::string lang = query("lang");
    s.language = lang == "ja" || lang == "en" ? lang : BackendFactory::systemLanguage();
    s.systemLanguage =
        platform::SystemLanguage::fromLocale(lang.empty() ? BackendFactory::systemLocale() : lang);
    std::string seed = query("seed");
    s.seed = seed.empty() ? BackendFactory::randomSeed() : std::strtoull(seed.c_str(), nullptr, 10);
    // The driver's records (log lines, sounds, addresses) are kept for a page that asks for them.
    s.keepRecords = !query("driver").empty();
    s.platformServices = PageServices::install;
    page.session = std::make_unique<GameSession>(s);
    page.loop = std::make_unique<PageLoop>(*page.session);
    g_page = &page;
    page.loop->start();
    return 0;
}
