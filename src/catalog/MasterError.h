#pragma once
#include <stdexcept>
#include <string>

// A master the game cannot run without is missing or unreadable; the message names the
// resource and, for bad JSON, where the parser stopped.
class MasterError : public std::runtime_error {
public:
    explicit MasterError(const std::string& what) : std::runtime_error(what) {}
};
