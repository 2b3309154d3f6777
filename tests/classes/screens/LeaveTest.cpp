// Every way of leaving every screen, at the moments that used to leak: a loop sounding, or a
// step's timer due while the wipe to the next screen runs. The left screen must go silent and still
// at once and start no scene change of its own.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "HelloWorld.h"
#include "ScreenFixture.h"
#include "SelectCharacter.h"
#include "SurgeryPhase1.h"
#include "SurgeryPhase2.h"
#include "SurgeryPhase3.h"
#include "engine/AudioEngine.h"

using namespace engine;

namespace {

enum class Way { BackKey, BackButton, NextButton, HomeButton, MenuButton, PlayButton, OwnEnd };

const char* wayName(Way way) {
    switch (way) {
        case Way::BackKey: return "back key";
        case Way::BackButton: return "back button";
        case Way::NextButton: return "next button";
        case Way::HomeButton: return "home button";
        case Way::MenuButton: return "menu button";
        case Way::PlayButton: return "play button";
        case Way::OwnEnd: return "its own end";
    }
    return "";
}

class LeaveTest : public testing_support::ScreenFixture {
public:
    struct Moment;

    // The moments below play through the fixture as a child would.
    using ScreenFixture::centre;
    using ScreenFixture::page;
    using ScreenFixture::screen;
    using ScreenFixture::seconds;
    using ScreenFixture::tap;
    using ScreenFixture::tapNode;
    using ScreenFixture::touch;
    void press(Vec2 p) { touch(TouchPhase::Began, p); }
    void moveTo(Vec2 p) { touch(TouchPhase::Moved, p); }
    // The drawer open, so that home and menu can be pressed later.
    void openDrawer() {
        seconds(1.1);
        tapNode(screen<TreatmentScreen>()->settingButton);
        seconds(0.7);
    }
    // Past the back key's first second.
    void chooseKyla() {
        seconds(1.1);
        tapNode(screen<SelectCharacter>()->cardItems[0]);
    }
    void openDrawerAndLightLamps() {
        openDrawer();
        tap(centre(screen<SurgeryPhase1>()->lampLeft));
        tap(centre(screen<SurgeryPhase1>()->lampRight));
    }
    // The tool grabbed and moved a little, the finger kept down.
    void holdAndMove(const Node* tool) {
        press(centre(tool));
        moveTo(centre(tool) + Vec2{30, 60});
    }

protected:
    void reach(const Moment& moment);
    void leave(Way way);
    TreatmentScreen* treatment() { return screen<TreatmentScreen>(); }
};

struct LeaveTest::Moment {
    const char* name;
    Scene* (*scene)();
    void (*reach)(LeaveTest& t);
    // What a timer pending at the leave would play; it must never sound.
    const char* pendingEffect;
    std::vector<Way> ways;
    const char* nextScene;  // where next, play and the screen's own end lead
};

void LeaveTest::reach(const Moment& moment) {
    start(moment.scene());
    moment.reach(*this);
}

void LeaveTest::leave(Way way) {
    switch (way) {
        case Way::BackKey: backKey(); break;
        case Way::BackButton:
            if (auto* selection = screen<SelectCharacter>())
                tapNode(selection->backItem);
            else
                tapNode(treatment()->backButton);
            break;
        case Way::NextButton: tapNode(treatment()->nextButton); break;
        case Way::HomeButton: tapNode(treatment()->homeButton); break;
        case Way::MenuButton: tapNode(treatment()->menuButton); break;
        case Way::PlayButton: tapNode(screen<HelloWorld>()->playItem); break;
        case Way::OwnEnd: break;
    }
}

const char* previousOf(const std::string& screen) {
    if (screen == "SurgeryPhase1") return "SelectCharacter";
    if (screen == "SurgeryPhase2") return "SurgeryPhase1";
    if (screen == "SurgeryPhase3") return "SurgeryPhase2";
    return "HelloWorld";
}

const char* whereTo(Way way, const LeaveTest::Moment& m, const char* previous) {
    switch (way) {
        case Way::BackKey:
        case Way::HomeButton: return "HelloWorld";
        case Way::MenuButton: return "SelectCharacter";
        case Way::BackButton: return previous;
        default: return m.nextScene;
    }
}

// The id in "effect play "F" loop=1 id=N", or 0 for any other line.
unsigned loopId(const std::string& line) {
    if (line.find("effect play") == std::string::npos || line.find("loop=1") == std::string::npos)
        return 0;
    return unsigned(std::stoul(line.substr(line.rfind("id=") + 3)));
}

// The ids the left screen's sounds had: every play before the leave.
std::set<std::string> idsBefore(const std::vector<std::string>& lines, std::size_t end) {
    std::set<std::string> ids;
    for (std::size_t i = 0; i < end; ++i)
        if (auto at = lines[i].rfind(" id="); at != std::string::npos)
            ids.insert(lines[i].substr(at + 4));
    return ids;
}

const LeaveTest::Moment kMoments[] = {
    {"title, the lamp looping and the share button's sound due during the wipe",
     &HelloWorld::scene,
     [](LeaveTest& t) { t.seconds(1.95); },
     "shop button + share button.m4a",
     {Way::PlayButton},
     "SelectCharacter"},
    {"selection, the patient's entry due during the wipe",
     &SelectCharacter::scene,
     [](LeaveTest& t) {
         t.chooseKyla();
         t.seconds(1.5);
     },
     "character 1 entry.m4a",
     {Way::BackKey, Way::BackButton},
     "SurgeryPhase1"},
    {"selection, the patient tapped and the next screen due during the wipe",
     &SelectCharacter::scene,
     [](LeaveTest& t) {
         t.chooseKyla();
         t.seconds(4.3);
         t.tap({160, 213});
         t.seconds(2.7);
     },
     nullptr,
     {Way::BackKey, Way::BackButton, Way::OwnEnd},
     "SurgeryPhase1"},
    {"phase one, the suction tool held and sounding",
     &SurgeryPhase1::scene,
     [](LeaveTest& t) {
         t.openDrawerAndLightLamps();
         t.seconds(1.6);
         t.holdAndMove(t.screen<SurgeryPhase1>()->sucker);
     },
     nullptr,
     {Way::BackKey},
     "SurgeryPhase2"},
    {"phase one, the first tool's hint due during the wipe",
     &SurgeryPhase1::scene,
     [](LeaveTest& t) {
         t.openDrawerAndLightLamps();
         t.seconds(1.2);
     },
     "suck the mucus with veccum.m4a",
     {Way::BackKey, Way::BackButton, Way::NextButton, Way::HomeButton, Way::MenuButton},
     "SurgeryPhase2"},
    {"phase two, the germs laughing and the stars due during the wipe",
     &SurgeryPhase2::scene,
     [](LeaveTest& t) {
         t.openDrawer();
         SurgeryPhase2* s = t.screen<SurgeryPhase2>();
         t.press(LeaveTest::centre(s->torch));
         t.moveTo(LeaveTest::centre(s->torchTarget));
         t.touch(TouchPhase::Ended, LeaveTest::centre(s->torchTarget));
         t.seconds(0.7);
     },
     "Particle.m4a",
     {Way::BackKey, Way::BackButton, Way::NextButton, Way::HomeButton, Way::MenuButton},
     "SurgeryPhase3"},
    {"phase three, the drill held and sounding",
     &SurgeryPhase3::scene,
     [](LeaveTest& t) {
         t.openDrawer();
         t.holdAndMove(t.screen<SurgeryPhase3>()->drillButton);
     },
     nullptr,
     {Way::BackKey},
     "SelectCharacter"},
    {"phase three, the joystick pushed and let go",
     &SurgeryPhase3::scene,
     [](LeaveTest& t) {
         t.openDrawer();
         SurgeryPhase3* s = t.screen<SurgeryPhase3>();
         t.press(s->knobHome);
         t.moveTo(s->knobHome + Vec2{3, 1});
         t.seconds(0.2);
         t.touch(TouchPhase::Ended, s->knobHome);
     },
     nullptr,
     {Way::BackKey, Way::BackButton, Way::HomeButton, Way::MenuButton},
     "SelectCharacter"},
};

struct LeaveCase {
    const LeaveTest::Moment* moment;
    Way way;
};

// Printed in the test's description: the case's words, not its bytes.
void PrintTo(const LeaveCase& c, std::ostream* out) {
    *out << c.moment->name << ", " << wayName(c.way);
}

std::vector<LeaveCase> allCases() {
    std::vector<LeaveCase> cases;
    for (const LeaveTest::Moment& m : kMoments)
        for (Way way : m.ways) cases.push_back({&m, way});
    return cases;
}

class LeaveEveryWay : public LeaveTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveEveryWay, TheLeftScreenIsSilentAndStillAndTheSceneChangesOnce) {
    const Moment& m = *GetParam().moment;
    const Way way = GetParam().way;
    SCOPED_TRACE(std::string(m.name) + ", left by the " + wayName(way));
    reach(m);
    const std::string target = whereTo(way, m, previousOf(runningSceneName()));
    const std::size_t before = trace->lines().size();
    leave(way);
    // The screen's own end comes in a later frame; every other way leaves in this one.
    if (way == Way::OwnEnd) {
        ASSERT_TRUE(framesUntil([&] { return count("scene", "replace") > 0; }));
    }
    const std::size_t after = trace->lines().size();
    ASSERT_TRUE(framesUntil([&] { return runningSceneName() == target; }));
    seconds(1);

    const std::vector<std::string> lines = trace->lines();
    for (std::size_t i = 0; i < before; ++i) {
        if (const unsigned id = loopId(lines[i])) {
            EXPECT_FALSE(AudioEngine::instance().isEffectPlaying(id)) << lines[i];
        }
    }
    // Still: once the leave is done, nothing touches the left screen's sounds again.
    const std::set<std::string> oldIds = idsBefore(lines, before);
    for (std::size_t i = after; i < lines.size(); ++i) {
        const auto at = lines[i].find("effect stop ");
        if (at != std::string::npos) {
            EXPECT_EQ(oldIds.count(lines[i].substr(at + 12)), 0u) << lines[i];
        }
    }

    // Long enough for any step's timer (the longest waits 4.5 s).
    seconds(4.6);
    // Not played before the leave either: it would have come only from the left screen's timer.
    if (m.pendingEffect) {
        EXPECT_EQ(count("audio", m.pendingEffect), 0);
    }
    EXPECT_EQ(count("scene", "scene: replace "), 1);
    EXPECT_EQ(runningSceneName(), target);
}

std::string caseName(const ::testing::TestParamInfo<LeaveCase>& info) {
    return testing_support::testName(std::to_string(info.index) + "_" + info.param.moment->name +
                                     "_" + wayName(info.param.way));
}

INSTANTIATE_TEST_SUITE_P(FiveScreens, LeaveEveryWay, ::testing::ValuesIn(allCases()), caseName);

}  // namespace
