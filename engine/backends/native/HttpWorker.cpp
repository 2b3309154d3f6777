#include "native/HttpWorker.h"

#include <algorithm>

#include "native/CurlTransfer.h"

namespace engine {
namespace {
constexpr int kPollMilliseconds = 1000;
}

HttpWorker::HttpWorker(Finished finished) : finished_(std::move(finished)) {
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker() { stop(); }

void HttpWorker::submit(std::unique_ptr<HttpJob> job) {
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(std::move(job));
    }
    curl_multi_wakeup(multi_);
}

std::vector<std::unique_ptr<HttpJob>> HttpWorker::stop() {
    if (thread_.joinable()) {
        stopping_ = true;
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
        multi_ = nullptr;
    }
    std::lock_guard lock(mutex_);
    for (auto& job : queued_) leftovers_.push_back(std::move(job));
    queued_.clear();
    return std::move(leftovers_);
}

void HttpWorker::run() {
    while (!stopping_) {
        startQueued();
        int active = 0;
        curl_multi_perform(multi_, &active);
        collectFinished();
        curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
    }
    for (Running& running : running_) {
        curl_multi_remove_handle(multi_, running.handle);
        curl_easy_cleanup(running.handle);
        leftovers_.push_back(std::move(running.job));
    }
    running_.clear();
}

void HttpWorker::startQueued() {
    std::vector<std::unique_ptr<HttpJob>> fresh;
    {
        std::lock_guard lock(mutex_);
        fresh.swap(queued_);
    }
    for (auto& job : fresh) {
        auto errorBuffer = std::make_unique<char[]>(CURL_ERROR_SIZE);
        CURL* handle = makeTransfer(*job, errorBuffer.get());
        if (!handle) {
            job->error = "cannot start the transfer";
            finished_(std::move(job));
            continue;
        }
        curl_multi_add_handle(multi_, handle);
        running_.push_back({std::move(job), handle, std::move(errorBuffer)});
    }
}

void HttpWorker::collectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = std::find_if(running_.begin(), running_.end(), [&](const Running& r) {
            return r.handle == message->easy_handle;
        });
        if (found == running_.end()) continue;
        Running done = std::move(*found);
        running_.erase(found);
        finishTransfer(*done.job, done.handle, message->data.result, done.errorBuffer.get());
        curl_multi_remove_handle(multi_, done.handle);
        curl_easy_cleanup(done.handle);
        finished_(std::move(done.job));
    }
}

}  // namespace engine
