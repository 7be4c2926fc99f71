#pragma once

#include <QLabel>
#include <QMainWindow>

#include "ui/core/app_models.h"

namespace quorvel {

// The root window. It publishes the models to every screen below it and runs in the language
// the LocaleController names; the theme reaches it through the application (ActiveTheme). Its
// home is a plain placeholder until the dashboard exists.
class QuorvelApp final : public QMainWindow {
public:
    // `models` must outlive the window.
    explicit QuorvelApp(const AppModels& models, QWidget* parent = nullptr);

private:
    void rebuild();

    QLabel* title_;
    QLabel* lead_;
};

}  // namespace quorvel
