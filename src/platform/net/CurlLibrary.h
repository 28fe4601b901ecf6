#pragma once
#include <curl/curl.h>

namespace platform {

// libcurl, loaded when the first request is sent instead of linked: linked, it and the TLS and
// sign-in libraries it pulls in cost every start several milliseconds and megabytes, and most
// runs never send anything. Only its types come from the header.
struct CurlLibrary {
    // The library, loaded and initialised once; null when it cannot be loaded.
    static const CurlLibrary* load();

    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL*);
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    const char* (*easy_strerror)(CURLcode);
    CURLM* (*multi_init)();
    CURLMcode (*multi_cleanup)(CURLM*);
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, curl_waitfd*, unsigned int, int, int*);
    CURLMcode (*multi_wakeup)(CURLM*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
};

}  // namespace platform
