#pragma once
// The answer to one request, handed to its callback on the engine thread. It lives for the
// duration of the callback only.
#include <string>
#include <vector>

namespace engine {

class HttpRequest;

class HttpResponse {
public:
    HttpResponse(HttpRequest* request, bool succeeded, long statusCode, std::vector<char> body,
                 std::string error)
        : request_(request),
          succeeded_(succeeded),
          statusCode_(statusCode),
          body_(std::move(body)),
          error_(std::move(error)) {}

    HttpRequest* request() const { return request_; }
    // The transfer completed with a 2xx status.
    bool succeeded() const { return succeeded_; }
    // 0 when no HTTP answer came (refused, timed out, refused redirect).
    long statusCode() const { return statusCode_; }
    // Whatever body arrived (also for error statuses), at most the client's limit.
    const std::vector<char>& body() const { return body_; }
    // Empty on success.
    const std::string& errorText() const { return error_; }

private:
    HttpRequest* request_;
    bool succeeded_;
    long statusCode_;
    std::vector<char> body_;
    std::string error_;
};

}  // namespace engine
