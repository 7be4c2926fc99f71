#pragma once

#include <QAbstractButton>
#include <functional>

class QPainter;

namespace quorvel {

// A 44 × 44 header button that paints a glyph centred on itself, with an ink response on hover
// and press, a focus ring and press feedback. Its tooltip doubles as its accessible name.
class CardIconButton final : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int targetSize = 44;

    using PaintGlyph = std::function<void(QPainter&, const QRectF&)>;

    // `parent` must be inside the application's window tree.
    CardIconButton(double glyphSize, PaintGlyph paintGlyph, QWidget& parent);

    void setGlyphSize(double glyphSize);
    void setLabel(const QString& label);

    [[nodiscard]] QSize sizeHint() const override { return {targetSize, targetSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double glyphSize_;
    PaintGlyph paintGlyph_;
};

}  // namespace quorvel
