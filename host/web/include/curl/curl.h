#pragma once
// The browser build has no libcurl: the page's fetch carries every request (see net/HttpWorker.h
// beside this folder). The client's one global libcurl call has nothing to set up here.
#define CURL_GLOBAL_DEFAULT 0
inline int curl_global_init(long) { return 0; }
