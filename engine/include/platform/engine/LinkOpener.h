#pragma once
// Hands a link that has passed every check to the system (a browser), behind the back end.
#include <string>

namespace engine {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(const std::string& url) = 0;
    // Where the link opens here: a platform with no store app may open a store link at the
    // store's web page. The link itself unless the platform says otherwise.
    virtual std::string webAddress(const std::string& url) const { return url; }
};

}  // namespace engine
