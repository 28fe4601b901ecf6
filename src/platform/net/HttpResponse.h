#pragma once
#include <string>

namespace platform {

// What came back. A transport failure, a refused address, a body over the cap or an HTTP
// status of 400 and above all set error; the text is meant for the development log.
struct HttpResponse {
    long status = 0;  // 0 when no answer arrived
    std::string body;
    std::string error;
    // The whole request reached the server (so it may have acted on it, whatever came back).
    bool requestSent = false;

    bool ok() const { return error.empty(); }
};

}  // namespace platform
