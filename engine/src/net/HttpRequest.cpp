/*
 * Holds a reference on the callback's target until it is replaced or the request is destroyed.
 */
#include "engine/HttpRequest.h"

namespace engine {

HttpRequest::~HttpRequest() {
    if (target_) target_->release();
}

void HttpRequest::setResponseCallback(Object* target, HttpCallback callback) {
    // Retaining first keeps the target alive when the same one is set again.
    if (target) target->retain();
    if (target_) target_->release();
    target_ = target;
    callback_ = std::move(callback);
}

}  // namespace engine
