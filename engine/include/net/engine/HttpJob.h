#pragma once
// One request on its way: what the worker needs to run it and what it found. The request object
// itself is only ever touched on the engine thread (reference counts are not atomic).
#include <string>
#include <vector>

#include "engine/HttpClient.h"
#include "engine/Object.h"

namespace engine {

class HttpRequest;

struct HttpJob {
    // Keeps the request until the answer is delivered; a job dropped without delivery
    // (abandoned at exit, or its delivery discarded by a director reset) lets it go too.
    HttpJob(HttpRequest* request, std::string url, const HttpLimits& limits);
    ~HttpJob();
    HttpJob(const HttpJob&) = delete;
    HttpJob& operator=(const HttpJob&) = delete;

    // Engine thread: hands the answer to the callback and releases the request.
    void deliver(HttpClient* client);

    RefPtr<HttpRequest> request;
    std::string url;
    HttpLimits limits;

    bool succeeded = false;
    long statusCode = 0;
    std::vector<char> body;
    std::string error;
    bool bodyTooLarge = false;
};

}  // namespace engine
