/*
 * Runs whole game screens on the headless engine, with the built asset pack, known globals, a
 * captured trace and a local server as promotion host. A touch goes from the layer's space to
 * window points, then to view coordinates and into the input queue, and a frame is run after each
 * event. The checks then look at node positions, textures in the cache and trace lines. SetUp and
 * TearDown wrap those of the base fixture, which must run first and last.
 */
#include "ScreenFixture.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <thread>

#include "DesignSpace.h"
#include "GameSettings.h"
#include "Globals.h"
#include "TreatmentScreen.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/Graphics.h"
#include "engine/HttpClient.h"
#include "engine/Layer.h"
#include "engine/Platform.h"
#include "engine/TextureCache.h"

namespace testing_support {

using namespace engine;

std::string testName(std::string description) {
    // isalnum is undefined for negative values, which a plain char may hold, hence the cast. "a-b
    // c" becomes "a_b_c".
    for (char& c : description)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return description;
}

void ScreenFixture::SetUp() {
    HeadlessFixture::SetUp();
    // The base SetUp has just pointed the root at the temporary asset folder; that folder now
    // becomes the overlay, so images a test writes land there and not in the built pack.
    FileUtils::instance().setAssetRoot(WENDLOW_BINARY_DIR "/assets");
    FileUtils::instance().setAssetOverlay(assetDir().string());
    Platform::setLanguageOverride("en");
    selected_character = 1;
    mainbgsound = 1;
    tempsound = 1;
    alertopen = 1;
    share_btn_enable = 0;
    trace = new TraceCapture;
    server = new net_test::TestServer;
    GameSettings::promoHost = server->url("");
}

void ScreenFixture::TearDown() {
    // The client is stopped before the server its requests may be talking to is destroyed.
    HttpClient::instance().shutdown();
    delete server;
    server = nullptr;
    delete trace;
    trace = nullptr;
    Platform::setLanguageOverride("");
    HeadlessFixture::TearDown();
}

void ScreenFixture::start(Scene* scene) {
    director().runWithScene(scene);
    frames(1);
}

void ScreenFixture::touch(TouchPhase phase, Vec2 point) { touchWindow(phase, drawnAt(point)); }

Vec2 ScreenFixture::drawnAt(Vec2 layerPoint) const {
    const Layer* layer = screen<Layer>();
    // With no running scene, or a first child that is not a layer, the point is taken as a window
    // point already.
    return layer ? layer->convertToWorldSpace(layerPoint) : layerPoint;
}

Rect ScreenFixture::drawnBox(const Node* node) {
    const Size size = node->contentSize();
    // Applies the transforms of the node and its ancestors to the box in the node's own space,
    // unlike centre(), whose box is in the parent's space.
    return node->nodeToWorldTransform().apply(Rect{0, 0, size.width, size.height});
}

void ScreenFixture::touchWindow(TouchPhase phase, Vec2 point) {
    InputEvent event;
    event.phase = phase;
    event.view = director().convertToView(point);
    input().queueInput(event);
    frames(1);
}

void ScreenFixture::tap(Vec2 point) {
    // Press and release each run a frame, so a tap moves the game on by 2/60 s.
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

void ScreenFixture::tapNode(const Node* node) {
    // Measured once, so the release lands where the press did even if the press moves the node.
    const Rect box = drawnBox(node);
    touchWindow(TouchPhase::Began, {box.midX(), box.midY()});
    touchWindow(TouchPhase::Ended, {box.midX(), box.midY()});
}

void ScreenFixture::backKey() {
    InputEvent event;
    event.kind = InputEvent::Kind::BackKey;
    input().queueInput(event);
    frames(1);
}

void ScreenFixture::pauseBriefly() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }

Vec2 ScreenFixture::page(float x, float y) {
    const DesignSpace d = DesignSpace::current();
    return {d.x(x), d.y(y)};
}

bool ScreenFixture::parked(const Node* node) {
    const Vec2 off = page(TreatmentScreen::kParked, TreatmentScreen::kParked);
    // Reaching the parking distance on one axis is enough.
    return node->position().x >= off.x || node->position().y >= off.y;
}

Vec2 ScreenFixture::centre(const Node* node) {
    const Rect box = node->boundingBox();
    return {box.midX(), box.midY()};
}

::testing::AssertionResult ScreenFixture::near(Vec2 a, Vec2 b) {
    // Allowed on each axis separately, not as a distance.
    constexpr float kRounding = 0.001f;
    if (std::abs(a.x - b.x) <= kRounding && std::abs(a.y - b.y) <= kRounding)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

float ScreenFixture::loggedNumber(const std::string& line) {
    // Parses what follows the first '='. Without one, npos + 1 wraps to 0 and the whole line is
    // parsed; stof throws if no number is there.
    return std::stof(line.substr(line.find('=') + 1));
}

bool ScreenFixture::shows(const Sprite* sprite, const char* image) {
    // Compares texture pointers, as the cache holds one per file name it can find. The null test
    // comes first so that a sprite without a texture does not match an image the cache lacks.
    return sprite->texture() && sprite->texture() == graphics().textureCache().find(image);
}

std::string ScreenFixture::runningSceneName() const {
    Scene* scene = Director::instance().runningScene();
    return scene ? scene->name() : "";
}

int ScreenFixture::count(const std::string& category, const std::string& fragment) const {
    const auto lines = trace->lines(category);
    return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(fragment) != std::string::npos;
    }));
}

bool ScreenFixture::inOrder(const std::string& first, const std::string& second) const {
    const auto lines = trace->lines();
    auto a = std::find_if(lines.begin(), lines.end(),
                          [&](auto& l) { return l.find(first) != std::string::npos; });
    if (a == lines.end()) return false;
    // Starts at the earliest line with `first`, that line included, so one line holding both texts
    // counts. An earlier `second` does no harm: B, A, B is in order for A then B.
    return std::any_of(a, lines.end(),
                       [&](auto& l) { return l.find(second) != std::string::npos; });
}

}  // namespace testing_support
