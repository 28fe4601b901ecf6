#pragma once
#include <optional>
#include <type_traits>

namespace platform {

// A library opened when it is first needed instead of linked, so that a run which never uses it
// never maps it and what it pulls in. Its entry points are kept in a table (a struct of function
// pointers declared with MARLO_ENTRY_POINT) filled once; the library then stays loaded for the
// rest of the process. Where the library is linked instead (the page), the table holds the linked
// functions and nothing is opened.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* file) : file_(file) {}

    // The table filled by fill(library, table) and, when start is given, started by it; null when
    // the library, an entry point or the start is missing. Filled on the first call only.
    template <class Table>
    static const Table* once(const char* file, void (*fill)(SharedLibrary&, Table&),
                             bool (*start)(const Table&) = nullptr);

    // Sets an entry point to the linked function or, without one (nullptr), to the library's.
    template <class Fn, class Linked>
    void bind(Fn& entry, const char* name, Linked linked) {
        if constexpr (std::is_null_pointer_v<Linked>)
            entry = reinterpret_cast<Fn>(symbol(name));
        else
            entry = linked;
        complete_ = complete_ && entry;
    }
    bool complete() const { return complete_; }

private:
    void* symbol(const char* name);

    const char* file_;
    void* handle_ = nullptr;
    bool opened_ = false;
    bool complete_ = true;
};

template <class Table>
const Table* SharedLibrary::once(const char* file, void (*fill)(SharedLibrary&, Table&),
                                 bool (*start)(const Table&)) {
    static const std::optional<Table> loaded = [&]() -> std::optional<Table> {
        SharedLibrary library(file);
        Table table{};
        fill(library, table);
        if (!library.complete() || (start && !start(table))) return std::nullopt;
        return table;
    }();
    return loaded ? &*loaded : nullptr;
}

}  // namespace platform

// A table's member for the library function `symbol`, of that function's type.
#define MARLO_ENTRY_POINT(member, symbol) decltype(&::symbol) member;

// Inside a table's fill(library, table): binds one member to its function.
#ifdef __EMSCRIPTEN__
#define MARLO_BIND_ENTRY_POINT(member, symbol) library.bind(table.member, #symbol, &::symbol);
#else
#define MARLO_BIND_ENTRY_POINT(member, symbol) library.bind(table.member, #symbol, nullptr);
#endif
