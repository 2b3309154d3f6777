#pragma once
// One GET request: the address, a tag the answer carries back, and who hears the answer.
//
// Made with `new` (one reference, the sender's); HttpClient::send keeps its own reference, so
// the sender releases it right after sending. The target is retained until the request itself
// is destroyed, so an answer never reaches a freed object.
#include <functional>
#include <string>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

class HttpClient;
class HttpResponse;

using HttpCallback = std::function<void(HttpClient*, HttpResponse*)>;

class HttpRequest : public Object {
public:
    HttpRequest() = default;

    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& url() const { return url_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& tag() const { return tag_; }

    // `target` may be null for a plain function.
    void setResponseCallback(Object* target, HttpCallback callback);

    template <class T>
    void setResponseCallback(T* target, void (T::*method)(HttpClient*, HttpResponse*)) {
        static_assert(std::is_base_of_v<Object, T>, "the target must be an engine object");
        setResponseCallback(static_cast<Object*>(target),
                            [target, method](HttpClient* client, HttpResponse* response) {
                                (target->*method)(client, response);
                            });
    }

    Object* target() const { return target_.get(); }
    const HttpCallback& callback() const { return callback_; }

private:
    std::string url_;
    std::string tag_;
    RefPtr<Object> target_;
    HttpCallback callback_;
};

}  // namespace engine
