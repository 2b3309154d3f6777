#pragma once
// Hands a link that has passed every check to the system (a browser), behind the back end.
#include <string>

namespace engine {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(const std::string& url) = 0;
};

}  // namespace engine
