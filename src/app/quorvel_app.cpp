/*
 * Sets up the main window around the published models and decides what a close request does. The
 * constructor publishes the models, creates the dashboard, then subscribes to language changes and
 * close requests. A close request either exits at once or opens one question, whose confirmation
 * exits.
 */
#include "app/quorvel_app.h"

#include "data/data_recorder.h"
#include "data/sensor_repository.h"
#include "data/timed_recorder.h"
#include "l10n/app_texts.h"
#include "ui/features/dashboard/dashboard_page.h"
#include "ui/features/records/lesson_restore_offer.h"
#include "ui/logic/exit_loses_work.h"
#include "ui/logic/locale_controller.h"
#include "ui/modal/confirm_dialog.h"
#include "ui/modal/modal_layer.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/app_locale.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"

namespace quorvel {

QuorvelApp::QuorvelApp(const AppModels& models, WindowEvents& windowEvents, ExitService& exit,
                       QWidget* parent)
    : QMainWindow(parent), exit_(exit) {
    // Must come first: rebuild() and answerCloseRequest() read the models back through this
    // window.
    models.publishTo(*this);
    dashboard_ = new DashboardPage(this);
    setCentralWidget(dashboard_);
    dashboard_->setFocus();

    watchModel<LocaleController>(*this, [this] { rebuild(); });
    rebuild();
    closeRequests_ = windowEvents.closeRequests().listen(
        [this](const std::monostate&) { answerCloseRequest(); });
    LessonRestoreOffer::start(*this);
}

ConfirmDialog* QuorvelApp::exitQuestion() const {
    return exitQuestion_;
}

// Runs once during construction and again whenever the watched LocaleController notifies.
void QuorvelApp::rebuild() {
    // Propagates to every child that has no locale of its own.
    setLocale(localeOf(readModel<LocaleController>(*this).language()));
    setWindowTitle(qs(appTitle));
}

// While a question is open, further requests are ignored, so dialogs never stack. The QPointer
// also turns null if the dialog is destroyed, which lets the next request ask again.
void QuorvelApp::answerCloseRequest() {
    if (exitQuestion_) {
        return;
    }
    if (!exitLosesWork(readModel<SensorRepository>(*this), readModel<DataRecorder>(*this),
                       readModel<TimedRecorder>(*this))) {
        startWithoutWaiting(exit_.exit());
        return;
    }
    exitQuestion_ = &ConfirmDialog::open(
        *this,
        {.title = [](const AppTexts& l10n) { return qs(l10n.exitQuestion); },
         .message =
             [this](const AppTexts& l10n) {
                 const DataRecorder& recorder = readModel<DataRecorder>(*this);
                 // Rows count as saved only if saving is on and both counts agree: with rowCount()
                 // 120 and 100 records, the plain exitWarning is shown. This is worked out
                 // whenever the message text is requested, not when the dialog opens.
                 const bool rowsSaved =
                     recorder.isSaving() && recorder.rowCount() == recorder.records().size();
                 return qs(rowsSaved ? l10n.exitWarningRowsSaved : l10n.exitWarning);
             },
         .cancel = [](const AppTexts& l10n) { return qs(l10n.cancel); },
         .confirm = [](const AppTexts& l10n) { return qs(l10n.exitConfirm); }},
        [this] { startWithoutWaiting(exit_.exit()); });
    // Answered or dismissed: a later close asks again.
    connect(ModalLayer::of(*exitQuestion_), &ModalLayer::closed, this,
            [this] { exitQuestion_ = nullptr; });
}

}  // namespace quorvel
