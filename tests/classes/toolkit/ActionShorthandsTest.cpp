// Sequences and spawns built from argument lists, arrays and pairs, and the call-back shorthands.
#include "QelToolkit.h"
#include "ToolkitFixture.h"

namespace {

using namespace engine;
using toolkit_test::ScreenLayer;
using toolkit_test::ToolkitFixture;

// Checks which arguments the sequence and spawn shorthands take up, and that the call-back
// shorthands reach members of the screen. SetUp makes three moves of different lengths, and the
// table test reads the duration of a composite to tell which of them went in. The other two tests
// run a sequence on a node under the fixture's screen, step some frames, and look at the node's
// position or the screen's counters.
class ActionShorthands : public ToolkitFixture {
protected:
    // Moves of 1, 2 and 4 seconds: any sum or maximum of them tells which ones were taken.
    void SetUp() override {
        ToolkitFixture::SetUp();
        a = QelMoveBy::applyMove(1, 10, 0);
        b = QelMoveBy::applyMove(2, 0, 10);
        c = QelMoveBy::applyMove(4, 10, 10);
    }
    FiniteTimeAction* a = nullptr;
    FiniteTimeAction* b = nullptr;
    FiniteTimeAction* c = nullptr;
};

struct CompositeCase {
    const char* form;
    ActionInterval* action;
    float duration;  // 0: no action expected
};

TEST_F(ActionShorthands, SequencesAndSpawnsStopAtTheFirstNull) {
    // A sequence lasts the sum of its parts and a spawn as long as its longest. So (a, b, nullptr,
    // c) gives 1 + 2 = 3 as a sequence and 2 as a spawn; with c taken it would be 7 and 4.
    const std::vector<CompositeCase> cases = {
        {"sequence, null inside", QelSequence::applySequence(a, b, nullptr, c), 3},
        {"sequence, no terminator", QelSequence::applySequence(a, b, c), 7},
        {"sequence, single", QelSequence::applySequence(c, nullptr), 4},
        {"sequence, list", QelSequence::applyWithVariableList(a, {b, nullptr, c}), 3},
        {"sequence, pair", QelSequence::applyWithTwoActions(b, c), 6},
        {"sequence, array", QelSequence::applyWithArray(QelArray::setObjects(a, c)), 5},
        {"spawn, null inside", QelSpawn::applySpawn(a, b, nullptr, c), 2},
        {"spawn, no terminator", QelSpawn::applySpawn(a, b, c), 4},
        {"spawn, list", QelSpawn::applyWithVariableList(a, {nullptr, c}), 1},
        {"spawn, pair", QelSpawn::applyWithTwoActions(a, b), 2},
        {"spawn, array", QelSpawn::applyWithArray(QelArray::setObjects(a, b, c)), 4},
        {"sequence, null first", QelSequence::applySequence(nullptr, a), 0},
        {"spawn, null first", QelSpawn::applySpawn(nullptr, a, b), 0},
        {"sequence, empty array", QelSequence::applyWithArray(nullptr), 0},
    };
    for (const CompositeCase& cs : cases) {
        SCOPED_TRACE(cs.form);
        // Zero stands for rows whose factory must return null, so the duration is not read there.
        if (cs.duration == 0) {
            EXPECT_EQ(cs.action, nullptr);
            continue;
        }
        ASSERT_NE(cs.action, nullptr);
        EXPECT_FLOAT_EQ(cs.action->duration(), cs.duration);
    }
}

TEST_F(ActionShorthands, ActionsAfterTheNullNeverRun) {
    Node* node = Node::create();
    screen_->addChild(node);
    node->runAction(QelSequence::applySequence(QelMoveBy::applyMove(0.1f, 5, 0), nullptr,
                                               QelMoveBy::applyMove(0.1f, 0, 5)));
    // Half a second, well past both moves of 0.1 s, so a second move would show as y = 5.
    frames(30);
    EXPECT_EQ(node->position(), (Vec2{5, 0}));
}

TEST_F(ActionShorthands, CallBacksReachTheScreensMembers) {
    Node* node = Node::create();
    screen_->addChild(node);
    node->runAction(QelSequence::applySequence(
        QelMoveBy::applyMove(0.1f, 1, 0), QelCallFunc::create(screen_, &ScreenLayer::reached),
        QelCallFuncO::create(screen_, &ScreenLayer::pressed, node), nullptr));
    // The move takes six frames of 1/60 s, so after five the call-backs are still waiting.
    frames(5);
    EXPECT_EQ(screen_->reaches, 0);
    frames(2);
    EXPECT_EQ(screen_->reaches, 1);
    EXPECT_EQ(screen_->presses, 1);
    EXPECT_EQ(screen_->lastSender, node);
}

}  // namespace
