#pragma once
// Argument lists that end at the first null, as the old variadic calls did, but type-checked and
// safe when the caller forgets the terminator.
#include <concepts>
#include <vector>

class QelNullTerminated {
public:
    // The items before the first null, in order.
    template <class T, std::convertible_to<T*>... Items>
    static std::vector<T*> collect(Items... items) {
        std::vector<T*> taken;
        taken.reserve(sizeof...(items));
        bool open = true;
        ((open = open && static_cast<T*>(items) != nullptr,
          open ? taken.push_back(static_cast<T*>(items)) : void()),
         ...);
        return taken;
    }

    // The same for a list that is already built.
    template <class T>
    static std::vector<T*> collect(const std::vector<T*>& items) {
        std::vector<T*> taken;
        for (T* item : items) {
            if (!item) break;
            taken.push_back(item);
        }
        return taken;
    }
};
