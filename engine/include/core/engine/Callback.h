#pragma once
// Identity of a member-function callback (target object + member pointer), so that a timer
// scheduled twice with the same callback is recognised, and so that screens can pass plain
// member-function pointers of their own classes.
#include <array>
#include <cstring>
#include <functional>

namespace engine {

class Object;

struct CallbackKey {
    const void* target = nullptr;
    std::array<unsigned char, 16> member{};

    bool operator==(const CallbackKey&) const = default;

    template <class T, class M>
    static CallbackKey of(const T* target, M method) {
        static_assert(sizeof(M) <= sizeof(member), "member pointer too large");
        CallbackKey key;
        key.target = target;
        std::memcpy(key.member.data(), &method, sizeof(M));
        return key;
    }
};

}  // namespace engine
