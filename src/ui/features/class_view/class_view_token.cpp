/*
 * Encodes 16 random bytes from the system generator as 22 characters, none of them a slash, so the
 * token stays one path segment.
 */
#include "ui/features/class_view/class_view_token.h"

#include <QRandomGenerator>
#include <array>

namespace quorvel {

QByteArray newClassViewToken() {
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words))
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

}  // namespace quorvel
