/*
 * Checks the promotion offer from the raw answer to the store link. The first tests feed bodies
 * straight to the parser and the link builder. The fixture's tests then run the title screen
 * against a local server: a route is set, the title opens and sends its request, and frames run
 * until the global alertopen reads 1000, the mark that the run's one offer is used up. From there
 * they press the alert's buttons and read the outcome from the trace, the log and the nodes. The
 * last tests build alerts by hand to check their memory and layout.
 */
#include <gtest/gtest.h>

#include "AlertView.h"
#include "GameSettings.h"
#include "Globals.h"
#include "HelloWorld.h"
#include "HostileFiles.h"
#include "PromotionAnswer.h"
#include "ScreenFixture.h"
#include "engine/HttpRequest.h"

using namespace engine;

namespace {

std::vector<char> bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The parser goes by byte positions, not by JSON. The opening {"name":" fills bytes 0 to 8, so the
// name starts at 9 and ends before the quote in front of the comma. The package starts two bytes
// after the first colon found from position 9 on and leaves out the body's last two bytes, the
// closing quote and brace.
TEST(PromotionAnswerTest, NameAndPackageComeFromTheirPositionsAndNeverReadPastTheBody) {
    struct Case {
        const char* what;
        std::string body;
        std::string name;
        std::string package;
    };
    const std::string megabyte(1 << 20, 'x');
    // Worked cuts: in "Zoo: Rescue" the colon is byte 12, so the package starts at byte 14, the R.
    // Without a comma the name keeps at most 35 bytes, 9 to 43. The Russian name keeps 34, because
    // its next letter would fill bytes 43 and 44 and be split. In the last case 252 bytes and one
    // two-byte letter make 254; a second letter would pass 255, so it is dropped whole.
    const Case cases[] = {
        {"the expected form", R"({"name":"Happy Teeth","pack":"com.brackvale.teeth"})",
         "Happy Teeth", "com.brackvale.teeth"},
        {"empty body", "", "", ""},
        {"shorter than ten characters", R"({"a":"b"})", "", ""},
        {"no comma: the name stops at position 46; no colon after position 9",
         R"({"name":"A very long game name that goes on and on"})",
         "A very long game name that goes on ", ""},
        {"a colon inside the name starts the package early",
         R"({"name":"Zoo: Rescue","pack":"com.zoo"})", "Zoo: Rescue",
         "Rescue\",\"pack\":\"com.zoo"},
        {"no colon after position 9", "{\"name\"=\"Dots\",\"pack\"=\"x\"}", "Dots", ""},
        {"non-ASCII bytes pass through", "{\"name\":\"Caf\xc3\xa9\",\"pack\":\"com.caf\xc3\xa9\"}",
         "Caf\xc3\xa9", "com.caf\xc3\xa9"},
        {"a megabyte of nothing", megabyte, megabyte.substr(9, 35), ""},
        {"colon at the very end", "{\"name\":\"x\",:", "x", ""},
        {"a package longer than any is cut to 255", R"({"name":"Big","pack":")" + megabyte + "\"}",
         "Big", std::string(255, 'x')},
        {"a Russian name is cut before the character position 44 falls in",
         "{\"name\":\"Доктор Зубик и его друзья\",\"pack\":\"x.y\"}", "Доктор Зубик и его ", "x.y"},
        {"bytes that are not UTF-8 show as replacement marks",
         "{\"name\":\"Bad\xff\xfe\",\"pack\":\"com.\xc3\"}", "Bad\uFFFD\uFFFD", "com.\uFFFD"},
        {"a package cut inside a character",
         R"({"name":"Big","pack":")" + megabyte.substr(0, 252) + "\xd0\x94\xd0\x94\"}", "Big",
         megabyte.substr(0, 252) + "\xd0\x94"},
    };
    for (const Case& c : cases) {
        const PromotionAnswer answer = PromotionAnswer::parse(bytes(c.body));
        EXPECT_EQ(answer.name, c.name) << c.what;
        EXPECT_EQ(answer.package, c.package) << c.what;
    }
}

TEST(PromotionAnswerTest, TheStoreLinkCannotBeGivenOtherParts) {
    EXPECT_EQ(PromotionAnswer::storeLink("com.brackvale.teeth"),
              "market://details?id=com.brackvale.teeth");
    // Escaping the ampersand, equals sign, hash, space and slash keeps the whole text inside the
    // id value; dots stay as they are.
    EXPECT_EQ(PromotionAnswer::storeLink("a&b=c#d e/../f"),
              "market://details?id=a%26b%3Dc%23d%20e%2F..%2Ff");
    EXPECT_EQ(PromotionAnswer::storeLink(""), "market://details?id=");
}

class PromotionTest : public testing_support::ScreenFixture {
protected:
    HelloWorld* title() { return screen<HelloWorld>(); }
    // Null when no alert is up, which the tests use as the sign that it has closed. The title must
    // be the running screen.
    AlertView* alert() {
        for (Node* child : title()->children())
            if (auto* a = dynamic_cast<AlertView*>(child)) return a;
        return nullptr;
    }
    // The alert's first (OK) or second (Cancel) button: body → menu → items.
    MenuItem* alertButton(int n) {
        // Needs an alert on the screen, since alert() is used unchecked; n is 0 or 1.
        for (Node* part : alert()->children())
            for (Node* child : part->children())
                if (auto* menu = dynamic_cast<Menu*>(child))
                    return static_cast<MenuItem*>(menu->children()[n]);
        return nullptr;
    }
    // Call it before the title opens, because the title sends its request by itself on opening.
    void offer(const std::string& body, int status = 200) {
        server->setRoute("/OrvintaService.aspx", status, body);
    }
    // True after a failed request as well as after an offer, so it tells that the answer was dealt
    // with, not that an alert is up.
    bool answered() { return alertopen == 1000; }
};

TEST_F(PromotionTest, AnOfferOpensTheStoreLinkAndIsModalUntilAnswered) {
    testing_support::LogCapture log;
    offer(R"({"name":"Happy Teeth","pack":"com.brackvale.teeth"})");
    start(HelloWorld::scene());
    ASSERT_TRUE(framesUntil([&] { return answered(); }));
    EXPECT_EQ(count("http", "get " + server->url("/OrvintaService.aspx") + " tag=\"GET test1\""),
              1);
    EXPECT_EQ(log.count("GET test1 completed"), 1);
    ASSERT_NE(alert(), nullptr);
    EXPECT_TRUE(title()->alertShowing);
    EXPECT_EQ(title()->offerTitle->text(), "Happy Teeth");
    EXPECT_EQ(title()->packageNameLabel->string(), "com.brackvale.teeth");
    seconds(0.5);  // the pop-in is over
    // Both taps land while the alert is up, so neither the scene nor the sound setting may change.
    tapNode(title()->playItem);
    tapNode(title()->soundItem);
    EXPECT_EQ(count("scene", "replace"), 0);
    EXPECT_EQ(tempsound, 1);
    tapNode(alertButton(0));  // "OK"
    frames(2);
    EXPECT_EQ(count("link", "market://details?id=com.brackvale.teeth"), 1);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_FALSE(title()->alertShowing);
    // OK runs Home_NO and Cancel runs Home_YES; the names read the other way round, but the link
    // opens on Home_NO.
    EXPECT_EQ(log.count("Home_NO"), 1);
    EXPECT_EQ(log.count("Home_YES"), 0);
    // The same tap now works, which shows that the alert had blocked the earlier one and that it
    // had not simply missed the button.
    tapNode(title()->soundItem);
    EXPECT_EQ(tempsound, 0);
}

TEST_F(PromotionTest, CancelClosesWithOnlyTheSecondCallbackAndLaterAnswersAreIgnored) {
    testing_support::LogCapture log;
    offer(R"({"name":"Happy Teeth","pack":"com.brackvale.teeth"})");
    start(HelloWorld::scene());
    ASSERT_TRUE(framesUntil([&] { return alert() != nullptr; }));
    seconds(0.5);
    tapNode(alertButton(1));  // "Cancel"
    frames(2);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(log.count("Home_YES"), 1);
    EXPECT_EQ(log.count("Home_NO"), 0);
    EXPECT_EQ(count("link", "market://"), 0);
    // Back to the title: a new request and a new answer, which the run no longer shows.
    director().replaceScene(HelloWorld::scene());
    frames(2);
    // The trace counts answers as they arrive, so this waits for the second one even though the
    // title does nothing visible with it.
    ASSERT_TRUE(framesUntil([&] { return count("http", "answer") == 2; }));
    frames(2);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(log.count("response"), 1);
}

TEST_F(PromotionTest, AFailedRequestIsLoggedQuietlyAndUsesUpTheRunsOffer) {
    const std::pair<const char*, int> failures[] = {{"server error", 500}, {"not found", 404}};
    for (auto [what, status] : failures) {
        testing_support::LogCapture log;
        // The first pass leaves 1000 here; without setting it back, answered() would be true at
        // once in the second pass.
        alertopen = 1;
        offer("oops", status);
        director().reset();
        start(HelloWorld::scene());
        ASSERT_TRUE(framesUntil([&] { return answered(); })) << what;
        EXPECT_EQ(log.count("response failed"), 1) << what;
        EXPECT_EQ(log.count("error buffer: "), 1) << what;
        offer(R"({"name":"Happy Teeth","pack":"com.brackvale.teeth"})");
        // The trace keeps counting through both passes, so the wait below compares with this
        // number instead of a fixed one.
        const int answers = count("http", "answer");
        director().replaceScene(HelloWorld::scene());
        frames(2);
        ASSERT_TRUE(framesUntil([&] { return count("http", "answer") > answers; })) << what;
        frames(2);
        EXPECT_EQ(alert(), nullptr) << what;
    }
}

TEST_F(PromotionTest, NoServiceAtAllLeavesTheTitleAsItIs) {
    testing_support::LogCapture log;
    GameSettings::promoHost = "http://127.0.0.1:" + std::to_string(net_test::closedPort());
    start(HelloWorld::scene());
    // A refused connection also uses up the run's offer.
    ASSERT_TRUE(framesUntil([&] { return answered(); }));
    EXPECT_EQ(log.count("response failed"), 1);
    EXPECT_EQ(alert(), nullptr);
    tapNode(title()->playItem);
    EXPECT_EQ(count("scene", "replace SelectCharacter"), 1);
}

// A 300 KB answer: the package is cut to its natural length before any label sees it, the frame
// that takes the answer costs no more than decoding one picture of the pack, and the offer and
// the title still work.
TEST_F(PromotionTest, AHugeAnswerIsCutBeforeAnyLabelAndTheTitleGoesOn) {
    // Measured on the machine that runs the test, so the limit grows and shrinks with its speed.
    const double yardstick = testing_support::packDecodeSeconds();
    // The labels' font is opened once first: the title makes its offer labels only when an offer
    // comes, and the first label of a run loads the font library, which is not the answer's cost.
    Label::create("Big Game", "Arial", 30);
    offer(R"({"name":"Big Game","pack":")" + std::string(300000, 'a') + R"("})");
    start(HelloWorld::scene());
    seconds(0.5);  // the title's own pictures are loaded
    // Only the frame that takes the answer: the frames before it share the machine with the
    // network library loading on its own thread.
    double answerFrame = 0;
    ASSERT_TRUE(framesUntil([&] {
        // Each call overwrites the time, so what remains is the time of the call that found the
        // answer taken.
        answerFrame = testing_support::secondsOf([&] { frames(1); });
        return answered();
    }));
    EXPECT_LT(answerFrame, yardstick) << answerFrame << " s for the answer's frame against "
                                      << yardstick << " s to decode BLACKPART.png";
    EXPECT_EQ(title()->offerTitle->text(), "Big Game");
    EXPECT_EQ(title()->packageNameLabel->string(),
              std::string(PromotionAnswer::kMaxPackageLength, 'a'));
    EXPECT_LE(title()->packageNameLabel->contentSize().width, kMaxImageSide);
    seconds(0.5);
    tapNode(alertButton(0));  // "OK"
    frames(2);
    // The written-out 255 pins the length itself; the label check above would follow a changed
    // constant.
    EXPECT_EQ(count("link", "market://details?id=" + std::string(255, 'a')), 1);
    tapNode(title()->playItem);
    EXPECT_EQ(count("scene", "replace SelectCharacter"), 1);
}

// The offer's alert holds its title screen; a screen let go with its alert, without ever
// having run, still frees both.
TEST_F(PromotionTest, AnAlertOnAScreenThatNeverRanIsFreedWithIt) {
    auto buildAndDrop = [] {
        Scene* scene = Scene::create();
        Layer* screen = Layer::create();
        scene->addChild(screen);
        screen->addChild(AlertView::create(
            "A title", "A message", "OK", "Cancel", screen, [](Object*) {}, [](Object*) {}));
        // This reference keeps the scene alive while the pool lets go of its own, so the release
        // below is the last one and takes the tree down.
        scene->retain();
        AutoreleasePool::drain();
        scene->release();
    };
    buildAndDrop();  // the alert's pictures are cached once
    // Counted after a first round, so that the cached pictures are in both numbers and only a
    // leaked object can make them differ.
    const int before = Object::liveCount();
    buildAndDrop();
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(PromotionTest, ALongMessageWrapsInsideTheBodyAndStaysCentred) {
    start(HelloWorld::scene());
    Sprite* body = nullptr;
    // The 200 letters have no space among them, so wrapping at words alone would not keep them
    // inside the body.
    AlertView* view = AlertView::create(
        "A title", std::string(12, ' ') + "a long message " + std::string(200, 'w'), "OK", "Cancel",
        title(), &HelloWorld::Home_NO, &HelloWorld::Home_YES);
    title()->addChild(view, 100);
    seconds(0.5);
    // The body is known only by its z-order of 1001 among the alert's children.
    for (Node* child : view->children())
        if (child->zOrder() == 1001) body = static_cast<Sprite*>(child);
    ASSERT_NE(body, nullptr);
    Label* message = nullptr;
    // The word "long" tells the message from the body's other labels.
    for (Node* child : body->children())
        if (auto* label = dynamic_cast<Label*>(child);
            label && label->string().find("long") != std::string::npos)
            message = label;
    ASSERT_NE(message, nullptr);
    const Rect box = message->boundingBox();
    // Ten points are left free on each side, with half a point for rounding. The box is in the
    // body's own coordinates, so its middle is compared with half the body's width.
    EXPECT_LE(box.size.width, body->contentSize().width - 20 + 0.5f);
    EXPECT_NEAR(box.midX(), body->contentSize().width / 2, 1.0f);
    EXPECT_GT(box.size.height, 60);  // several lines
    const Image image = capture();
    std::vector<std::uint8_t> png;
    std::string error;
    ASSERT_TRUE(encodePngRgb(image, png, error));
    // The picture is kept for looking at; no pixel of it is compared.
    FileUtils::writeFileAtomically(WENDLOW_BINARY_DIR "/alert-long-message.png", png);
}

}  // namespace
