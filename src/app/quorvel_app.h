#pragma once

#include <QMainWindow>

#include "ui/shell/app_models.h"

namespace quorvel {

class DashboardPage;

// The root window. It publishes the models to every screen below it, runs in the language the
// LocaleController names and shows the dashboard; the theme reaches it through the application
// (ActiveTheme).
class QuorvelApp final : public QMainWindow {
public:
    // `models` must outlive the window.
    explicit QuorvelApp(const AppModels& models, QWidget* parent = nullptr);

    [[nodiscard]] DashboardPage& dashboard() const { return *dashboard_; }

private:
    void rebuild();

    DashboardPage* dashboard_;
};

}  // namespace quorvel
