#pragma once

#include <QChar>
#include <QFont>
#include <QPointF>

class QPainter;

namespace quorvel {

// Qt draws a glyph larger than 64 device pixels as a path, filled anew on every paint: a card's
// readout, repainted every display frame while its sensor streams, spent most of its frames so.
// This keeps each such glyph drawn once, per font, scale and colour, and stamps the picture,
// placed on a whole device pixel as Qt places its own cached glyphs. A full cache (a theme
// transition brings new colours every frame) replaces the glyph drawn longest ago, and glyphs
// not drawn for a while are let go.
namespace large_glyph_cache {

// Draws `c` in `font` and the painter's pen colour with its baseline origin at `origin`, and
// returns true; false, drawing nothing, where Qt caches the glyph itself or the painter's
// transformation is more than a scale.
bool draw(QPainter& painter, QPointF origin, QChar c, const QFont& font);

}  // namespace large_glyph_cache
}  // namespace quorvel
