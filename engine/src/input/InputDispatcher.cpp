#include "engine/InputDispatcher.h"

namespace engine {

// Delivery arrives with the input layer.
struct InputDispatcher::Impl {};

InputDispatcher::~InputDispatcher() { delete impl_; }

void InputDispatcher::reset() {}

void InputDispatcher::dispatch(Scene*, const InputEvent&) {}

}  // namespace engine
