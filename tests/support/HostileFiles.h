#pragma once
// Small hostile files made on the spot (pictures whose headers lie, particle descriptions that
// embed them) and the yardstick their handling is timed against: decoding a real picture of
// the pack, measured in the same test.
#include <functional>
#include <string>

namespace testing_support {

// A complete RGBA PNG of that size, all pixels opaque white.
std::string pngFile(int width, int height);
// A 2 × 2 PNG whose text chunk claims ~2 GB, far more than the file holds.
std::string pngWithChunkPastTheEnd();
// A PNG whose header claims that size, followed by a few bytes of picture data.
std::string pngClaiming(unsigned width, unsigned height);
// An uncompressed 8-bit grey TIFF of that size, or one whose header claims another size.
std::string tiffFile(unsigned width, unsigned height);
std::string tiffClaiming(unsigned width, unsigned height);
// A BMP header claiming that size with no pixels: the kind of file other decoders size from.
std::string bmpClaiming(int width, int height);
// A TrueType or OpenType font file with its outlines (glyf, CFF) zeroed: it still opens.
std::string fontWithoutOutlines(std::string font);
// A particle description property list embedding `image` (base64, uncompressed).
std::string particlesEmbedding(const std::string& image);

double secondsOf(const std::function<void()>& work);
// The fastest of three decodes of the pack's largest picture (BLACKPART.png, 1600 x 2200) as
// full-colour RGBA, by libpng.
double packDecodeSeconds();
// Runs `work` on a thread of its own and waits at most `limit` seconds; false when it had not
// finished by then (the thread is left behind: the test has already failed).
bool finishesWithin(double limit, std::function<void()> work);

}  // namespace testing_support
