/*
 * Converts measurement payloads by reading or writing the fields one after another, so the order
 * of the calls is the wire layout. A single reading carries its own device time, while a batch
 * states the time once and decodeBatch copies it into each record. The time of receipt comes from
 * the caller, not from the payload.
 */
#include "domain/protocol/measurement_codec.h"

#include "domain/protocol/byte_reader.h"
#include "domain/protocol/byte_writer.h"

namespace quorvel {

Measurement MeasurementCodec::decode(std::span<const std::uint8_t> payload,
                                     std::chrono::system_clock::time_point receivedAt) {
    ByteReader reader(payload);
    Measurement measurement;
    measurement.channel = reader.readU8();
    measurement.raw = reader.readI32();
    measurement.deviceTimeMs = reader.readU32();
    measurement.status = reader.readU8();
    measurement.receivedAt = receivedAt;
    return measurement;
}

MeasurementBatch MeasurementCodec::decodeBatch(std::span<const std::uint8_t> payload,
                                               std::chrono::system_clock::time_point receivedAt) {
    ByteReader reader(payload);
    const std::uint32_t deviceTimeMs = reader.readU32();
    const std::uint8_t count = reader.readU8();
    MeasurementBatch batch;
    // The count comes from one byte, so this reserves room for 255 records at most, before any
    // record has been read.
    batch.reserve(count);
    // Each record takes 6 bytes after the 5-byte head, so a count of 3 needs 23 bytes. A count of
    // zero gives an empty batch.
    for (int i = 0; i < count; ++i) {
        Measurement measurement;
        measurement.channel = reader.readU8();
        measurement.raw = reader.readI32();
        measurement.status = reader.readU8();
        measurement.deviceTimeMs = deviceTimeMs;
        measurement.receivedAt = receivedAt;
        batch.push_back(measurement);
    }
    return batch;
}

std::vector<std::uint8_t> MeasurementCodec::encode(const Measurement& measurement) {
    ByteWriter writer;
    writer.u8(measurement.channel);
    // The signed count goes out through the unsigned 32-bit writer; decode reads the same field
    // with readI32.
    writer.u32(measurement.raw);
    writer.u32(measurement.deviceTimeMs);
    writer.u8(measurement.status);
    return writer.takeBytes();
}

}  // namespace quorvel
