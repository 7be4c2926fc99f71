/*
 * Wraps a text as the single argument of a window channel call and waits for the outcome, dropping
 * standard exceptions so that a failed notice stays silent.
 */
#include "host/notice_service.h"

#include <exception>

#include "host/window_channel.h"

namespace quorvel {

NoticeService::NoticeService(ChannelMessenger& messenger)
    : channel_(messenger, std::string(windowChannelName)) {}

Task<> NoticeService::show(std::string text) {
    const ChannelValue argument(std::move(text));
    try {
        Task<ChannelValue> call = channel_.invokeMethod(std::string(showNoticeMethod), argument);
        co_await call;
    } catch (const std::exception&) {
        // The window still shows the message.
    }
}

}  // namespace quorvel
