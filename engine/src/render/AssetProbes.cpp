/*
 * Checks whether particle files and fonts can be used, leaving a reason in error when they cannot.
 * Decoded pictures are thrown away; only the verdict counts.
 */
#include "engine/AssetProbe.h"
#include "engine/Image.h"
#include "engine/ParticleDescription.h"
#include "render/FontFile.h"
#include "render/TextRasterizer.h"

namespace engine {

bool probeParticleFile(const std::string& name, std::string& error) {
    ParticleDescription description;
    if (!loadParticleDescription(name, description, error)) return false;
    // An embedded picture takes precedence: the texture file is then not looked for, and a bad
    // embedded picture fails the probe even if that file exists.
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

bool probeFont(const std::string& name, std::string& error) {
    const std::string path = fontPathFor(name);
    if (path.empty()) {
        error = "file not found";
        return false;
    }
    return canOpenFont(path, error);
}

}  // namespace engine
