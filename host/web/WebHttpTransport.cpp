/*
 * Runs HTTP jobs through the page. submit numbers a job, keeps it in running_ and hands its
 * address and limits to JavaScript; the page later calls wendlow_http_done with that number, and
 * finish takes the job out, fills in the result and passes it to the finished callback. The
 * session owns a job from submit until finish or stop gives it away. The exported function has no
 * object of its own, so it reaches the newest session through gSession.
 */
#include "WebHttpTransport.h"

#include <emscripten.h>

#include <map>
#include <string>

#include "engine/HttpJob.h"

// clang-format off
EM_JS(void, web_http_get, (int id, const char* url, int timeoutMs, int maxBytes), {
    Module.wendlowHttp.get(id, UTF8ToString(url), timeoutMs, maxBytes);
});
EM_JS(void, web_http_abandon, (int id), {
    Module.wendlowHttp.abandon(id);
});
// clang-format on

namespace engine {

namespace {

class FetchSession;
FetchSession* gSession = nullptr;  // the one the page answers to

class FetchSession final : public HttpSession {
public:
    explicit FetchSession(HttpTransport::Finished finished) : finished_(std::move(finished)) {
        gSession = this;
    }
    // Jobs still running are abandoned and destroyed without a callback. The pointer is cleared
    // only if it is still this session's, so a newer session keeps receiving its answers.
    ~FetchSession() override {
        stop();
        if (gSession == this) gSession = nullptr;
    }

    void submit(std::unique_ptr<HttpJob> job) override {
        const int id = nextId_++;
        // The job itself stays where it is when its unique_ptr moves into the map, so this
        // reference remains valid.
        const HttpJob& started = *job;
        running_.emplace(id, std::move(job));
        web_http_get(id, started.url.c_str(), int(started.limits.totalTimeout.count()),
                     int(started.limits.maxBodyBytes));
    }

    // Unfinished jobs go back to the caller and finished_ is not called for them. With the map
    // empty, a late answer finds no job.
    std::vector<std::unique_ptr<HttpJob>> stop() override {
        std::vector<std::unique_ptr<HttpJob>> left;
        for (auto& [id, job] : running_) {
            web_http_abandon(id);
            left.push_back(std::move(job));
        }
        running_.clear();
        return left;
    }

    // The page's answer to transfer `id`: the status and body, or an error text.
    void finish(int id, int status, std::vector<char> body, std::string error) {
        auto it = running_.find(id);
        // An answer for a job already finished or stopped is dropped.
        if (it == running_.end()) return;
        std::unique_ptr<HttpJob> job = std::move(it->second);
        // Taken out before the callback runs, so the callback may submit or stop without meeting
        // this job again.
        running_.erase(it);
        job->statusCode = status;
        if (error.empty() && body.size() > job->limits.maxBodyBytes) {
            error = "body larger than " + std::to_string(job->limits.maxBodyBytes) + " bytes";
            body.clear();
        }
        // The first error wins: the page's, then the size, then the status. A 404 fails the job
        // but keeps its body, while a body over the limit is emptied.
        if (error.empty() && (status < 200 || status >= 300))
            error = "HTTP status " + std::to_string(status);
        job->body = std::move(body);
        job->error = std::move(error);
        job->succeeded = job->error.empty();
        finished_(std::move(job));
    }

private:
    HttpTransport::Finished finished_;
    std::map<int, std::unique_ptr<HttpJob>> running_;
    int nextId_ = 1;
};

}  // namespace

std::unique_ptr<HttpSession> WebHttpTransport::start(Finished finished) {
    return std::make_unique<FetchSession>(std::move(finished));
}

}  // namespace engine

// `bytes` bytes of body at `body` (the page frees them), or an error text.
extern "C" EMSCRIPTEN_KEEPALIVE void wendlow_http_done(int id, int status, const char* body,
                                                       int bytes, const char* error) {
    if (!engine::gSession) return;
    // The body is copied, so the page may free its buffer after this call. A null error counts as
    // none.
    engine::gSession->finish(id, status, std::vector<char>(body, body + bytes), error ? error : "");
}
