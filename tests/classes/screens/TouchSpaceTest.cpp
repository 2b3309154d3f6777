// The treatment layer is drawn squashed about its middle row: a finger on a tool as drawn must
// grab it, and a dragged tool must stay under the finger. Touches here are window points.
#include <gtest/gtest.h>

#include <string>

#include "Globals.h"
#include "ScreenFixture.h"
#include "SurgeryPhase1.h"
#include "SurgeryPhase2.h"
#include "SurgeryPhase3.h"

using namespace engine;

namespace {

// The tool tables below hold plain functions that are not members of the fixture, so open and
// screen have to be public here.
class TouchSpaceTest : public testing_support::ScreenFixture {
public:
    using ScreenFixture::screen;
    template <class Screen>
    Screen* open(int patient) {
        // Set before the scene is built, so that the screen is made for this patient.
        selected_character = patient;
        // The first screen of a test has to start the director, and later ones replace the running
        // scene. The frame afterwards lets the change take effect before the new screen is looked
        // up.
        if (director().runningScene())
            director().replaceScene(Screen::scene());
        else
            director().runWithScene(Screen::scene());
        frames(1);
        return screen<Screen>();
    }
    // Where a finger grabs a node: the middle of its drawn box, or the middle of its top fifth.
    static Vec2 middle(const Node* node) {
        const Rect box = drawnBox(node);
        return {box.midX(), box.midY()};
    }
    static Vec2 topFifth(const Node* node) {
        const Rect box = drawnBox(node);
        // A tenth of the height below the top edge is the middle of the top fifth: a box 50 high
        // with its top at 300 gives 295.
        return {box.midX(), box.maxY() - box.size.height / 10};
    }
};

// One tray tool: the screen it lies on, how to get to its step, and whether a press took it.
struct TrayTool {
    // The name appears only in failure messages. open builds a fresh screen and returns the tool's
    // node, and taken looks at whichever screen is running, so open has to be called first.
    const char* name;
    Node* (*open)(TouchSpaceTest& t, int patient);
    bool (*taken)(TouchSpaceTest& t);
};

// The step is a template argument so that each one yields a separate function of the type the
// table needs. It also serves as the index of the tool, so the array has to stay in step order,
// from 0 to 5.
template <int Step>
Node* phaseOneTool(TouchSpaceTest& t, int patient) {
    SurgeryPhase1* s = t.open<SurgeryPhase1>(patient);
    s->currentStep = Step;
    Node* const tools[] = {s->lampLeft, s->lampRight, s->sucker,
                           s->cigler,   s->tissueBox, s->noseBird};
    return tools[Step];
}
bool phaseOneTaken(TouchSpaceTest& t) {
    SurgeryPhase1* s = t.screen<SurgeryPhase1>();
    // pickedTool counts from 1 and currentStep from 0: the suction tool at step 2 must give 3. A
    // press that took a different tool therefore fails.
    return s->pickedTool == s->currentStep + 1 && s->dragState == 10;
}

SurgeryPhase2* phaseTwoAt(TouchSpaceTest& t, int patient, int step) {
    SurgeryPhase2* s = t.open<SurgeryPhase2>(patient);
    s->currentStep = step;
    return s;
}
// Any held tool counts, so this shows that the press took something but not which tool it was.
bool phaseTwoTaken(TouchSpaceTest& t) { return t.screen<SurgeryPhase2>()->heldTool != 0; }

bool phaseThreeTaken(TouchSpaceTest& t) {
    return t.screen<SurgeryPhase3>()->toolArmed == SurgeryPhase3::kArmed;
}

using Open = Node* (*)(TouchSpaceTest&, int);
// The lambdas capture nothing, which is what lets Open turn them into plain function pointers.
// Phase two rows set the step at which their tool can be taken, and both bandage boxes share step
// 6. Phase three rows need no step, as their tools can be taken as soon as the screen opens.
const TrayTool kTools[] = {
    {"left lamp", &phaseOneTool<0>, &phaseOneTaken},
    {"right lamp", &phaseOneTool<1>, &phaseOneTaken},
    {"suction tool", &phaseOneTool<2>, &phaseOneTaken},
    {"scissors", &phaseOneTool<3>, &phaseOneTaken},
    {"tissue box", &phaseOneTool<4>, &phaseOneTaken},
    {"nose-bird", &phaseOneTool<5>, &phaseOneTaken},
    {"torch", Open([](TouchSpaceTest& t, int p) -> Node* { return phaseTwoAt(t, p, 0)->torch; }),
     &phaseTwoTaken},
    {"plucker",
     Open([](TouchSpaceTest& t, int p) -> Node* { return phaseTwoAt(t, p, 1)->plucker; }),
     &phaseTwoTaken},
    {"syringe",
     Open([](TouchSpaceTest& t, int p) -> Node* { return phaseTwoAt(t, p, 4)->syringeLayer; }),
     &phaseTwoTaken},
    {"dropper",
     Open([](TouchSpaceTest& t, int p) -> Node* { return phaseTwoAt(t, p, 5)->dropper; }),
     &phaseTwoTaken},
    {"bandage box",
     Open([](TouchSpaceTest& t, int p) -> Node* { return phaseTwoAt(t, p, 6)->bandageTool; }),
     &phaseTwoTaken},
    {"spare bandage box",
     Open([](TouchSpaceTest& t, int p) -> Node* { return phaseTwoAt(t, p, 6)->spareBandageTool; }),
     &phaseTwoTaken},
    {"drill",
     Open([](TouchSpaceTest& t, int p) -> Node* { return t.open<SurgeryPhase3>(p)->drillButton; }),
     &phaseThreeTaken},
    {"cotton",
     Open([](TouchSpaceTest& t, int p) -> Node* { return t.open<SurgeryPhase3>(p)->cottonBottle; }),
     &phaseThreeTaken},
    {"laser",
     Open([](TouchSpaceTest& t, int p) -> Node* { return t.open<SurgeryPhase3>(p)->laserButton; }),
     &phaseThreeTaken},
    {"injection", Open([](TouchSpaceTest& t, int p) -> Node* {
         return t.open<SurgeryPhase3>(p)->injectionHolder;
     }),
     &phaseThreeTaken},
    {"tube",
     Open([](TouchSpaceTest& t, int p) -> Node* { return t.open<SurgeryPhase3>(p)->tubeImage; }),
     &phaseThreeTaken},
};

TEST_F(TouchSpaceTest, EveryTrayToolIsGrabbedWhereItIsDrawnForEveryPatient) {
    for (int patient = 1; patient <= 4; ++patient) {
        for (const TrayTool& tool : kTools) {
            // A wrong mapping of the squash can still hit the middle of a tool and miss near its
            // edge, so both points are tried.
            for (bool top : {false, true}) {
                SCOPED_TRACE(std::string(tool.name) + (top ? ", top fifth" : ", middle") +
                             ", patient " + std::to_string(patient));
                // Opened anew for each press, so a tool taken by the previous press cannot make
                // this one pass. With 17 tools, two points and four patients that is 136 screens.
                Node* node = tool.open(*this, patient);
                touchWindow(TouchPhase::Began, top ? topFifth(node) : middle(node));
                EXPECT_TRUE(tool.taken(*this));
            }
        }
    }
}

// Tools whose middle the screen puts at the finger while they are dragged.
struct DraggedTool {
    const char* name;
    Open open;
};

// Only tools whose position is their middle belong here, because the test compares that position
// with the finger directly.
const DraggedTool kDragged[] = {
    {"scissors", &phaseOneTool<3>},
    {"torch", Open([](TouchSpaceTest& t, int p) -> Node* { return phaseTwoAt(t, p, 0)->torch; })},
    {"tube",
     Open([](TouchSpaceTest& t, int p) -> Node* { return t.open<SurgeryPhase3>(p)->tubeImage; })},
};

TEST_F(TouchSpaceTest, ADraggedToolIsDrawnUnderTheFinger) {
    for (const DraggedTool& tool : kDragged) {
        SCOPED_TRACE(tool.name);
        Node* node = tool.open(*this, 1);
        // The press has to take the tool first, since the moves that follow drag what is already
        // held.
        touchWindow(TouchPhase::Began, middle(node));
        // The three points lie above, on and below the middle row at 240. On that row the squash
        // shifts nothing, so only the other two can show a wrong conversion.
        for (Vec2 finger : {Vec2{160, 400}, Vec2{200, 240}, Vec2{120, 90}}) {
            touchWindow(TouchPhase::Moved, finger);
            // The node's position is in the squashed layer's own space, so drawnAt turns it into a
            // window point before it is compared with the finger.
            EXPECT_TRUE(near(drawnAt(node->position()), finger));
        }
    }
}

}  // namespace
