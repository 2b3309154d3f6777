#pragma once
// The way through the game in one table: title, selection, the three treatment screens and
// back to the selection. Screens name where they go by stop; none includes another.
#include <functional>

namespace engine {
class Scene;
}

// The paint screen lies beside the way: it is reached from the selection and returns there.
enum class RouteStop { Title, Selection, PhaseOne, PhaseTwo, PhaseThree, Paint };

class GameRoute {
public:
    using SceneMaker = std::function<engine::Scene*()>;

    static engine::Scene* sceneAt(RouteStop stop);
    // The stop after the phase three is the selection again.
    static engine::Scene* nextAfter(RouteStop stop);
    // The title has nothing before it: null.
    static engine::Scene* previousBefore(RouteStop stop);
    // The same as makers for a screen's leave.
    static SceneMaker at(RouteStop stop);
    static SceneMaker next(RouteStop stop);
    static SceneMaker previous(RouteStop stop);
};
