#pragma once
// The thread that runs every transfer at once through one libcurl multi handle. libcurl is
// opened on that thread, so the first request never waits for it on the engine's.
#include <curl/curl.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/HttpTransport.h"
#include "native/CurlApi.h"

namespace engine {

class HttpWorker final : public HttpSession {
public:
    // Called on the worker thread with each finished job.
    using Finished = HttpTransport::Finished;

    explicit HttpWorker(Finished finished);
    // Stops the thread; unfinished jobs are dropped (see stop()).
    ~HttpWorker() override;
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void submit(std::unique_ptr<HttpJob> job) override;
    // Ends every transfer, joins the thread and returns the jobs that did not finish.
    std::vector<std::unique_ptr<HttpJob>> stop() override;

private:
    struct Running {
        std::unique_ptr<HttpJob> job;
        CURL* handle;
        std::unique_ptr<char[]> errorBuffer;
    };
    void run();
    void failQueued(const std::string& reason);
    void wake();
    void startQueued();
    void collectFinished();

    Finished finished_;
    const CurlApi* curl_ = nullptr;  // worker thread only
    std::atomic<CURLM*> multi_{nullptr};
    std::mutex mutex_;
    std::string unusable_;  // why libcurl cannot run transfers, once known (under the mutex)
    std::vector<std::unique_ptr<HttpJob>> queued_;
    std::vector<Running> running_;  // worker thread only
    std::vector<std::unique_ptr<HttpJob>> leftovers_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace engine
