/*
 * Asks over the window whether to bring back a lesson that the recorder reports as unfinished.
 * start() launches the offer() coroutine, which looks the lesson up through the window's
 * DataRecorder and opens a dialog whose two answers call back into that recorder. question() finds
 * this dialog again by the object name that offer() gives it.
 */
#include "ui/features/records/lesson_restore_offer.h"

#include <optional>

#include "data/data_recorder.h"
#include "data/export/local_time.h"
#include "l10n/app_texts.h"
#include "ui/modal/confirm_dialog.h"
#include "ui/modal/modal_layer.h"
#include "ui/shell/app_models.h"
#include "ui/shell/qt_string.h"

namespace quorvel {
namespace {

constexpr const char* restoreQuestionName = "lessonRestoreQuestion";

// "2027-01-05 08:00": the minute a lesson started is enough to recognise it.
std::string lessonStartedText(std::chrono::system_clock::time_point started) {
    return formatTimestamp(toLocalDateTime(started)).substr(0, 16);
}

}  // namespace

void LessonRestoreOffer::start(QWidget& window) {
    startWithoutWaiting(offer(QPointer<QWidget>(&window)));
}

ConfirmDialog* LessonRestoreOffer::question(const QWidget& window) {
    // A question answered before is deleted later: the open one is the one whose layer stays.
    for (auto* dialog : window.findChildren<ConfirmDialog*>(restoreQuestionName)) {
        const ModalLayer* layer = ModalLayer::of(*dialog);
        if (layer != nullptr && !layer->isClosing()) {
            return dialog;
        }
    }
    return nullptr;
}

Task<void> LessonRestoreOffer::offer(QPointer<QWidget> window) {
    auto& recorder = readModel<DataRecorder>(*window);
    Task<std::optional<LessonSummary>> looking = recorder.unfinishedLesson();
    const std::optional<LessonSummary> lesson = co_await looking;
    // The window may close and rows may arrive while the lookup is awaited, so both are checked
    // after it. The null check also has to come before the window is dereferenced below.
    if (!lesson || window.isNull() || recorder.rowCount() > 0) {
        co_return;
    }
    // The dialog's callbacks can run after this coroutine has ended, so they capture copies of
    // these values instead of referring to the local summary.
    const LessonId id = lesson->id;
    const std::size_t rows = lesson->rows;
    const std::string started = lessonStartedText(lesson->started);
    ConfirmDialog& question = ConfirmDialog::open(
        *window,
        {.title = [](const AppTexts& l10n) { return qs(l10n.restoreLessonTitle); },
         .message =
             [rows, started](const AppTexts& l10n) {
                 return qs(l10n.restoreLessonMessage(rows, started));
             },
         .cancel = [](const AppTexts& l10n) { return qs(l10n.discardLesson); },
         .confirm = [](const AppTexts& l10n) { return qs(l10n.restoreLesson); }},
        [&recorder, id] { startWithoutWaiting(recorder.restoreLesson(id)); },
        [&recorder, id] { recorder.discardLesson(id); });
    question.setObjectName(restoreQuestionName);
}

}  // namespace quorvel
