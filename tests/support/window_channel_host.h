/*
 * Answers window channel calls inside the test process and keeps their effects in public fields
 * for the test to read. One handler serves every call, telling methods apart by name and replying
 * with success in each case.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/channel_messenger.h"
#include "host/method_channel.h"
#include "host/window_channel.h"

namespace quorvel {

// Plays the hosting program's side of the window channel: it logs the minimum sizes and the
// notices it is given and switches fullscreen on request.
struct WindowChannelHost {
    explicit WindowChannelHost(ChannelMessenger& messenger)
        : channel(messenger, std::string(windowChannelName)) {
        channel.setMethodCallHandler(
            [this](const std::string& method, const ChannelValue& argument) {
                if (method == toggleFullscreenMethod) {
                    // Flips first and replies with the new state, so the first request from the
                    // initial false answers true.
                    fullscreen = !fullscreen;
                    return ChannelReply::success(fullscreen);
                }
                if (method == showNoticeMethod) {
                    notices.push_back(*argument.getIf<std::string>());
                    return ChannelReply::success();
                }
                // Any method not matched above is taken as a minimum size, so its argument must be
                // a map with int32 "width" and "height".
                const auto& size = *argument.getIf<ChannelValue::Map>();
                minimumSizes.emplace_back(*size.at("width").getIf<std::int32_t>(),
                                          *size.at("height").getIf<std::int32_t>());
                return ChannelReply::success();
            });
    }
    // The handler captures `this`, so a copied host would leave calls writing to the original's
    // fields.
    WindowChannelHost(const WindowChannelHost&) = delete;
    WindowChannelHost& operator=(const WindowChannelHost&) = delete;

    MethodChannel channel;
    std::vector<std::pair<int, int>> minimumSizes;
    std::vector<std::string> notices;
    bool fullscreen = false;
};

}  // namespace quorvel
