#pragma once
#include <stdexcept>
#include <string>

// A saved list text that is not the user item list graph.
class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
