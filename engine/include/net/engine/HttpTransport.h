#pragma once
// Where HTTP transfers run, behind the back end: a session takes jobs (engine/HttpJob.h), runs
// them with each job's limits and hands every finished one back, from any thread.
#include <functional>
#include <memory>
#include <vector>

#include "engine/HttpJob.h"

namespace engine {

class HttpSession {
public:
    virtual ~HttpSession() = default;
    virtual void submit(std::unique_ptr<HttpJob> job) = 0;
    // Ends every transfer and returns the jobs that did not finish; nothing is handed back after.
    virtual std::vector<std::unique_ptr<HttpJob>> stop() = 0;
};

class HttpTransport {
public:
    using Finished = std::function<void(std::unique_ptr<HttpJob>)>;
    virtual ~HttpTransport() = default;
    // Null when no session can start.
    virtual std::unique_ptr<HttpSession> start(Finished finished) = 0;
};

}  // namespace engine
