#include "engine/actions/CallFunc.h"

#include "engine/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> call) {
    return createKeeping(nullptr, [call = std::move(call)](Node*) {
        if (call) call();
    });
}

CallFunc* CallFunc::createKeeping(Object* keep, NodeCall call, Object* argument) {
    return makeAutoreleased<CallFunc>(keep, std::move(call), argument);
}

void CallFunc::update(float) {
    // The call may stop this action and drop the node's last other owner: hold both meanwhile.
    if (!target_ || !call_) return;
    RefPtr<Node> node(target_);
    RefPtr<CallFunc> self(this);
    call_(node.get());
}

}  // namespace engine
