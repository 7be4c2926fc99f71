#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace quorvel {

// A small turning arc that says "busy", in the scheme's primary colour or in the colour drawn
// on it.
class SmallSpinner final : public QWidget {
public:
    enum class Tone { primary, onPrimary };

    SmallSpinner(int size, Tone tone, QWidget* parent);

    [[nodiscard]] QSize sizeHint() const override { return {size_, size_}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int size_;
    Tone tone_;
    QVariantAnimation turn_;
};

}  // namespace quorvel
