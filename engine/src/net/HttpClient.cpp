#include "engine/HttpClient.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/Director.h"
#include "engine/HttpRequest.h"
#include "engine/Trace.h"
#include "net/HttpWorker.h"

namespace engine {

HttpClient& HttpClient::instance() {
    // The director is made first so that it outlives the client at exit (the worker posts to
    // it until it is joined).
    Director::instance();
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    // Before the worker thread exists: libcurl's global set-up is not meant to race threads.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpClient::~HttpClient() { shutdown(); }

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    Trace::write("http", "get %s tag=\"%s\"", request->url().c_str(), request->tag().c_str());
    auto job = std::make_unique<HttpJob>(request, request->url(), limits_);
    if (!offlineReason_.empty()) {
        job->error = offlineReason_;
        deliverLater(std::move(job));
        return;
    }
    if (!worker_) {
        worker_ = std::make_unique<HttpWorker>(
            [this](std::unique_ptr<HttpJob> done) { deliverLater(std::move(done)); });
    }
    worker_->submit(std::move(job));
}

void HttpClient::deliverLater(std::unique_ptr<HttpJob> job) {
    // Moved, not copied: the engine thread must hold the only reference, so the job and its
    // request are never released on the worker thread.
    Director::instance().post(
        [this, answer = std::shared_ptr<HttpJob>(std::move(job))] { answer->deliver(this); });
}

void HttpClient::shutdown() {
    if (!worker_) return;
    // The unfinished jobs are destroyed here, on the caller's thread, releasing their requests.
    worker_->stop();
    worker_.reset();
}

}  // namespace engine
