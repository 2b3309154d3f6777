// libFuzzer entry: any body from the promotion service gives a name and a package within their
// natural lengths (a byte that is not UTF-8 shows as a three-byte replacement mark), both valid
// UTF-8, a store link that is one link, and log text that stays on one line and is UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "PromotionAnswer.h"
#include "engine/PrintableText.h"
#include "engine/Utf8.h"

namespace {
bool isLinkCharacter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '%';
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<char> body(data, data + size);
    const PromotionAnswer answer = PromotionAnswer::parse(body);
    if (answer.name.size() > 3 * 35 ||
        answer.package.size() > 3 * PromotionAnswer::kMaxPackageLength)
        __builtin_trap();
    if (!engine::isValidUtf8(answer.name) || !engine::isValidUtf8(answer.package)) __builtin_trap();
    const std::string prefix = "market://details?id=";
    const std::string link = PromotionAnswer::storeLink(answer.package);
    if (link.compare(0, prefix.size(), prefix) != 0) __builtin_trap();
    for (std::size_t i = prefix.size(); i < link.size(); ++i)
        if (!isLinkCharacter(static_cast<unsigned char>(link[i]))) __builtin_trap();
    const std::string logged = engine::printable(std::string(body.begin(), body.end()));
    if (engine::hasControlCharacters(logged) || !engine::isValidUtf8(logged)) __builtin_trap();
    return 0;
}
