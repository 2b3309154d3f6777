#pragma once
// A pointing hand that bobs up and down on the spot it shows, moved from spot to spot.
#include "EngineServices.h"

class BobbingHand {
public:
    // Starts the hand bobbing where it stands.
    void attach(engine::Sprite* hand);
    // Places the hand at a window point and starts its bob there; nothing when it bobs there
    // already, since a restarted bob would jerk.
    void bobAt(engine::Vec2 at);
    // Takes the hand off the page, bobbing where nobody sees it.
    void park();
    // Stops the hand where it is and forgets its spot: the next bobAt starts afresh.
    void forgetSpot();
    engine::Vec2 spot() const { return rest_; }

    // The bob itself: down by `dip` window points and back, for ever.
    static engine::Action* bobForever(float dip);

private:
    engine::Sprite* hand_ = nullptr;
    // Where the bob started, in window points.
    engine::Vec2 rest_;
};
