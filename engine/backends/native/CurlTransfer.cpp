/*
 * Turns a job into a configured easy handle and, once the transfer ends, its result into the job's
 * outcome. While it runs, collectBody appends to the job's body and flags an overrun, which
 * finishTransfer reads afterwards. The handle keeps pointers to the job and the error buffer, so
 * both must outlive the transfer.
 */
#include "native/CurlTransfer.h"

#include <string>

namespace engine {
namespace {

// Counting here catches bodies without a Content-Length, and ones that lie about it.
std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* job = static_cast<HttpJob*>(user);
    std::size_t bytes = size * count;
    // A chunk that would overrun is refused whole: with a limit of 1000 and 900 held, 200 more
    // bytes leave 900 and set the flag.
    if (job->body.size() + bytes > job->limits.maxBodyBytes) {
        job->bodyTooLarge = true;
        return 0;  // anything but `bytes` aborts the transfer
    }
    job->body.insert(job->body.end(), data, data + bytes);
    return bytes;
}

std::string describe(const CurlApi& curl, CURLcode result, const char* errorBuffer) {
    if (errorBuffer && errorBuffer[0]) return errorBuffer;
    return curl.curl_easy_strerror(result);
}

}  // namespace

CURL* makeTransfer(const CurlApi& curl, HttpJob& job, char* errorBuffer) {
    CURL* handle = curl.curl_easy_init();
    if (!handle) return nullptr;
    // Emptied first, since describe falls back to libcurl's general text only when the buffer is
    // blank.
    errorBuffer[0] = '\0';
    const HttpLimits& limits = job.limits;
    curl.curl_easy_setopt(handle, CURLOPT_URL, job.url.c_str());
    curl.curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl.curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl.curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl.curl_easy_setopt(handle, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl.curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                          static_cast<long>(limits.connectTimeout.count()));
    curl.curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS,
                          static_cast<long>(limits.totalTimeout.count()));
    curl.curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    curl.curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME,
                          static_cast<long>(limits.lowSpeedTime.count()));
    // Stops a transfer early when the server declares too large a size; collectBody covers the
    // rest.
    curl.curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                          static_cast<curl_off_t>(limits.maxBodyBytes));
    curl.curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &collectBody);
    curl.curl_easy_setopt(handle, CURLOPT_WRITEDATA, &job);
    curl.curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl.curl_easy_setopt(handle, CURLOPT_PRIVATE, &job);
    return handle;
}

void finishTransfer(const CurlApi& curl, HttpJob& job, CURL* handle, CURLcode result,
                    const char* errorBuffer) {
    curl.curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &job.statusCode);
    // Tested before the general failure, because collectBody's abort arrives as a mere write
    // error.
    if (job.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        job.error = "body larger than " + std::to_string(job.limits.maxBodyBytes) + " bytes";
        job.body.clear();
    } else if (result != CURLE_OK) {
        job.error = describe(curl, result, errorBuffer);
    } else if (job.statusCode < 200 || job.statusCode >= 300) {
        job.error = "HTTP status " + std::to_string(job.statusCode);
    }
    // Success means no branch set an error, so the job must come in with an empty one. A 204
    // passes; a 404 fails but keeps its body.
    job.succeeded = job.error.empty();
}

}  // namespace engine
