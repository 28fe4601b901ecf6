/*
 * Keeps loggers by name in the current context's statics, makes each on first request, and joins
 * its lines for display.
 */
#include "services/SimpleLogger.h"

#include "platform/core/Context.h"
#include "platform/ui/Text.h"

namespace Brell {

namespace {
struct Registry {
    std::map<std::string, std::unique_ptr<SimpleLogger>> instances;
};
}  // namespace

SimpleLogger& SimpleLogger::getInstance(const std::string& name) {
    auto& instances = platform::Context::current().statics<Registry>().instances;
    auto it = instances.find(name);
    if (it != instances.end() && it->second) return *it->second;
    // emplace leaves an existing key alone, so an entry holding null has to go before a new logger
    // can take its name.
    if (it != instances.end()) instances.erase(it);
    return *instances.emplace(name, std::make_unique<SimpleLogger>()).first->second;
}

std::string SimpleLogger::renderText() const {
    std::string out;
    for (auto it = logs.rbegin(); it != logs.rend(); ++it)
        out += *it;
    return out;
}

void SimpleLogger::RenderLog(platform::Text* label) const {
    if (label) label->text = renderText();
}

}  // namespace Brell
