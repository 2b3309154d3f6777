#pragma once
// HTTP on the web: each job is handed to the page's fetch, which runs it on the page's event
// loop within the job's time and size limits; the answer comes back through wendlow_http_done.
#include "engine/HttpTransport.h"

namespace engine {

class WebHttpTransport final : public HttpTransport {
public:
    std::unique_ptr<HttpSession> start(Finished finished) override;
};

}  // namespace engine
