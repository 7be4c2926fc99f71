/*
 * Delivers method calls to per-channel handlers through the event loop and hands each outcome back
 * as a task. send() makes a completer and keeps one copy in calls_ and another in a posted step.
 * That step looks up the handler and runs it, and answer() turns the reply into a value or an
 * exception. The destructor ends the calls that are left.
 */
#include "host/channel_messenger.h"

#include <exception>
#include <type_traits>
#include <utility>

#include "host/channel_exception.h"

namespace quorvel {

namespace {

void answer(Completer<ChannelValue>& completer, const ChannelReply& reply) {
    std::visit(
        [&completer](const auto& outcome) {
            using Outcome = std::decay_t<decltype(outcome)>;
            if constexpr (std::is_same_v<Outcome, ChannelValue>) {
                completer.complete(outcome);
            } else if constexpr (std::is_same_v<Outcome, ChannelReply::Error>) {
                completer.fail(ChannelException(ChannelException::Kind::error, outcome.code,
                                                outcome.message, outcome.details));
            } else {
                completer.fail(ChannelException(ChannelException::Kind::notImplemented, {},
                                                "method not implemented"));
            }
        },
        reply.variant());
}

}  // namespace

ChannelMessenger::ChannelMessenger(EventLoop& loop)
    : loop_(loop), handlers_(std::make_shared<Handlers>()) {}

ChannelMessenger::~ChannelMessenger() {
    // The list is emptied first because abandoning a call resumes its caller, whose code could
    // reach calls_ again during the loop.
    for (Completer<ChannelValue>& call : std::exchange(calls_, {})) {
        call.abandon(ChannelException(ChannelException::Kind::cancelled, {},
                                      "the channel messenger went away"));
    }
}

void ChannelMessenger::setHandler(const std::string& channel, Handler handler) {
    if (handler) {
        (*handlers_)[channel] = std::move(handler);
    } else {
        handlers_->erase(channel);
    }
}

Task<ChannelValue> ChannelMessenger::send(std::string channel, std::string method,
                                          const ChannelValue& argument) {
    // Without this pruning the list would grow by one entry per call for the messenger's whole
    // life.
    std::erase_if(calls_, [](const Completer<ChannelValue>& call) { return call.isSettled(); });
    Completer<ChannelValue> completer(loop_);
    calls_.push_back(completer);
    // The step may run after the messenger is gone, so it captures no `this`: it owns its strings
    // and argument, and holds the handler table weakly.
    loop_.post([handlers = std::weak_ptr<Handlers>(handlers_), completer,
                channel = std::move(channel), method = std::move(method), argument]() mutable {
        // Ended already when the messenger went away.
        if (completer.isCompleted()) {
            return;
        }
        // A copy: the handler may replace itself while it runs.
        Handler handler;
        // The lookup happens at delivery, so a handler installed after send() but before this step
        // still gets the call.
        if (const std::shared_ptr<Handlers> installed = handlers.lock()) {
            if (const auto found = installed->find(channel); found != installed->end()) {
                handler = found->second;
            }
        }
        if (!handler) {
            completer.fail(ChannelException(ChannelException::Kind::noHandler, {},
                                            "no handler for channel " + channel));
            return;
        }
        // Whatever the handler throws goes to the awaiting caller instead of escaping into the
        // event loop.
        try {
            answer(completer, handler(method, argument));
        } catch (...) {
            completer.completeError(std::current_exception());
        }
    });
    return completer.task();
}

}  // namespace quorvel
