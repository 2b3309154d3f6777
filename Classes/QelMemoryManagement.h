#pragma once
// The texture cache under the toolkit's names.
#include <string>

class QelMemoryManagement {
public:
    static void releaseAllImageCatch();
    static void releaseUnusedImageCatch();
    static void releaseImageCatchForName(const std::string& file);
    // Writes the cache's report to the log.
    static void fetchImageCatchMemory();
};
