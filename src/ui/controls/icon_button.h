#pragma once

#include <QToolButton>
#include <functional>

#include "l10n/app_texts.h"

namespace quorvel {

// A round-cornered icon button in the muted text colour, with a tooltip and an accessible name
// in the interface language that follow language changes.
class IconButton final : public QToolButton {
public:
    using Text = std::function<QString(const AppTexts&)>;

    IconButton(QString iconName, Text tooltip, QWidget* parent, int iconSize = 20);

    void setTooltipSource(Text tooltip);
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString iconName_;
    Text tooltip_;
    int iconSize_;
};

}  // namespace quorvel
