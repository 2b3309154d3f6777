#pragma once
// The promotion service's answer, read by position: a JSON object of two string members whose
// first key has four letters ({"name":"…","pack":"…"}). The body comes from the network, so
// every read stays inside it, whatever its length or content.
#include <string>
#include <vector>

struct PromotionAnswer {
    std::string name;
    std::string package;

    static PromotionAnswer parse(const std::vector<char>& body);
    // "market://details?id=%s" with the package percent-encoded, so that the text can never
    // add other parts to the link.
    static std::string storeLink(const std::string& package);
};
