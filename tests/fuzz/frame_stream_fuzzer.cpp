// Feeds arbitrary chunks, at arbitrary times, through a stream parser and a reassembler, checking
// that what comes out is valid, that no byte is lost from the accounting, that buffers stay
// bounded and that the counters never go down. The same chunks go through a channel splitter,
// whose two streams must hold exactly the parser's frames, each on the stream of its type.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "base/manual_event_loop.h"
#include "domain/protocol/frame_channel_splitter.h"
#include "domain/protocol/frame_reassembler.h"
#include "domain/protocol/frame_stream_parser.h"
#include "domain/protocol/sensor_frame.h"
#include "fuzz_check.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    ManualEventLoop loop;
    FrameStreamParser parser;
    FrameReassembler reassembler(loop);
    FrameChannelSplitter splitter;

    std::uint64_t bytesFed = 0;
    std::uint64_t bytesInFrames = 0;
    std::uint64_t discardedBytes = 0;
    std::uint64_t droppedFrames = 0;
    std::uint64_t discardedAssemblies = 0;

    while (input.remaining_bytes() > 0) {
        const auto chunkLength = input.ConsumeIntegralInRange<std::size_t>(0, 300);
        // Steps of 25 ms up to 3.2 s, so that both sides of the 2 s expiry are reached.
        loop.advance(std::chrono::milliseconds(25 * input.ConsumeIntegralInRange<int>(0, 127)));
        const std::vector<std::uint8_t> chunk = input.ConsumeBytes<std::uint8_t>(chunkLength);
        bytesFed += chunk.size();

        const FrameChannelSplitter::Split split = splitter.add(chunk);
        std::vector<std::uint8_t> expectedControl;
        std::vector<std::uint8_t> expectedMeasurement;
        for (const auto& frame : parser.add(chunk)) {
            FUZZ_CHECK(frame.payload().size() <= SensorFrame::maxPayloadLength);
            const SensorFrame copy(frame);
            const auto encoded = copy.encode();
            FUZZ_CHECK(encoded.size() == frame.payload().size() + SensorFrame::overheadLength);
            FUZZ_CHECK(SensorFrame::decode(encoded) == copy);
            bytesInFrames += encoded.size();
            auto& expected = FrameChannelSplitter::isMeasurementType(frame.type())
                                 ? expectedMeasurement
                                 : expectedControl;
            expected.insert(expected.end(), encoded.begin(), encoded.end());

            const auto message = reassembler.add(frame);
            if (message) {
                FUZZ_CHECK(message->payload().size() <= FrameReassembler::maxMessageLength);
                if (copy.isSingle()) {
                    FUZZ_CHECK(*message == copy);
                } else {
                    FUZZ_CHECK((message->flags() & 0x0C) == 0);
                    FUZZ_CHECK(message->type() == copy.type() && message->seq() == copy.seq());
                    FUZZ_CHECK(message->flags() == (copy.flags() & ~0x0C));
                }
            }
            FUZZ_CHECK(reassembler.bufferedBytes() <= FrameReassembler::maxMessageLength);
            FUZZ_CHECK(reassembler.droppedFrames() >= droppedFrames);
            FUZZ_CHECK(reassembler.discardedAssemblies() >= discardedAssemblies);
            droppedFrames = reassembler.droppedFrames();
            discardedAssemblies = reassembler.discardedAssemblies();
        }

        FUZZ_CHECK(std::ranges::equal(split.control, expectedControl));
        FUZZ_CHECK(std::ranges::equal(split.measurement, expectedMeasurement));
        FUZZ_CHECK(splitter.bufferedBytes() == parser.bufferedBytes());
        FUZZ_CHECK(splitter.discardedBytes() == parser.discardedBytes());

        // Whatever the parser did not wait on, it framed or counted.
        FUZZ_CHECK(parser.bufferedBytes() < SensorFrame::maxPayloadLength + 8);
        FUZZ_CHECK(parser.discardedBytes() >= discardedBytes);
        discardedBytes = parser.discardedBytes();
        FUZZ_CHECK(bytesFed == bytesInFrames + parser.discardedBytes() + parser.bufferedBytes());
    }
    return 0;
}
