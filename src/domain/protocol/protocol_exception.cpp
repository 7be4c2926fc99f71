/*
 * Composes the whole message once, at construction, so that what() only has to return a pointer
 * into it.
 */
#include "domain/protocol/protocol_exception.h"

#include <utility>

namespace quorvel {

ProtocolException::ProtocolException(ProtocolError error, std::string detail)
    : error_(error), detail_(std::move(detail)) {
    message_.append(label(error_)).append("：").append(detail_);
}

}  // namespace quorvel
