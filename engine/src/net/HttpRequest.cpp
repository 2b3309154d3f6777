/*
 * Stores a request's response callback and the target object passed with it.
 */
#include "engine/HttpRequest.h"

namespace engine {

void HttpRequest::setResponseCallback(Object* target, HttpCallback callback) {
    target_ = target;
    callback_ = std::move(callback);
}

}  // namespace engine
