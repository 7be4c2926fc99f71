#pragma once

#include "base/broadcast.h"
#include "base/observable.h"
#include "base/subscription.h"
#include "base/task.h"
#include "host/fullscreen_service.h"

namespace quorvel {

// Whether the main window covers the whole screen. Both the controller and the desktop program
// start windowed; the controller then adopts the answer to each toggle and every change the
// program reports, so it follows the desktop's own fullscreen key too.
class FullscreenController final : public Observable {
public:
    // `changes` carries the states the desktop program reports; it must outlive the controller.
    FullscreenController(FullscreenService& service, Broadcast<bool>& changes);

    [[nodiscard]] bool isFullscreen() const noexcept { return fullscreen_; }
    // Counts the changes of isFullscreen(); the dashboard lays its cards out again after each.
    [[nodiscard]] int revision() const noexcept { return revision_; }

    // Asks for the other state and adopts the answer. Never fails: when the window cannot switch
    // the state stays as it was.
    Task<> toggle();

    // Adopts a reported state.
    void sync(bool fullscreen);

private:
    FullscreenService& service_;
    bool fullscreen_ = false;
    int revision_ = 0;
    Subscription changes_;
};

}  // namespace quorvel
