#pragma once

#include <QScrollArea>

#include "ui/logic/app_palette.h"

namespace quorvel {

class AppLocalizations;

// What the dashboard shows instead of the canvas while no sensor is connected.
class EmptyDashboard : public QScrollArea {
    Q_OBJECT

public:
    EmptyDashboard(const AppPalette& palette, const AppLocalizations& l10n,
                   QWidget* parent = nullptr);
};

}  // namespace quorvel
