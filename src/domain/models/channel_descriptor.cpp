/*
 * Computes the power of ten by repeated multiplication: 2 decimals give 100, so raw 1234 becomes
 * 12.34; 0 decimals give 1.
 */
#include "domain/models/channel_descriptor.h"

#include "domain/models/fixed_point.h"

namespace quorvel {

double ChannelDescriptor::scale() const {
    double result = 1.0;
    for (int i = 0; i < decimals; ++i) {
        result *= 10.0;
    }
    return result;
}

std::string ChannelDescriptor::formatValue(double value) const {
    return formatFixedPoint(value, decimals);
}

}  // namespace quorvel
