#pragma once
// HTTP through libcurl: every transfer of a session on one worker thread and one multi handle.
#include "engine/HttpTransport.h"

namespace engine {

class CurlHttpTransport final : public HttpTransport {
public:
    CurlHttpTransport();
    std::unique_ptr<HttpSession> start(Finished finished) override;
};

}  // namespace engine
