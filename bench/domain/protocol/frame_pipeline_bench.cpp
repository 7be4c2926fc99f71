/*
 * Measures the receiving side of the protocol in three steps over the same byte stream: a bare CRC
 * pass, the stream parser, and the parser followed by reassembly and decoding. The stream is
 * generated once and shared, so the differences between the results show what each stage adds.
 * Allocations are counted from after the stream exists until the loop ends.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "base/manual_event_loop.h"
#include "bench/support/heap_allocations.h"
#include "domain/protocol/crc16_ccitt_false.h"
#include "domain/protocol/frame_codec.h"
#include "domain/protocol/frame_reassembler.h"
#include "domain/protocol/frame_stream_parser.h"
#include "domain/protocol/info_message.h"
#include "domain/protocol/measurement_codec.h"
#include "domain/protocol/message_type.h"

namespace quorvel {
namespace {

// 1 MiB as a sensor's notifications bring it: mostly single measurement frames, an INFO message
// fragmented to 12-byte frames every 200 messages, about 1 % garbage between frames, cut into
// notifications of 20 to 244 bytes.
struct ReceivedStream {
    // Owns the memory that the notifications below point into, so it must not grow or be replaced
    // while they are used. Moving the whole struct keeps them valid, but copying it would leave
    // the copy's spans pointing at the original.
    std::vector<std::uint8_t> bytes;
    std::vector<std::span<const std::uint8_t>> notifications;
    std::int64_t frames = 0;
};

DeviceInfo voltmeterInfo() {
    DeviceInfo info{.model = "QV-100",
                    .name = "电压表 A",
                    .serialNumber = "SN0001",
                    .firmwareVersion = "1.4.2",
                    .deviceClassId = 1,
                    .batteryPercent = 87};
    info.channels = {ChannelDescriptor{.channel = 0,
                                       .kind = ChannelKind::voltage,
                                       .unit = MeasurementUnit::volt,
                                       .decimals = 3,
                                       .flags = 0x14,
                                       .rawMin = -20000,
                                       .rawMax = 20000,
                                       .resolution = 1,
                                       .name = "主通道"}};
    return info;
}

// Builds the bytes first and cuts them into notifications afterwards, because spans taken while
// the vector still grows would dangle when it reallocates.
ReceivedStream makeStream() {
    constexpr std::size_t size = 1 << 20;
    // The fixed seed gives the same stream in each run, so that results can be compared.
    std::mt19937 random(20260101);
    ReceivedStream stream;
    auto append = [&](const std::vector<std::uint8_t>& bytes) {
        stream.bytes.insert(stream.bytes.end(), bytes.begin(), bytes.end());
    };
    const auto info = InfoMessage::encode(voltmeterInfo());
    std::size_t garbage = 0;
    std::uint32_t deviceTimeMs = 0;
    for (int message = 0; stream.bytes.size() < size; ++message) {
        // Message 0 is an INFO message, so the stream begins with one; 199 measurements follow
        // before the next.
        if (message % 200 == 0) {
            for (const auto& frame : FrameCodec::fragment(12, info, 0, MessageType::info)) {
                append(frame.encode());
                ++stream.frames;
            }
        } else {
            // Device time advances by 100 ms per measurement. The raw values below cover -20000 to
            // 20000, the range the INFO message declares, and about one in 50 carries a status
            // bit.
            deviceTimeMs += 100;
            const Measurement measurement{
                .channel = static_cast<std::uint8_t>(random() % 2),
                .raw = static_cast<std::int32_t>(random() % 40001) - 20000,
                .deviceTimeMs = deviceTimeMs,
                .status = static_cast<std::uint8_t>(random() % 50 == 0 ? 0x04 : 0)};
            append(SensorFrame(MessageType::measurement, 0x0C, 0,
                               MeasurementCodec::encode(measurement))
                       .encode());
            ++stream.frames;
        }
        // Tops the garbage up to 1 % of all bytes after each message. With 250 bytes and no
        // garbage yet it adds three: 200 is still less than 252, but 300 is not less than 253.
        while (garbage * 100 < stream.bytes.size()) {
            stream.bytes.push_back(static_cast<std::uint8_t>(random()));
            ++garbage;
        }
    }
    // The last message usually passes the size, so the stream may end in the middle of a frame.
    stream.bytes.resize(size);
    std::span<const std::uint8_t> rest(stream.bytes);
    while (!rest.empty()) {
        // The cuts ignore frame boundaries, so a frame can be spread over two or more
        // notifications and the parser has to join it. The last notification takes what is left
        // and may be shorter than 20 bytes.
        const std::size_t length = std::min<std::size_t>(rest.size(), 20 + random() % 225);
        stream.notifications.push_back(rest.first(length));
        rest = rest.subspan(length);
    }
    return stream;
}

// Built on the first call and then shared. The benchmarks call this before they read the
// allocation count, so the building is not counted.
const ReceivedStream& receivedStream() {
    static const ReceivedStream stream = makeStream();
    return stream;
}

void reportRates(benchmark::State& state, const ReceivedStream& stream,
                 std::uint64_t allocationsBefore) {
    reportAllocationsPer(state, "allocs/frame", allocationsBefore, stream.frames);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.bytes.size()));
    // The library divides this total by the measured time, which gives frames per second.
    state.counters["frames"] = benchmark::Counter(
        static_cast<double>(state.iterations() * stream.frames), benchmark::Counter::kIsRate);
}

// The floor: one CRC pass over the same bytes, which any receiver has to make.
void crcOnlyPass(benchmark::State& state) {
    const auto& stream = receivedStream();
    const auto allocationsBefore = heapAllocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(crc16CcittFalse(stream.bytes));
    }
    reportRates(state, stream, allocationsBefore);
}
BENCHMARK(crcOnlyPass);

void streamParserOnly(benchmark::State& state) {
    const auto& stream = receivedStream();
    const auto allocationsBefore = heapAllocations();
    for (auto _ : state) {
        // A new parser for each iteration, so that an unfinished frame at the end of the stream is
        // not carried into the next pass.
        FrameStreamParser parser;
        std::size_t frames = 0;
        for (const auto notification : stream.notifications) {
            frames += parser.add(notification).size();
        }
        benchmark::DoNotOptimize(frames);
    }
    reportRates(state, stream, allocationsBefore);
}
BENCHMARK(streamParserOnly);

// What a session does with the measurement channel: parse, reassemble, decode measurements.
void parseReassembleAndDecode(benchmark::State& state) {
    const auto& stream = receivedStream();
    const ManualEventLoop loop;
    const auto allocationsBefore = heapAllocations();
    for (auto _ : state) {
        FrameStreamParser parser;
        FrameReassembler reassembler(loop);
        std::int64_t sum = 0;
        std::size_t infoMessages = 0;
        for (const auto notification : stream.notifications) {
            for (const auto& frame : parser.add(notification)) {
                const auto message = reassembler.add(frame);
                // Nothing comes back while fragments of a message are still outstanding, as with
                // the INFO messages here.
                if (!message) {
                    continue;
                }
                if (message->type() == MessageType::measurement) {
                    sum += MeasurementCodec::decode(message->payload(), loop.now()).raw;
                } else if (message->type() == MessageType::info) {
                    ++infoMessages;
                }
            }
        }
        // Uses the results, so that the compiler cannot drop the decoding as work without effect.
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(infoMessages);
    }
    reportRates(state, stream, allocationsBefore);
}
BENCHMARK(parseReassembleAndDecode);

}  // namespace
}  // namespace quorvel
