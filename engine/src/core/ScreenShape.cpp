/*
 * Checks a screen's pixel size against limits for its sides and its proportions; reason is written
 * only on a refusal.
 */
#include "engine/ScreenShape.h"

#include <algorithm>

namespace engine {

bool ScreenShape::accepts(int width, int height, std::string& reason) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (std::min(width, height) < kMinSide || std::max(width, height) > kMaxSide) {
        reason = size + " is not " + std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) +
                 " pixels a side";
        return false;
    }
    // Works the same for upright and wide screens: if the limit were 3, 300 x 900 would pass and
    // 901 x 300 would not.
    if (std::max(width, height) > kMaxAspect * std::min(width, height)) {
        reason = size + " is more than " + std::to_string(kMaxAspect) + " times longer than wide";
        return false;
    }
    return true;
}

}  // namespace engine
