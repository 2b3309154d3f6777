/*
 * Hands links and questions to JavaScript as C strings; a typed answer comes back as allocated
 * text, which ask copies and frees.
 */
#include "WebDialogs.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(void, web_open_link, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});
// A cancelled prompt returns null, an empty answer an empty string. The extra byte holds the
// closing zero.
EM_JS(char*, web_prompt, (const char* title, const char* message, const char* choices), {
    const answer = window.prompt(UTF8ToString(title) + "\n\n" + UTF8ToString(message) + "\n(" +
                                 UTF8ToString(choices) + ")");
    if (answer === null) return 0;
    const bytes = lengthBytesUTF8(answer) + 1;
    const text = _malloc(bytes);
    stringToUTF8(answer, text, bytes);
    return text;
});
// clang-format on

namespace engine {

void WebLinkOpener::open(const std::string& url) { web_open_link(url.c_str()); }

// The answer must match a button's text exactly: with "Yes" and "No", typing "No" returns 1, but
// "no" returns -1, as cancelling does. Of two equal buttons the first is chosen.
int WebChoiceBox::ask(const std::string& title, const std::string& message,
                      const std::vector<std::string>& buttons) {
    std::string choices;
    for (const std::string& button : buttons) choices += (choices.empty() ? "" : ", ") + button;
    char* typed = web_prompt(title.c_str(), message.c_str(), choices.c_str());
    if (!typed) return -1;
    const std::string answer(typed);
    std::free(typed);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == answer) return int(i);
    return -1;
}

}  // namespace engine
