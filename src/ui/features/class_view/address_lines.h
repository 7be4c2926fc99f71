#pragma once

#include <QFontMetrics>
#include <QString>

namespace quorvel {

// `address` broken into lines of at most `width` pixels, after a '/', ':' or '.' only (never inside
// "://"). Text layout sees no break inside "8427/1_5Rrc…" or an IPv6 host, so a long address would
// widen the dialog beyond the window. Line breaks rather than invisible break marks: a browser
// drops the breaks of a pasted address, not the marks. A piece wider than `width` keeps a line of
// its own.
[[nodiscard]] QString addressLines(const QString& address, const QFontMetrics& metrics, int width);

}  // namespace quorvel
