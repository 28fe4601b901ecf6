#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Text;
}

namespace Brell {

// Named in-memory loggers of the run.
class SimpleLogger {
public:
    static SimpleLogger& getInstance(const std::string& name);

    void info(const std::string& body) { logs.push_back("[INFO] " + body + "\n"); }
    void error(const std::string& body) { logs.push_back("[ERR] " + body + "\n"); }
    const std::vector<std::string>& getLogs() const { return logs; }
    // All lines, newest first, as one text.
    std::string renderText() const;
    // Shows renderText() in the label; no label, nothing happens.
    void RenderLog(platform::Text* label) const;

    std::vector<std::string> logs;
};

}  // namespace Brell
