/*
 * Builds a two-button alert and reports the tapped button to a target object. create() takes a
 * reference on the target and setUp() lays out the parts; a tap then goes through answer(), which
 * queues the chosen callback followed by the alert's own removal. The target's reference is given
 * up in releaseTarget(), reached from both cleanup() and the destructor.
 */
#include "AlertView.h"

#include <utility>

#include "QelAction.h"
#include "QelArray.h"
#include "QelButton.h"
#include "QelButtonImage.h"
#include "QelCallFunc.h"
#include "QelFade.h"
#include "QelImage.h"
#include "QelScaleActions.h"
#include "QelSequence.h"

using namespace engine;

namespace {

Label* caption(const std::string& text, float size) {
    return Label::create(text, "angrybirdsregular", size);
}

}  // namespace

AlertView* AlertView::create(const std::string& title, const std::string& message,
                             const std::string& firstButton, const std::string& secondButton,
                             Object* target, Callback firstCallback, Callback secondCallback) {
    AlertView* alert = makeAutoreleased<AlertView>();
    alert->alertTarget = target;
    // Retained before setUp(), so the reference is already balanced by the destructor if building
    // the alert should fail.
    if (target) target->retain();
    alert->firstButtonCallback = std::move(firstCallback);
    alert->secondButtonCallback = std::move(secondCallback);
    return alert->setUp(title, message, firstButton, secondButton) ? alert : nullptr;
}

AlertView::~AlertView() { releaseTarget(); }

void AlertView::cleanup() {
    Layer::cleanup();
    releaseTarget();
}

void AlertView::releaseTarget() {
    // The pointer is cleared before release() runs. If that release sets off further teardown, or
    // the destructor follows cleanup(), the next call finds null and does not release twice.
    if (alertTarget) std::exchange(alertTarget, nullptr)->release();
}

bool AlertView::setUp(const std::string& title, const std::string& message,
                      const std::string& firstButton, const std::string& secondButton) {
    setTouchEnabled(true);
    // The alert is a point at the window's centre holding its parts, so that scaling it (the
    // title screen shows it at half size) keeps it centred.
    setContentSize({0, 0});
    const Size window = Director::instance().windowSize();
    setPosition(window.width / 2, window.height / 2);

    Sprite* background = QelImage::imageAdd("alertbg.png");
    QelImage::applyColor(background, 255, 0, 0);
    QelImage::applyAlpha(background, 0);
    addChild(background, 1000);
    Sprite* body = QelImage::imageAdd("alert_body.png");
    addChild(body, 1001);
    // Everything added to the body is placed in the body's own coordinates, from these two sizes,
    // so it moves and scales with the body during the pop-in.
    const float w = QelImage::fetchWidth(body), h = QelImage::fetchHeight(body);

    MenuItem* first = QelButtonImage::imageAdd("alert_button1.png", "alert_button1.png", this,
                                               &AlertView::button1Callback);
    MenuItem* second = QelButtonImage::imageAdd("alert_button1.png", "alert_button1.png", this,
                                                &AlertView::button2Callback);
    QelButton* buttons = QelButton::btnAddWithArray(QelArray::setObjects(first, second, nullptr));
    QelButton::alignItemsHorizontallyWithPadding(buttons, 7);
    // Half the button's height plus 16 leaves a 16-point strip between the button's lower edge and
    // the bottom of the body.
    QelButton::applyPosition(buttons, w / 2, QelButtonImage::fetchHeight(first) / 2 + 16);
    body->addChild(buttons);

    Label* titleLabel = caption(title, 25);
    titleLabel->setPosition(w / 2, h - 40);
    body->addChild(titleLabel);
    Label* messageLabel = caption(message, 20);
    messageLabel->setBoxWidth(w - 20);
    messageLabel->setPosition(w / 2, h - 100);
    body->addChild(messageLabel);
    // The pairs hold pointers to the two captions, so no string is copied. Each label becomes a
    // child of its button and is centred with half of that button's size.
    for (auto [item, text] : {std::pair{first, &firstButton}, {second, &secondButton}}) {
        Label* label = caption(*text, 20);
        label->setColor(kBlack);
        label->setPosition(QelButtonImage::fetchWidth(item) / 2,
                           QelButtonImage::fetchHeight(item) / 2);
        item->addChild(label);
    }

    QelImage::applyAction(background, QelFadeTo::applyFade(0.1f, 225));
    // The body overshoots to 1.1, dips to 0.9 and settles at 1.0 within 0.3 seconds. The action
    // runs on the body and not on the alert, so a scale the owner sets on the alert stays
    // untouched.
    QelImage::applyAction(body,
                          QelSequence::applySequence(QelScaleTo::applyScale(0.15f, 1.1f),
                                                     QelScaleTo::applyScale(0.1f, 0.9f),
                                                     QelScaleTo::applyScale(0.05f, 1.0f), nullptr));
    return true;
}

void AlertView::answer(void (AlertView::*call)(Object*)) {
    // The callback runs on the next frame, and the alert goes right after it.
    runAction(QelSequence::applySequence(QelCallFuncO::create(this, call, alertTarget),
                                         QelCallFunc::create(this, &AlertView::cleanUpCallback),
                                         nullptr));
}

void AlertView::button1Callback(Object*) { answer(&AlertView::callFirst); }

void AlertView::button2Callback(Object*) { answer(&AlertView::callSecond); }

// Last step of the sequence in answer(). It has to come after the callback, which is a member of
// this alert and needs it alive.
void AlertView::cleanUpCallback() { removeFromParent(true); }

void AlertView::blank() {}
