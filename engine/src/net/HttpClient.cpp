#include "engine/HttpClient.h"

#include "engine/Backends.h"
#include "engine/Director.h"
#include "engine/HttpRequest.h"
#include "engine/HttpTransport.h"
#include "engine/Trace.h"

namespace engine {

HttpClient& HttpClient::instance() {
    // The director is made first so that it outlives the client at exit (the worker posts to
    // it until it is joined).
    Director::instance();
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() = default;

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
    if (!session_ && backends().http) {
        session_ = backends().http->start(
            [this](std::unique_ptr<HttpJob> done) { deliverLater(std::move(done)); });
    }
    if (!session_) {
        job->error = "no HTTP transport";
        deliverLater(std::move(job));
        return;
    }
    session_->submit(std::move(job));
}

void HttpClient::deliverLater(std::unique_ptr<HttpJob> job) {
    // Moved, not copied: the engine thread must hold the only reference, so the job and its
    // request are never released on the worker thread.
    Director::instance().post(
        [this, answer = std::shared_ptr<HttpJob>(std::move(job))] { answer->deliver(this); });
}

void HttpClient::shutdown() {
    if (!session_) return;
    // The unfinished jobs are destroyed here, on the caller's thread, releasing their requests.
    session_->stop();
    session_.reset();
}

}  // namespace engine
