/*
 * Opens the library on the first lookup only; after a failed open every lookup gives null.
 */
#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>

namespace platform {

void* SharedLibrary::symbol(const char* name) {
    if (!opened_) {
        opened_ = true;
        handle_ = dlopen(file_, RTLD_NOW | RTLD_LOCAL);
    }
    return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace platform
