/*
 * Loads libcurl at run time, binds its entry points into a table and requires curl's global
 * initialisation to succeed.
 */
#include "platform/net/CurlLibrary.h"

namespace platform {

const CurlLibrary* CurlLibrary::load() {
    return SharedLibrary::once<CurlLibrary>(
        "libcurl.so.4",
        [](SharedLibrary& library, CurlLibrary& table) { MARLO_CURL_ENTRY_POINTS(MARLO_BIND_ENTRY_POINT) },
        [](const CurlLibrary& curl) { return curl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
}

}  // namespace platform
