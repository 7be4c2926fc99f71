#include "host/window_size_service.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>

#include "host/window_channel.h"

namespace quorvel {

namespace {

std::optional<std::int32_t> wholePixels(double logical) {
    if (!std::isfinite(logical)) {
        return std::nullopt;
    }
    const double rounded = std::round(logical);
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace

WindowSizeService::WindowSizeService(ChannelMessenger& messenger)
    : channel_(messenger, std::string(windowChannelName)) {}

Task<> WindowSizeService::setMinimumSize(LogicalSize size) {
    if (lastSent_ == size) {
        co_return;
    }
    // Remembered before sending, so a size the host refused is not sent again.
    lastSent_ = size;
    const std::optional<std::int32_t> width = wholePixels(size.width);
    const std::optional<std::int32_t> height = wholePixels(size.height);
    if (!width || !height) {
        co_return;
    }
    const ChannelValue argument(ChannelValue::Map{{"width", *width}, {"height", *height}});
    try {
        Task<ChannelValue> call =
            channel_.invokeMethod(std::string(setMinimumSizeMethod), argument);
        co_await call;
    } catch (const std::exception&) {
        // The window keeps its previous minimum; nothing in the layout depends on the reply.
    }
}

}  // namespace quorvel
