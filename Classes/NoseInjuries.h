#pragma once
// The small injuries and scratches on the nose in phases one and two, in drawing order, on the
// nose layer's page.
#include <array>

struct NoseMark {
    const char* image;
    float x, y, rotation;
};

inline constexpr std::array<NoseMark, 9> kNoseInjuries = {{
    {"Injury1.png", 350, 370, 0},
    {"Injury2.png", 300, 330, -90},
    {"Injury4.png", 345, 350, 0},
    {"Injury4.png", 320, 380, 0},
    {"Injury4.png", 280, 340, 0},
    {"Injury1.png", 470, 350, 0},
    {"Injury2.png", 450, 400, 0},
    {"Injury4.png", 450, 370, 0},
    {"Injury4.png", 480, 365, 0},
}};
