#pragma once

#include "base/observable.h"
#include "base/task.h"
#include "host/fullscreen_service.h"

namespace quorvel {

// Whether the main window covers the whole screen. The desktop program reports the state only in
// its answer to a toggle, so both start windowed and the controller changes only through toggle().
class FullscreenController final : public Observable {
public:
    explicit FullscreenController(FullscreenService& service) : service_(service) {}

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
};

}  // namespace quorvel
