/*
 * Tests whether particle files and fonts can be used, by loading them and trying what they depend
 * on, and puts the reason for a failure in error.
 */
#include <algorithm>

#include "engine/AssetProbe.h"
#include "engine/Image.h"
#include "engine/ParticleDescription.h"
#include "render/FontCoverage.h"
#include "render/FontFile.h"
#include "render/TextRasterizer.h"

namespace engine {

bool probeParticleFile(const std::string& name, std::string& error) {
    ParticleDescription description;
    if (!loadParticleDescription(name, description, error)) return false;
    // An embedded picture decides alone: when it fails to decode, the texture file name is not
    // tried.
    if (!description.embeddedImage.empty()) {
        Image image;
        if (decodeImage(description.embeddedImage, image, error, ImageFormats::PngOrTiff))
            return true;
        error = "embedded image: " + error;
        return false;
    }
    if (probeImage(description.textureFileName, error)) return true;
    error = "texture " + description.textureFileName + ": " + error;
    return false;
}

bool probeFont(const std::string& name, std::string_view characters, std::string& error) {
    const std::string path = fontPathFor(name);
    if (path.empty()) {
        error = "file not found";
        return false;
    }
    // This comes first because charactersNotDrawn passes on no error: a font that cannot be opened
    // would be reported as missing its characters.
    if (!canOpenFont(path, error)) return false;
    const std::vector<std::string> missing = charactersNotDrawn(path, characters);
    if (missing.empty()) return true;
    // A few of them name the fault; all of them would fill the screen.
    constexpr std::size_t kNamed = 12;
    // With 15 missing, the message counts 15, names the first twelve and ends in an ellipsis.
    error = "draws nothing for " + std::to_string(missing.size()) + " of its characters:";
    for (std::size_t i = 0; i < std::min(missing.size(), kNamed); ++i) error += " " + missing[i];
    if (missing.size() > kNamed) error += " …";
    return false;
}

}  // namespace engine
