/*
 * Checks that one mixed byte stream is divided into a control and a measurement stream. Chunks go
 * into the splitter, which holds back an incomplete frame, skips bytes that belong to no frame and
 * returns complete frames, still encoded, on the stream their type selects. Expected output is
 * built by encoding the same sample frames separately, so both routing and byte content are
 * compared.
 */
#include "domain/protocol/frame_channel_splitter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "domain/protocol/sensor_frame.h"

namespace quorvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// This frame and the batch start belong to the measurement stream. The other three go to control,
// including the one of unknown type, which is passed on and not dropped.
const SensorFrame reading(0x10, 0x0C, 0, {0x00, 0xD2, 0x04, 0x00, 0x00, 0x10, 0x27, 0x00});
// Flags 0x04 make this the first fragment of a longer message. It is routed at once by its type,
// without waiting for the rest.
const SensorFrame batchStart(0x11, 0x04, 0, {0x01, 0x02, 0x03});
const SensorFrame infoAnswer(0x02, 0x0D, 5, {0x01, 0x02, 0x01, 0x00});
const SensorFrame event(0x80, 0x0C, 0, {0x03});
const SensorFrame unknownType(0x33, 0x0C, 0, {});

void append(Bytes& to, const Bytes& bytes) {
    to.insert(to.end(), bytes.begin(), bytes.end());
}

// Garbage between frames of both kinds: wherever the stream is cut into two chunks, each stream
// gets its own frames whole and in order, and nothing else.
TEST(FrameChannelSplitterTest, RoutesWholeFramesByTypeWhereverTheStreamIsCut) {
    Bytes stream = {0x00, 0x7E};
    for (const SensorFrame* frame : {&reading, &infoAnswer, &batchStart, &event, &unknownType}) {
        append(stream, {0xFF, 0x13});
        append(stream, frame->encode());
    }
    // Holds the control frames in their stream order, with the garbage and the measurement frames
    // between them gone.
    Bytes control;
    for (const SensorFrame* frame : {&infoAnswer, &event, &unknownType}) {
        append(control, frame->encode());
    }
    Bytes measurement = reading.encode();
    append(measurement, batchStart.encode());

    // Runs from 0 to the full size inclusive, so the first and last cuts give one empty chunk and
    // the others fall inside frames and garbage alike. A new splitter each time keeps one cut from
    // affecting the next.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameChannelSplitter splitter;
        Bytes gotControl;
        Bytes gotMeasurement;
        for (const auto& chunk : {Bytes(stream.begin(), stream.begin() + static_cast<long>(cut)),
                                  Bytes(stream.begin() + static_cast<long>(cut), stream.end())}) {
            const auto split = splitter.add(chunk);
            gotControl.insert(gotControl.end(), split.control.begin(), split.control.end());
            gotMeasurement.insert(gotMeasurement.end(), split.measurement.begin(),
                                  split.measurement.end());
        }
        EXPECT_EQ(gotControl, control) << cut;
        EXPECT_EQ(gotMeasurement, measurement) << cut;
        // The stream ends with a complete frame, so nothing may stay behind, neither a partial
        // frame nor skipped garbage.
        EXPECT_EQ(splitter.bufferedBytes(), 0U) << cut;
    }
}

TEST(FrameChannelSplitterTest, HoldsHalfAFrameUntilItsRestArrives) {
    FrameChannelSplitter splitter;
    const Bytes frame = infoAnswer.encode();
    const auto half = static_cast<long>(frame.size() / 2);
    const auto first = splitter.add(Bytes(frame.begin(), frame.begin() + half));
    EXPECT_TRUE(first.control.empty());
    // The held bytes are counted exactly, which also shows that none of them were discarded as
    // garbage.
    EXPECT_EQ(splitter.bufferedBytes(), static_cast<std::size_t>(half));
    const auto rest = splitter.add(Bytes(frame.begin() + half, frame.end()));
    // The second call returns the whole frame, including the bytes that came with the first.
    EXPECT_EQ(Bytes(rest.control.begin(), rest.control.end()), frame);
    EXPECT_TRUE(rest.measurement.empty());
}

}  // namespace
}  // namespace quorvel
