/*
 * Lists stored lessons in a modal sheet, where each can be opened or deleted. Requests to the
 * store run as coroutines: each awaits the store, then checks through a QPointer that the sheet
 * still exists before touching it. A listing goes from reload through load to showLessons, which
 * rebuilds the rows and refreshes the state line. Opening a lesson builds a recorder from its
 * stored rows and shows it in a RecordSheet, and a deletion ends in another reload. The coroutines
 * hold the store by reference, so it must outlive them.
 */
#include "ui/features/records/lesson_history_sheet.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <exception>
#include <memory>
#include <utility>

#include "data/data_recorder.h"
#include "data/export/local_time.h"
#include "data/lessons/lesson_database.h"
#include "data/lessons/lesson_store.h"
#include "l10n/app_texts.h"
#include "ui/controls/icon_button.h"
#include "ui/controls/live_button.h"
#include "ui/controls/live_label.h"
#include "ui/features/records/record_sheet.h"
#include "ui/modal/confirm_dialog.h"
#include "ui/modal/modal_layer.h"
#include "ui/shell/app_models.h"
#include "ui/shell/qt_string.h"

namespace quorvel {
namespace {

// "2027-01-05 08:00": the minute a lesson started is enough to recognise it.
std::string lessonStartText(std::chrono::system_clock::time_point started) {
    return formatTimestamp(toLocalDateTime(started)).substr(0, 16);
}

// Joins the names in the order given, with a comma between them; a lesson without sensors gives an
// empty text.
std::string sensorList(const LessonSummary& lesson) {
    std::string text;
    for (const std::string& sensor : lesson.sensors) {
        if (!text.empty()) {
            text += ", ";
        }
        text += sensor;
    }
    return text;
}

// An earlier lesson's recorder and the window's models with it, owned by the sheet showing it.
class EarlierLesson final : public QObject {
public:
    // recorder_ must stay declared before models_, which is built from it: members are built in
    // order of declaration and destroyed in reverse. The models take the member, because the
    // parameter has already been moved from.
    EarlierLesson(const AppModels& window, std::unique_ptr<DataRecorder> recorder)
        : recorder_(std::move(recorder)), models_(window, *recorder_) {}

    [[nodiscard]] const AppModels& models() const { return models_; }

private:
    std::unique_ptr<DataRecorder> recorder_;
    AppModels models_;
};

}  // namespace

LessonHistorySheet::LessonHistorySheet(QWidget* parent) : QWidget(parent) {
    setObjectName("lessonHistorySheet");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    auto* title = new LiveLabel([](const AppTexts& l10n) { return qs(l10n.earlierLessons); },
                                TextStyleRole::headlineSmall, &AppPalette::textPrimary, this);
    layout->addWidget(title);
    state_ = new LiveLabel(
        [this](const AppTexts& l10n) {
            // The failure is tested first: after a failed listing lessons_ is empty too, and the
            // text would otherwise say that there are no earlier lessons.
            if (failure_) {
                return qs(l10n.earlierLessonsUnavailable(*failure_));
            }
            if (lessons_.empty()) {
                return qs(l10n.noEarlierLessons);
            }
            return qs(l10n.earlierLessonsKept(LessonDatabase::maxLessons));
        },
        TextStyleRole::bodySmall, &AppPalette::textMuted, this);
    state_->setObjectName("lessonHistoryState");
    state_->setWordWrap(true);
    layout->addWidget(state_);
    list_ = new QVBoxLayout;
    list_->setSpacing(4);
    layout->addLayout(list_);
    layout->addStretch(1);
    // Runs before open puts the sheet into its layer, so the models must already be reachable
    // through the parent given to the constructor.
    reload();
}

LessonHistorySheet& LessonHistorySheet::open(QWidget& from) {
    auto* sheet = new LessonHistorySheet(from.window());
    ModalLayer::open(from, sheet,
                     {.kind = ModalLayer::Kind::dialog,
                      .maxWidth = maxWidth,
                      .inset = 24,
                      .verticalReserve = 48});
    return *sheet;
}

void LessonHistorySheet::reload() {
    const DataRecorder& recorder = readModel<DataRecorder>(*this);
    // Without a store there is nothing to ask, and the list stays as it is.
    if (LessonStore* store = recorder.lessonStore()) {
        startWithoutWaiting(load(this, *store, recorder.lesson()));
    }
}

// Takes the sheet as a QPointer because it may be closed and deleted during the wait; the pointer
// is then null and the result is dropped.
Task<void> LessonHistorySheet::load(QPointer<LessonHistorySheet> sheet, LessonStore& store,
                                    std::optional<LessonId> current) {
    std::vector<LessonSummary> lessons;
    std::optional<std::string> failure;
    try {
        Task<std::vector<LessonSummary>> listing = store.lessons();
        lessons = co_await listing;
    } catch (const std::exception& error) {
        // Only the message is kept, as the exception does not outlive the catch block.
        failure = error.what();
    }
    if (sheet.isNull()) {
        co_return;
    }
    // The recorder's own lesson is not an earlier one. When there is no current lesson the empty
    // optional equals no id, so the whole list stays.
    std::erase_if(lessons, [current](const LessonSummary& lesson) { return lesson.id == current; });
    sheet->failure_ = std::move(failure);
    sheet->showLessons(std::move(lessons));
}

void LessonHistorySheet::showLessons(std::vector<LessonSummary> lessons) {
    for (Row& row : rows_) {
        // The line widget is the parent of the text and both buttons, so this one delete removes
        // the whole row, and Qt takes it out of the layout.
        delete row.open->parentWidget();
    }
    rows_.clear();
    lessons_ = std::move(lessons);
    for (const LessonSummary& lesson : lessons_) {
        auto* line = new QWidget(this);
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        const std::string started = lessonStartText(lesson.started);
        const std::string sensors = sensorList(lesson);
        const std::size_t count = lesson.rows;
        auto* text = new LiveLabel(
            [started, count, sensors](const AppTexts& l10n) {
                return qs(l10n.earlierLessonRow(started, count, sensors));
            },
            TextStyleRole::bodyMedium, &AppPalette::textPrimary, line);
        layout->addWidget(text, 1);
        auto* open = new LiveButton(
            LiveButton::Role::outlined, [](const AppTexts& l10n) { return qs(l10n.openLesson); },
            line);
        layout->addWidget(open);
        auto* remove = new IconButton(
            QStringLiteral("delete_outline"),
            [](const AppTexts& l10n) { return qs(l10n.deleteLessonQuestion); }, line);
        layout->addWidget(remove);
        // The click handlers hold copies, because `lesson` refers into lessons_, which the next
        // listing replaces.
        const LessonId id = lesson.id;
        connect(open, &LiveButton::clicked, this, [this, id] {
            if (LessonStore* store = readModel<DataRecorder>(*this).lessonStore()) {
                startWithoutWaiting(openLesson(this, *store, id));
            }
        });
        connect(remove, &IconButton::clicked, this, [this, lesson] { confirmDelete(lesson); });
        list_->addWidget(line);
        rows_.push_back({open, remove});
    }
    // The state text is worked out from failure_ and lessons_, so it is refreshed only after both
    // have been set.
    state_->refresh();
}

// Reads the rows first and builds a recorder and a sheet only when there are some. A failed read
// shows its message in the state line and leaves the list as it was.
Task<void> LessonHistorySheet::openLesson(QPointer<LessonHistorySheet> sheet, LessonStore& store,
                                          LessonId lesson) {
    std::vector<SnapshotRecord> rows;
    std::optional<std::string> failure;
    try {
        Task<std::vector<SnapshotRecord>> reading = store.rows(lesson);
        rows = co_await reading;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (sheet.isNull()) {
        co_return;
    }
    if (failure) {
        sheet->failure_ = std::move(failure);
        sheet->state_->refresh();
        co_return;
    }
    if (rows.empty()) {
        // Deleted meanwhile, by another copy of the program or the console tool.
        sheet->reload();
        co_return;
    }
    const AppModels& window = AppModels::of(*sheet);
    // Has no owner at first, because the sheet that is to own it needs its models in order to
    // open.
    auto* earlier =
        new EarlierLesson(window, window.get<DataRecorder>().recorderFor(lesson, std::move(rows)));
    RecordSheet& shown = RecordSheet::open(*sheet, earlier->models());
    // Qt deletes an object's children after its own destructor body and members are done, so the
    // recorder and the models outlast the sheet's members.
    earlier->setParent(&shown);
}

void LessonHistorySheet::confirmDelete(const LessonSummary& lesson) {
    // Copied out of `lesson`, because the dialog's functions are called after this method may have
    // returned, when the reference may no longer be valid.
    const std::string started = lessonStartText(lesson.started);
    const std::size_t count = lesson.rows;
    const LessonId id = lesson.id;
    ConfirmDialog::open(
        *this,
        {.title = [](const AppTexts& l10n) { return qs(l10n.deleteLessonQuestion); },
         .message =
             [started, count](const AppTexts& l10n) {
                 return qs(l10n.deleteLessonWarning(started, count));
             },
         .cancel = [](const AppTexts& l10n) { return qs(l10n.cancel); },
         .confirm = [](const AppTexts& l10n) { return qs(l10n.deleteLesson); }},
        [this, id] {
            // The store is looked up when the user confirms, not when the question is opened.
            if (LessonStore* store = readModel<DataRecorder>(*this).lessonStore()) {
                startWithoutWaiting(deleteLesson(this, *store, id));
            }
        });
}

// Does not remove the row itself: it lists the lessons again once the store has answered, so that
// the rows come from the store's own list.
Task<void> LessonHistorySheet::deleteLesson(QPointer<LessonHistorySheet> sheet, LessonStore& store,
                                            LessonId lesson) {
    std::optional<std::string> failure;
    try {
        Task<void> deleting = store.deleteLesson(lesson);
        co_await deleting;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (sheet.isNull()) {
        co_return;
    }
    sheet->failure_ = std::move(failure);
    sheet->reload();
}

}  // namespace quorvel
