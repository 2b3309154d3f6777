#pragma once
// Links leave the game through the page: it asks the grown-ups' question in the canvas
// (wendlow-gate.js) and opens the link in a new tab only after the right answer.
#include "engine/LinkOpener.h"

namespace engine {

class WebLinkOpener final : public LinkOpener {
public:
    void open(const std::string& url) override;
    std::string webAddress(const std::string& url) const override;
};

}  // namespace engine
