#pragma once
#include <curl/curl.h>

#include "platform/core/SharedLibrary.h"

// The entry points the game uses, as (member, function).
#define MARLO_CURL_ENTRY_POINTS(X)                   \
    X(easy_init, curl_easy_init)                     \
    X(easy_cleanup, curl_easy_cleanup)               \
    X(easy_setopt, curl_easy_setopt)                 \
    X(easy_getinfo, curl_easy_getinfo)               \
    X(easy_strerror, curl_easy_strerror)             \
    X(multi_init, curl_multi_init)                   \
    X(multi_cleanup, curl_multi_cleanup)             \
    X(multi_add_handle, curl_multi_add_handle)       \
    X(multi_remove_handle, curl_multi_remove_handle) \
    X(multi_perform, curl_multi_perform)             \
    X(multi_poll, curl_multi_poll)                   \
    X(multi_wakeup, curl_multi_wakeup)               \
    X(multi_info_read, curl_multi_info_read)         \
    X(global_init, curl_global_init)

namespace platform {

// libcurl, loaded when the first request is sent instead of linked: linked, it and the TLS and
// sign-in libraries it pulls in cost every start several milliseconds and megabytes, and most
// runs never send anything. Only its types come from the header.
struct CurlLibrary {
    // The library, loaded and initialised once; null when it cannot be loaded.
    static const CurlLibrary* load();

    MARLO_CURL_ENTRY_POINTS(MARLO_ENTRY_POINT)
};

}  // namespace platform
