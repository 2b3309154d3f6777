#pragma once
// Links to the desktop's browser through xdg-open, with the link as its one argument (no shell).
#include "engine/LinkOpener.h"

namespace engine {

class XdgLinkOpener final : public LinkOpener {
public:
    void open(const std::string& url) override;
};

}  // namespace engine
