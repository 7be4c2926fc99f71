#pragma once

#include <QColor>
#include <QImage>

namespace quorvel {

// A soft shadow of `silhouette`: its alpha blurred over about `blurRadius` pixels (three box
// passes, close to a Gaussian) and tinted with `color`. The result is larger than the silhouette
// by the blur radius on every side and keeps its device pixel ratio.
[[nodiscard]] QImage softShadow(const QImage& silhouette, double blurRadius, const QColor& color);

}  // namespace quorvel
