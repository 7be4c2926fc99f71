#pragma once

#include "ui/controls/transparent_scroll_area.h"

class QLabel;

namespace quorvel {

// What the dashboard shows instead of the canvas while no sensor is connected. It follows the
// theme and the language; `parent` must be in the application's window tree.
class EmptyDashboard : public TransparentScrollArea {
    Q_OBJECT

public:
    explicit EmptyDashboard(QWidget& parent);

private:
    void refresh();

    QLabel* title_;
    QLabel* hint_;
};

}  // namespace quorvel
