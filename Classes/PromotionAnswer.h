#pragma once
// The promotion service's answer, read by position: a JSON object of two string members whose
// first key has four letters ({"name":"…","pack":"…"}). The body comes from the network, so
// every read stays inside it, whatever its length or content.
#include <string>
#include <vector>

struct PromotionAnswer {
    // A store package identifier is a file name on the device, so never longer than this; a
    // longer answer is cut here, before it reaches any label. (The name is at most 35 by its
    // positions.) Both are cut between characters, and each byte that is not UTF-8 becomes the
    // replacement mark (three bytes).
    static constexpr std::size_t kMaxPackageLength = 255;

    std::string name;
    std::string package;

    static PromotionAnswer parse(const std::vector<char>& body);
    // "market://details?id=%s" with the package percent-encoded, so that the text can never
    // add other parts to the link.
    static std::string storeLink(const std::string& package);
};
