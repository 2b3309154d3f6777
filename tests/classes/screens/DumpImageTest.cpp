// The dump names the file a sprite draws now, after the screens swap textures: the title in the
// device's language, the lamp's blink and every hint picture.
#include <gtest/gtest.h>

#include <string>

#include "Globals.h"
#include "HelloWorld.h"
#include "ScreenFixture.h"
#include "SurgeryPhase1.h"
#include "SurgeryPhase2.h"
#include "SurgeryPhase3.h"
#include "engine/NodeDump.h"
#include "engine/Platform.h"

using namespace engine;

namespace {

// Checks that a node dump names the picture a sprite draws at that moment and not the one it was
// created with. Each check opens a screen, makes it swap a texture, and searches the dump for the
// image attribute with the new file name. The hint cases come from a table of functions that bring
// up one hint each and return its sprite, so a single loop covers all three phases.
class DumpImageTest : public testing_support::ScreenFixture {
public:
    using ScreenFixture::centre;
    using ScreenFixture::screen;
    using ScreenFixture::touch;

    // Works for any screen class with a static scene(), and returns the running screen under its
    // own type.
    template <class Screen>
    Screen* open() {
        start(Screen::scene());
        return screen<Screen>();
    }
    // The node's own line of the dump.
    static std::string dumpLine(const Node* node) {
        // The dump of a node goes on with its children, so only the text before the first line
        // break is kept. Without a line break, find gives npos and substr returns the whole text.
        const std::string dump = dumpNodeTree(node);
        return dump.substr(0, dump.find('\n'));
    }
    // The quotes and the leading space make the match cover the whole attribute, so a longer file
    // name that merely ends in this one does not count.
    static std::string imageText(const char* file) {
        return std::string(" image=\"") + file + "\"";
    }
};

TEST_F(DumpImageTest, TheFrenchTitleAndTheLampsBlinkShowInTheDump) {
    // Set before the screen opens, so that the title is chosen with French already in force.
    Platform::setLanguageOverride("fr");
    HelloWorld* title = open<HelloWorld>();
    const std::string dump = dumpNodeTree(director().runningScene());
    EXPECT_NE(dump.find(imageText("Title_French.png")), std::string::npos);
    EXPECT_EQ(dump.find(imageText("Title_English.png")), std::string::npos);
    // The blink swaps the lamp's picture every 2.3 s.
    seconds(2.35);
    EXPECT_NE(dumpLine(title->lampSprite).find(imageText("Main_screen_lamp1.png")),
              std::string::npos);
    // The clock goes from 2.35 to 4.65 s, each time just past a swap, at 2.3 and at 4.6 s.
    seconds(2.3);
    EXPECT_NE(dumpLine(title->lampSprite).find(imageText("Main_screen_lamp2.png")),
              std::string::npos);
}

struct HintChange {
    const char* name;
    // Brings the hint up and gives its picture.
    Sprite* (*show)(DumpImageTest& t);
    const char* picture;
};

// With the step as a template argument, each instance is a plain function whose address fits
// HintChange::show.
template <int Step>
Sprite* phaseOneHint(DumpImageTest& t) {
    SurgeryPhase1* s = t.open<SurgeryPhase1>();
    // Setting the step directly skips the play that would lead up to it; show_Hint then picks its
    // picture by that step.
    s->currentStep = Step;
    s->show_Hint(0);
    return s->hintImage;
}

template <int Step>
Sprite* phaseTwoHint(DumpImageTest& t) {
    SurgeryPhase2* s = t.open<SurgeryPhase2>();
    s->currentStep = Step;
    s->show_Hint(0);
    return s->hintImage;
}

// Phase three shows a tool's hint when the tool first moves.
template <int Tool>
Sprite* phaseThreeHint(DumpImageTest& t) {
    SurgeryPhase3* s = t.open<SurgeryPhase3>();
    // Listed in the order of the tool values, which count from 1, hence the Tool - 1 below.
    Node* const boxes[] = {s->drillButton, s->cottonBottle, s->laserButton, s->injectionHolder,
                           s->tubeImage};
    const Vec2 grab = DumpImageTest::centre(boxes[Tool - 1]);
    t.touch(TouchPhase::Began, grab);
    // The press alone brings no hint; this small move with the finger still down does.
    t.touch(TouchPhase::Moved, grab + Vec2{5, 5});
    return s->hintImage;
}

const HintChange kHintChanges[] = {
    {"phase one, scissors", &phaseOneHint<3>, "cigler-Use-Hair-Cut_hint.png"},
    {"phase one, tissue", &phaseOneHint<4>, "Paper-clean_blood_hint.png"},
    {"phase one, nose-bird", &phaseOneHint<5>, "nose-bird_hint.png"},
    {"phase two, plucker", &phaseTwoHint<1>, "Pluckr-Use-To-Guams-Dead.png"},
    {"phase two, torch again", &phaseTwoHint<2>, "Flash-Light-Use-Hint.png"},
    {"phase two, syringe", &phaseTwoHint<4>, "Injection-Use-Hint.png"},
    {"phase two, drops", &phaseTwoHint<5>, "Droper-Use-Hint.png"},
    {"phase two, bandage", &phaseTwoHint<6>, "Banded-Use-Hint.png"},
    {"phase three, drill", &phaseThreeHint<SurgeryPhase3::Drill>,
     "phs3-Hint-Drial-To-Clean-Dust.png"},
    {"phase three, cotton", &phaseThreeHint<SurgeryPhase3::Cotton>,
     "phs3-Hint-cotton-To-Cean-Dust.png"},
    {"phase three, laser", &phaseThreeHint<SurgeryPhase3::Laser>,
     "phs3-Hint-Laser-To-Kill-Germs.png"},
    {"phase three, injection", &phaseThreeHint<SurgeryPhase3::Injection>,
     "phs3-hint-Injection-To=Clean-Swell.png"},
    {"phase three, tube", &phaseThreeHint<SurgeryPhase3::Tube>,
     "phs3_hint-Tube-To-Cean-Injury.png"},
};

TEST_F(DumpImageTest, EveryHintChangeShowsItsPictureInTheDump) {
    for (const HintChange& change : kHintChanges) {
        // Names the table entry in any failure, since all entries run inside one test.
        SCOPED_TRACE(change.name);
        const Sprite* hint = change.show(*this);
        EXPECT_TRUE(shows(hint, change.picture));
        EXPECT_NE(dumpLine(hint).find(imageText(change.picture)), std::string::npos)
            << dumpLine(hint);
        // The next entry opens a screen of its own. The hint belongs to the present one, so it is
        // read before this point and not after.
        director().reset();
    }
}

}  // namespace
