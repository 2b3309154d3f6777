#pragma once
// Reading a file of the writable folder. Anything on the device may have put something else
// there under the expected name (a huge sparse file, a FIFO, a link to an endless device), so
// only a regular file of a bounded size is read, and opening it never waits.
#include <cstddef>
#include <string>

namespace engine {

enum class BoundedRead { Read, Missing, Refused };

// Fills `out` with the whole file when it is a regular file of at most `maxBytes`. Missing: no
// such file (nothing to say about it). Refused: `reason` says why, for one log line.
BoundedRead readBoundedFile(const std::string& path, std::size_t maxBytes, std::string& out,
                            std::string& reason);

}  // namespace engine
