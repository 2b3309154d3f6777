#pragma once
// libcurl, opened at the first HTTP request (it and what it links are many libraries a start
// without the network never needs).
#include <curl/curl.h>

#include <string>

#include "engine/SharedLibrary.h"

// Rows of names: the formatter would stagger them.
// clang-format off
#define ENGINE_CURL_FUNCTIONS(X)                                                        \
    X(curl_global_init) X(curl_easy_init) X(curl_easy_setopt) X(curl_easy_getinfo)      \
    X(curl_easy_strerror) X(curl_easy_cleanup) X(curl_multi_init) X(curl_multi_cleanup) \
    X(curl_multi_add_handle) X(curl_multi_remove_handle) X(curl_multi_perform)          \
    X(curl_multi_poll) X(curl_multi_wakeup) X(curl_multi_info_read)
// clang-format on

namespace engine {

struct CurlApi {
    ENGINE_CURL_FUNCTIONS(ENGINE_LIBRARY_MEMBER)
};

// Loaded (and globally set up) once; null when libcurl is missing, with the reason.
const CurlApi* curlApi(std::string* error = nullptr);

}  // namespace engine
