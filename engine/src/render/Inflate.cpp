/*
 * Inflates a compressed buffer in 16 KB steps through a stack chunk, testing the ceiling before
 * each step is added to the output.
 */
#include "render/Inflate.h"

#include <zlib.h>

namespace engine {

bool inflateBounded(const std::vector<std::uint8_t>& compressed, std::size_t limit,
                    std::vector<std::uint8_t>& out, std::string& error) {
    out.clear();
    z_stream stream{};
    // 15 + 32: a gzip or a zlib header, detected from the bytes.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        error = "inflate: cannot start";
        return false;
    }
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = uInt(compressed.size());
    std::uint8_t chunk[16384];
    int status = Z_OK;
    // Z_OK means there is more to do; the end of the stream or an error leaves the loop.
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = sizeof chunk - stream.avail_out;
        if (out.size() + produced > limit) {
            // Exactly limit bytes are still allowed. The status is overwritten because this chunk
            // may have come with Z_STREAM_END, which would count as success below.
            status = Z_MEM_ERROR;
            error = "inflate: more than " + std::to_string(limit) + " bytes";
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        // With the input used up and no end marker seen, zlib can make no progress and reports
        // Z_BUF_ERROR.
        if (status == Z_BUF_ERROR && stream.avail_in == 0) error = "inflate: truncated data";
    }
    inflateEnd(&stream);
    if (status == Z_STREAM_END) return true;
    if (error.empty())
        error = stream.msg ? std::string("inflate: ") + stream.msg : "inflate: bad data";
    out.clear();
    return false;
}

}  // namespace engine
