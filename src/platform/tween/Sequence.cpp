/*
 * Checks every building call on a sequence before it reaches the SequenceNode. open() judges the
 * sequence and accepts() judges the step; a refused call logs one reason and changes nothing.
 * Calls on an empty handle are ignored without a log entry. The building methods return the
 * sequence even after a refusal, so a chain of calls carries on.
 */
#include "platform/tween/Sequence.h"

#include <string>

#include "platform/core/Context.h"
#include "platform/tween/SequenceNode.h"

namespace platform {

namespace {
// The method name leads the message, as in "Sequence.append: empty tween".
void complain(const char* what, const char* why) {
    Context::current().log().error(std::string("Sequence.") + what + ": " + why);
}
}  // namespace

Sequence::Sequence(std::shared_ptr<SequenceNode> node) : Tween(std::move(node)) {}

SequenceNode* Sequence::open(const char* what) {
    if (!node_) return nullptr;
    const char* why = node_->nested()      ? "the sequence is a step of another sequence"
                      : !node_->isActive() ? "the sequence is over"
                      : node_->entered()   ? "the sequence has started"
                                           : nullptr;
    if (why) {
        complain(what, why);
        return nullptr;
    }
    // The cast relies on the constructor, which accepts only a SequenceNode.
    return static_cast<SequenceNode*>(node_.get());
}

bool Sequence::accepts(const Tween& step, const char* what) const {
    // The empty check must come first, since the later ones read through step.node_. The self
    // check covers only the direct case; a longer ring is stopped by open(), because once B is a
    // step of A, B takes no more steps.
    const char* why = !step.node_               ? "empty tween"
                      : step.node_ == node_     ? "a sequence cannot contain itself"
                      : step.node_->nested()    ? "the tween is already a step of a sequence"
                      : !step.node_->isActive() ? "the tween is over"
                      : step.node_->entered()   ? "the tween has started"
                                                : nullptr;
    if (why) complain(what, why);
    return !why;
}

Sequence& Sequence::append(const Tween& step) {
    // open() runs first, so a closed sequence logs its own reason and the step is not examined.
    if (SequenceNode* s = open("append"); s && accepts(step, "append")) s->append(step.node_);
    return *this;
}

Sequence& Sequence::join(const Tween& step) {
    if (SequenceNode* s = open("join"); s && accepts(step, "join")) s->join(step.node_);
    return *this;
}

Sequence& Sequence::insert(float at, const Tween& step) {
    if (SequenceNode* s = open("insert"); s && accepts(step, "insert")) s->insert(at, step.node_);
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (SequenceNode* s = open("appendInterval")) s->appendInterval(seconds);
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    if (SequenceNode* s = open("prependInterval")) s->prependInterval(seconds);
    return *this;
}

}  // namespace platform
