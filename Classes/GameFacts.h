#pragma once
// Wendlow's facts for the engine: its name, its screens' size, its voice lines, its gate words.
#include "engine/GameFacts.h"

engine::GameFacts wendlowFacts();
