/*
 * Loads libcurl at run time and looks up the functions the struct holds as pointers. load() does
 * this on its first call and returns the same result afterwards: the filled table, or null when
 * the library, a function or the global initialisation failed.
 */
#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include <optional>
#include <type_traits>

namespace platform {

namespace {

// Fills every entry point; false when the library or any of them is missing.
bool resolve(CurlLibrary& lib) {
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return false;
    bool all = true;
    // Casts each symbol to the type of the pointer it fills, so that pointer's declaration must
    // match the real function. One missing symbol leaves all false, whatever is found later.
    auto find = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
        all = all && fn;
    };
    find(lib.easy_init, "curl_easy_init");
    find(lib.easy_cleanup, "curl_easy_cleanup");
    find(lib.easy_setopt, "curl_easy_setopt");
    find(lib.easy_getinfo, "curl_easy_getinfo");
    find(lib.easy_strerror, "curl_easy_strerror");
    find(lib.multi_init, "curl_multi_init");
    find(lib.multi_cleanup, "curl_multi_cleanup");
    find(lib.multi_add_handle, "curl_multi_add_handle");
    find(lib.multi_remove_handle, "curl_multi_remove_handle");
    find(lib.multi_perform, "curl_multi_perform");
    find(lib.multi_poll, "curl_multi_poll");
    find(lib.multi_wakeup, "curl_multi_wakeup");
    find(lib.multi_info_read, "curl_multi_info_read");
    // Needed only during loading, so it stays out of the struct. It is called only once every
    // lookup has succeeded, as it may be null otherwise.
    CURLcode (*globalInit)(long) = nullptr;
    find(globalInit, "curl_global_init");
    // The library stays loaded for the rest of the process.
    return all && globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

}  // namespace

const CurlLibrary* CurlLibrary::load() {
    // A static local is initialised once even when threads race here. A failure is remembered too,
    // so loading is not tried again.
    static const std::optional<CurlLibrary> loaded = [] {
        CurlLibrary lib{};
        return resolve(lib) ? std::optional<CurlLibrary>(lib) : std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

}  // namespace platform
