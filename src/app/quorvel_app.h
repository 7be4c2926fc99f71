#pragma once

#include <QMainWindow>
#include <QPointer>

#include "base/subscription.h"
#include "host/exit_service.h"
#include "host/window_events.h"
#include "ui/shell/app_models.h"

namespace quorvel {

class ConfirmDialog;
class DashboardPage;

// The root window. It publishes the models to every screen below it, runs in the language the
// LocaleController names and shows the dashboard; the theme reaches it through the application
// (ActiveTheme). Where the desktop has no tray, closing it ends the program, after a question
// when sensors or records would be lost.
class QuorvelApp final : public QMainWindow {
public:
    // `models`, `windowEvents` and `exit` must outlive the window.
    QuorvelApp(const AppModels& models, WindowEvents& windowEvents, ExitService& exit,
               QWidget* parent = nullptr);

    [[nodiscard]] DashboardPage& dashboard() const { return *dashboard_; }
    // The question before ending the program, while it shows.
    [[nodiscard]] ConfirmDialog* exitQuestion() const;

private:
    void rebuild();
    void answerCloseRequest();

    DashboardPage* dashboard_;
    ExitService& exit_;
    Subscription closeRequests_;
    QPointer<ConfirmDialog> exitQuestion_;
};

}  // namespace quorvel
