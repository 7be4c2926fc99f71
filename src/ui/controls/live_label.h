#pragma once

#include <QLabel>
#include <cstdint>
#include <functional>

#include "l10n/app_texts.h"
#include "ui/logic/app_palette.h"
#include "ui/logic/app_text_style.h"

namespace quorvel {

// A label that asks for its text in the interface language and draws in a palette colour,
// following language and theme changes on its own. It may cut its text to one line with an
// ellipsis instead of wrapping.
class LiveLabel final : public QLabel {
public:
    using Text = std::function<QString(const AppTexts&)>;
    using ColorField = std::uint32_t AppPalette::*;

    enum class Lines { wrap, one };

    LiveLabel(Text text, TextStyleRole style, ColorField color, QWidget* parent,
              Lines lines = Lines::wrap);

    // A new text source, read at once.
    void setTextSource(Text text);
    void setColorField(ColorField color);
    void refresh();

    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Text text_;
    ColorField color_;
    Lines lines_;
};

// A text the same in every language.
[[nodiscard]] LiveLabel::Text fixedText(QString text);

}  // namespace quorvel
