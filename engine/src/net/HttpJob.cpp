#include "engine/HttpJob.h"

#include <utility>

#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Trace.h"

namespace engine {

HttpJob::HttpJob(HttpRequest* request_, std::string url_, const HttpLimits& limits_)
    : request(request_), url(std::move(url_)), limits(limits_) {}

HttpJob::~HttpJob() {
    if (request) request->release();
}

void HttpJob::deliver(HttpClient* client) {
    HttpRequest* done = std::exchange(request, nullptr);
    Trace::write("http", "answer tag=\"%s\" ok=%d status=%ld bytes=%zu", done->tag().c_str(),
                 succeeded ? 1 : 0, statusCode, body.size());
    HttpResponse response(done, succeeded, statusCode, std::move(body), std::move(error));
    if (done->callback()) done->callback()(client, &response);
    done->release();
}

}  // namespace engine
