/*
 * Opens libcurl on the first curlApi call, looks up the listed functions and runs the global
 * set-up; a failure at any step leaves the table unusable.
 */
#include "native/CurlApi.h"

namespace engine {

namespace {

struct LoadedCurl {
    CurlApi api;
    std::string error;
    bool usable = false;

    LoadedCurl() {
        void* lib = openSharedLibrary({"libcurl.so.4", "libcurl-gnutls.so.4"}, error);
        if (!lib) return;
        const auto libs = {lib};
        CurlApi& t = api;
        if (!(ENGINE_CURL_FUNCTIONS(ENGINE_LIBRARY_LOOKUP) true)) {
            error = "libcurl lacks a function the engine calls";
            return;
        }
        usable = api.curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!usable) error = "libcurl's global set-up failed";
    }
};

}  // namespace

// The static is built once, so a failed load is remembered too and not retried.
const CurlApi* curlApi(std::string* error) {
    static const LoadedCurl loaded;
    if (error) *error = loaded.error;
    return loaded.usable ? &loaded.api : nullptr;
}

}  // namespace engine
