#pragma once
// What the browser itself offers for links and questions: a new tab (window.open) and its
// prompt, which shows the question with its answers; the button whose text is typed is chosen.
#include "engine/ChoiceBox.h"
#include "engine/LinkOpener.h"

namespace engine {

class WebLinkOpener final : public LinkOpener {
public:
    void open(const std::string& url) override;
};

class WebChoiceBox final : public ChoiceBox {
public:
    int ask(const std::string& title, const std::string& message,
            const std::vector<std::string>& buttons) override;
};

}  // namespace engine
