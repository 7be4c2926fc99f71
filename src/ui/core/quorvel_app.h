#pragma once

#include <QMainWindow>

#include "ui/core/app_models.h"

namespace quorvel {

// The root window. It publishes the models to every screen below it and runs in the language
// the LocaleController names. Its home is a plain placeholder until the dashboard exists.
class QuorvelApp final : public QMainWindow {
public:
    // `models` must outlive the window.
    explicit QuorvelApp(const AppModels& models, QWidget* parent = nullptr);

private:
    void rebuild();
};

}  // namespace quorvel
