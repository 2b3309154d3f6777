/*
 * Collects the texts of an array's string objects, in array order, and moves them into an engine
 * frame animation.
 */
#include "QelFrameAnimation.h"

#include "engine/StringObject.h"

engine::FrameAnimation* QelFrameAnimation::applyFrame(float delay, engine::ObjectArray* names) {
    std::vector<std::string> files;
    // A null array leaves the list empty, and create still runs with it.
    if (names) {
        for (const engine::RefPtr<engine::Object>& entry : names->objects())
            if (auto* name = dynamic_cast<engine::StringObject*>(entry.get()))
                files.push_back(name->text());
    }
    return engine::FrameAnimation::create(std::move(files), delay);
}
