#pragma once
// The browser's transfers: each job is handed to the page's fetch, which runs it on the page's
// own event loop within the job's limits; the answer comes back through wendlow_http_done().
// Same contract as the desktop's worker, without a thread.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "net/HttpJob.h"

namespace engine {

class HttpWorker {
public:
    using Finished = std::function<void(std::unique_ptr<HttpJob>)>;
    explicit HttpWorker(Finished finished);
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void submit(std::unique_ptr<HttpJob> job);
    // Abandons every transfer (their answers are ignored) and returns their jobs.
    std::vector<std::unique_ptr<HttpJob>> stop();

    // The page's answer to transfer `id`: the status, the body, or an error text.
    void finish(int id, int status, std::vector<char> body, std::string error);

private:
    Finished finished_;
    std::map<int, std::unique_ptr<HttpJob>> running_;
    int nextId_ = 1;
};

}  // namespace engine
