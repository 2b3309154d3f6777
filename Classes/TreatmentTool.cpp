/*
 * Tests a touch against the handle's box in its parent's space.
 */
#include "TreatmentTool.h"

#include "engine/Node.h"

bool TreatmentTool::grab(engine::Vec2 at) { return handle()->boundingBox().containsPoint(at); }
