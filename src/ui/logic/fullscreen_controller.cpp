/*
 * Keeps one fullscreen flag in step with two sources, the answer to toggle() and the broadcast of
 * changes. Both go through sync(), which drops repeats, so a change reported by both notifies
 * listeners once.
 */
#include "ui/logic/fullscreen_controller.h"

#include <exception>
#include <optional>

namespace quorvel {

FullscreenController::FullscreenController(FullscreenService& service, Broadcast<bool>& changes)
    : service_(service), changes_(changes.listen([this](bool fullscreen) { sync(fullscreen); })) {}

Task<> FullscreenController::toggle() {
    std::optional<bool> answer;
    try {
        Task<bool> request = service_.toggle();
        answer = co_await request;
    } catch (const std::exception&) {
        // No window to switch, or no program serving the window channel.
    }
    if (answer) {
        sync(*answer);
    }
}

void FullscreenController::sync(bool fullscreen) {
    if (fullscreen == fullscreen_) {
        return;
    }
    // State and revision change before the notification, so listeners read the new values.
    fullscreen_ = fullscreen;
    ++revision_;
    notifyListeners();
}

}  // namespace quorvel
