/*
 * Turns a type's runtime name into a readable dotted one through the C++ ABI's demangler, falling
 * back to the raw name when demangling fails.
 */
#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace platform {

// The full name of a type, namespaces joined with '.' ("Brell.NetworkService").
inline std::string typeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                               std::free);
    std::string name = status == 0 && raw ? raw.get() : type.name();
    for (size_t pos; (pos = name.find("::")) != std::string::npos;)
        name.replace(pos, 2, ".");
    return name;
}

template <class T>
std::string typeName() {
    return typeName(typeid(T));
}

}  // namespace platform
