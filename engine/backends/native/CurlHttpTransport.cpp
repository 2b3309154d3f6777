/*
 * Each start makes a new HttpWorker, which takes the callback and becomes the session.
 */
#include "engine/CurlHttpTransport.h"

#include "native/HttpWorker.h"

namespace engine {

CurlHttpTransport::CurlHttpTransport() = default;

std::unique_ptr<HttpSession> CurlHttpTransport::start(Finished finished) {
    return std::make_unique<HttpWorker>(std::move(finished));
}

}  // namespace engine
