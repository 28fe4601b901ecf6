#include "app/ScriptCommand.h"

#include <cmath>
#include <map>

namespace marlo {

namespace {

bool isNumber(const std::string& s) {
    if (s.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(v);
}

struct Shape {
    size_t minArgs, maxArgs;
    size_t numericArgs;  // how many leading arguments must be numbers
};

const std::map<std::string, Shape>& shapes() {
    static const std::map<std::string, Shape> table = {
        {"advance", {1, 1, 1}},    {"frames", {1, 1, 1}},   {"clock", {1, 1, 1}}, {"pause", {0, 0, 0}},
        {"resume", {0, 0, 0}},     {"relaunch", {0, 0, 0}}, {"press", {1, 1, 0}}, {"dialog", {1, 1, 0}},
        {"tap", {2, 2, 2}},        {"tapobj", {1, 1, 0}},   {"drag", {4, 5, 5}},  {"key", {1, 1, 0}},
        {"type", {1, 1, 0}},       {"dump", {0, 0, 0}},     {"prefs", {1, 1, 0}}, {"log", {0, 0, 0}},
        {"screenshot", {1, 1, 0}},
    };
    return table;
}

std::optional<std::vector<std::string>> tokenize(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        std::string token;
        if (line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string::npos) return std::nullopt;
            token = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
                token += line[i++];
        }
        out.push_back(token);
    }
    return out;
}

}  // namespace

std::optional<std::vector<ScriptCommand>> ScriptCommand::parseScript(std::istream& in, int& badLine,
                                                                     std::string& error) {
    std::vector<ScriptCommand> commands;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        auto tokens = tokenize(text);
        badLine = number;
        if (!tokens) {
            error = "unterminated quote";
            return std::nullopt;
        }
        if (tokens->empty() || (*tokens)[0][0] == '#') continue;
        ScriptCommand c{number, (*tokens)[0], {tokens->begin() + 1, tokens->end()}};
        auto shape = shapes().find(c.name);
        if (shape == shapes().end()) {
            error = "unknown command: " + c.name;
            return std::nullopt;
        }
        const Shape& s = shape->second;
        if (c.args.size() < s.minArgs || c.args.size() > s.maxArgs) {
            error = "wrong number of arguments for " + c.name;
            return std::nullopt;
        }
        for (size_t k = 0; k < std::min(s.numericArgs, c.args.size()); ++k) {
            if (!isNumber(c.args[k])) {
                error = "not a number: " + c.args[k];
                return std::nullopt;
            }
        }
        commands.push_back(std::move(c));
    }
    return commands;
}

}  // namespace marlo
