/*
 * Holds one request and its outcome, and passes both to the request's callback. deliver() moves
 * the request, body and error out of the job, so it can run only once per job.
 */
#include "engine/HttpJob.h"

#include <utility>

#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Trace.h"

namespace engine {

HttpJob::HttpJob(HttpRequest* takenRequest, std::string jobUrl, const HttpLimits& jobLimits)
    : request(takenRequest), url(std::move(jobUrl)), limits(jobLimits) {}

HttpJob::~HttpJob() = default;

void HttpJob::deliver(HttpClient* client) {
    // The local reference keeps the request alive until the callback has returned.
    const RefPtr<HttpRequest> done = std::move(request);
    Trace::write("http", "answer tag=\"%s\" ok=%d status=%ld bytes=%zu", done->tag().c_str(),
                 succeeded ? 1 : 0, statusCode, body.size());
    HttpResponse response(done.get(), succeeded, statusCode, std::move(body), std::move(error));
    if (done->callback()) done->callback()(client, &response);
}

}  // namespace engine
