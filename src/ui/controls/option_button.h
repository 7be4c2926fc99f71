#pragma once

#include <QAbstractButton>

namespace quorvel {

// A button that stands for one option of a set of which at most one is chosen: a segment, an
// accent colour, a card's display mode. A click only asks for the option; the owner shows the
// choice it made with setChecked(). Assistive technology sees a radio button, checked while its
// option is chosen, whose press and toggle actions ask for the option as a click does: Qt's own
// toggle action would flip the check mark without asking anyone.
class OptionButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit OptionButton(QWidget* parent);

protected:
    void nextCheckState() override {}
};

}  // namespace quorvel
