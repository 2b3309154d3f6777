#include "engine/CurlHttpTransport.h"

#include <curl/curl.h>

#include <mutex>

#include "native/HttpWorker.h"

namespace engine {

CurlHttpTransport::CurlHttpTransport() {
    // Before any worker thread exists: libcurl's global set-up is not meant to race threads.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::unique_ptr<HttpSession> CurlHttpTransport::start(Finished finished) {
    return std::make_unique<HttpWorker>(std::move(finished));
}

}  // namespace engine
