#pragma once
// Asynchronous HTTP GET. Transfers run in the installed transport (see Backends.h); each answer is
// delivered on the engine thread at step 1 of a frame (through Director::post), then the request is
// released.
//
// Only http and https, at most 3 redirects, bounded time and body size: a bad or hostile
// server can make a request fail, never hang the game or flood its memory. Requests carry no
// identifier of the device.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class HttpRequest;
class HttpSession;
struct HttpJob;

struct HttpLimits {
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000};
    // A transfer slower than this many bytes a second for `lowSpeedTime` is given up.
    long lowSpeedBytesPerSecond = 1;
    std::chrono::seconds lowSpeedTime{10};
    std::size_t maxBodyBytes = 1 << 20;
    long maxRedirects = 3;
};

class HttpClient {
public:
    static HttpClient& instance();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Retains the request until its answer has been delivered.
    void send(HttpRequest* request);

    // Applies to requests sent afterwards (tests use short ones).
    void setLimits(const HttpLimits& limits) { limits_ = limits; }
    const HttpLimits& limits() const { return limits_; }

    // A non-empty reason keeps every later request off the network: it is still traced, and
    // answered as failed with this reason as its error text on a coming frame.
    void setOffline(std::string reason) { offlineReason_ = std::move(reason); }

    // Gives up every running or queued transfer and joins the worker; their requests are
    // released without an answer. Call on the engine thread (hosts at exit, tests). A later
    // send starts a new worker.
    void shutdown();

private:
    HttpClient();
    // Any thread: the answer reaches its callback on the engine thread.
    void deliverLater(std::unique_ptr<HttpJob> job);

    std::unique_ptr<HttpSession> session_;
    HttpLimits limits_;
    std::string offlineReason_;
};

}  // namespace engine
