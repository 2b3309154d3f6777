/*
 * Runs HTTP jobs on one worker thread that drives a libcurl multi handle. submit() queues a job
 * under the mutex and wakes the worker; run() moves queued jobs into transfers, drives them, and
 * hands each finished job to finished_. If libcurl cannot be used, the reason is kept and later
 * submissions fail at once with it. stop() joins the thread before it gathers what is left, both
 * queued and running jobs.
 */
#include "native/HttpWorker.h"

#include <algorithm>

#include "engine/FirstFrameGate.h"
#include "native/CurlTransfer.h"

namespace engine {
namespace {
constexpr int kPollMilliseconds = 1000;
}  // namespace

// The thread starts in the body, once every member is initialised, because run() uses them
// straight away.
HttpWorker::HttpWorker(Finished finished) : finished_(std::move(finished)) {
    thread_ = std::thread([this] { run(); });
}

// Until the worker has its multi handle, it has not begun to wait and needs no waking.
void HttpWorker::wake() {
    if (CURLM* multi = multi_.load()) curl_->curl_multi_wakeup(multi);
}

HttpWorker::~HttpWorker() { stop(); }

void HttpWorker::submit(std::unique_ptr<HttpJob> job) {
    {
        std::lock_guard lock(mutex_);
        if (!unusable_.empty()) {
            job->error = unusable_;
            finished_(std::move(job));
            return;
        }
        queued_.push_back(std::move(job));
    }
    wake();
}

std::vector<std::unique_ptr<HttpJob>> HttpWorker::stop() {
    if (thread_.joinable()) {
        stopping_ = true;
        // The worker may be waiting in curl_multi_poll or at the first-frame gate, so both are
        // woken before the join.
        wake();
        FirstFrameGate::instance().wake();
        thread_.join();
        // The multi handle is freed only after the join, since run() uses it to its last step. A
        // second call finds the thread no longer joinable and skips this block.
        if (CURLM* multi = multi_.exchange(nullptr)) curl_->curl_multi_cleanup(multi);
    }
    std::lock_guard lock(mutex_);
    for (auto& job : queued_) leftovers_.push_back(std::move(job));
    queued_.clear();
    return std::move(leftovers_);
}

void HttpWorker::failQueued(const std::string& reason) {
    std::lock_guard lock(mutex_);
    unusable_ = reason;
    for (auto& job : queued_) {
        job->error = reason;
        finished_(std::move(job));
    }
    queued_.clear();
}

void HttpWorker::run() {
    // libcurl and the TLS libraries behind it are loaded once the title is on the screen.
    FirstFrameGate::instance().await(stopping_);
    if (stopping_) return;
    std::string error;
    curl_ = curlApi(&error);
    CURLM* multi = curl_ ? curl_->curl_multi_init() : nullptr;
    if (!multi) return failQueued(curl_ ? "cannot start libcurl" : "no libcurl: " + error);
    // From here wake() reaches the poll. Jobs queued earlier are picked up by the first
    // startQueued().
    multi_ = multi;
    while (!stopping_) {
        startQueued();
        int active = 0;
        curl_->curl_multi_perform(multi, &active);
        collectFinished();
        // A wakeup sent while the worker is not polling makes the next poll return at once, so a
        // job queued after startQueued() does not wait out the second.
        curl_->curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    for (Running& running : running_) {
        curl_->curl_multi_remove_handle(multi, running.handle);
        curl_->curl_easy_cleanup(running.handle);
        leftovers_.push_back(std::move(running.job));
    }
    running_.clear();
}

void HttpWorker::startQueued() {
    CURLM* multi = multi_;
    std::vector<std::unique_ptr<HttpJob>> fresh;
    {
        std::lock_guard lock(mutex_);
        // Swapping the queue out keeps the lock short: transfers are set up without holding up
        // submit().
        fresh.swap(queued_);
    }
    for (auto& job : fresh) {
        auto errorBuffer = std::make_unique<char[]>(CURL_ERROR_SIZE);
        CURL* handle = makeTransfer(*curl_, *job, errorBuffer.get());
        if (!handle) {
            job->error = "cannot start the transfer";
            finished_(std::move(job));
            continue;
        }
        curl_->curl_multi_add_handle(multi, handle);
        running_.push_back({std::move(job), handle, std::move(errorBuffer)});
    }
}

void HttpWorker::collectFinished() {
    CURLM* multi = multi_;
    int left = 0;
    while (CURLMsg* message = curl_->curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = std::find_if(running_.begin(), running_.end(), [&](const Running& r) {
            return r.handle == message->easy_handle;
        });
        if (found == running_.end()) continue;
        // Moved out before the erase, which invalidates `found`; `done` keeps the error buffer
        // alive until the handle is cleaned up.
        Running done = std::move(*found);
        running_.erase(found);
        finishTransfer(*curl_, *done.job, done.handle, message->data.result,
                       done.errorBuffer.get());
        curl_->curl_multi_remove_handle(multi, done.handle);
        curl_->curl_easy_cleanup(done.handle);
        finished_(std::move(done.job));
    }
}

}  // namespace engine
