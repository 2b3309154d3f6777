#pragma once
// The one scene manager: runs the frame loop in its fixed order, owns the scene stack, the
// scheduler, the action manager, the texture and sprite-frame caches and the renderer.
//
// Frame order: 1 queued input and posted work, 2 actions, 3 updates then timers, 4 a pending
// scene change, 5 draw, 6 drain the autorelease pool.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/Geometry.h"
#include "engine/InputDispatcher.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "engine/View.h"

namespace engine {

class Node;
class Scene;
class RenderDevice;

class Director {
public:
    static Director& instance();

    // --- the view ---
    bool hasView() const { return hasView_; }
    View& view() {
        hasView_ = true;
        return view_;
    }
    // Always the design size (320 × 480 for the game).
    Size windowSize() const { return view_.designResolution(); }
    Vec2 convertToGL(Vec2 view) const { return view_.convertToGL(view); }
    Vec2 convertToView(Vec2 gl) const { return view_.convertToView(gl); }

    // --- scenes ---
    void runWithScene(Scene* scene);
    // Takes effect at step 4 of this frame.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    Scene* runningScene() const { return running_; }
    // True while a transition is the running scene.
    bool inTransition() const;

    // --- time ---
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double animationInterval() const { return interval_; }
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool displaysStats() const { return displayStats_; }
    // Seconds of game time since the start (frames × their steps).
    double totalTime() const { return totalTime_; }
    unsigned long frameCount() const { return frames_; }

    // --- the frame ---
    // One frame with the given step; draws and presents when a device is set and the director
    // is animating.
    void mainLoop(float dt);
    // Only steps 1–4 and 6, no drawing.
    void tick(float dt);
    // Draws the running scene into the current target with the frame projection and presents.
    void drawScene() { drawFrame(true); }
    // Off (headless runs): frames are walked as if drawn but the device rasterises nothing;
    // rasterizeCurrentFrame() makes the picture when someone reads the screen back.
    void setRasterizeEveryFrame(bool on) { rasterizeEveryFrame_ = on; }
    void rasterizeCurrentFrame();

    // A node drawn above whatever scene runs, on every screen (captions). The director keeps
    // it running and calls its update(dt) at the end of each tick, after the scene change, so
    // it sees everything the frame started. Null removes it.
    void setOverlay(Node* overlay);
    Node* overlay() const { return overlay_; }

    // Thread-safe: runs `work` on the engine thread at step 1 of the next frame.
    void post(std::function<void()> work);
    // Thread-safe: queues an input event for step 1.
    void queueInput(const InputEvent& event);

    // --- services ---
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    TextureCache& textureCache() { return textures_; }
    SpriteFrameCache& spriteFrameCache() { return frames_cache_; }
    Renderer& renderer() { return renderer_; }
    InputDispatcher& inputDispatcher() { return input_; }
    void setRenderDevice(RenderDevice* device);
    RenderDevice* renderDevice() const { return renderer_.device(); }
    void setClearColor(Color4B color) { clearColor_ = color; }

    // Drops every scene, timer, action, texture, observer and queued event and starts afresh
    // (tests and hosts shutting down). The render device is kept.
    void reset();

private:
    Director() = default;
    void deliverQueued();
    void switchToNextScene();
    void setNextScene(Scene* scene);
    void drawFrame(bool rasterize);
    void decodeWhatTheFrameShows();

    View view_;
    bool hasView_ = false;
    Scheduler scheduler_;
    ActionManager actions_;
    TextureCache textures_;
    SpriteFrameCache frames_cache_;
    Renderer renderer_;
    InputDispatcher input_;

    Scene* running_ = nullptr;   // retained
    Scene* next_ = nullptr;      // retained
    std::vector<Scene*> stack_;  // retained, running scene on top
    Node* overlay_ = nullptr;    // retained
    bool cleanupOnSwitch_ = true;

    double interval_ = 1.0 / 60.0;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
    bool displayStats_ = false;
    bool rasterizeEveryFrame_ = true;
    bool frameRasterized_ = false;
    unsigned decodedGeneration_ = 0;  // the textures' pending generation at the last look
    std::vector<Texture*> waiting_;   // scratch of that look
    double totalTime_ = 0;
    unsigned long frames_ = 0;
    Color4B clearColor_{0, 0, 0, 255};

    std::mutex queueMutex_;
    std::vector<std::function<void()>> posted_, postedRunning_;
    std::vector<InputEvent> inputs_, inputsRunning_;
};

}  // namespace engine
