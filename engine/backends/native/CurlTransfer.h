#pragma once
// The libcurl side of one job: an easy handle set up with the job's limits, and the reading of
// its outcome.
#include <curl/curl.h>

#include "engine/HttpJob.h"
#include "native/CurlApi.h"

namespace engine {

// Null when libcurl cannot make a handle (out of memory).
CURL* makeTransfer(const CurlApi& curl, HttpJob& job, char* errorBuffer);
// Fills the job's outcome from the finished handle.
void finishTransfer(const CurlApi& curl, HttpJob& job, CURL* handle, CURLcode result,
                    const char* errorBuffer);

}  // namespace engine
