#pragma once

#include <QAbstractButton>

#include "ui/controls/live_label.h"
#include "ui/logic/app_palette.h"

namespace quorvel {

// A whole-row button of the add-sensor menu: a tinted square holding an icon in the row's
// palette colour, then the label.
class ChoiceRow final : public QAbstractButton {
public:
    ChoiceRow(QString iconName, LiveLabel::ColorField color, LiveLabel::Text label,
              QWidget* parent);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    QString iconName_;
    LiveLabel::ColorField color_;
    LiveLabel::Text label_;
};

}  // namespace quorvel
