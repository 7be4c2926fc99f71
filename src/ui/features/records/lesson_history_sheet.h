#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "base/task.h"
#include "data/lessons/lesson_summary.h"

class QVBoxLayout;

namespace quorvel {

class IconButton;
class LessonStore;
class LiveButton;
class LiveLabel;

// The earlier lessons, opened from the record sheet: one row per stored lesson but the current
// one, newest first (date and time, rows, sensors), each opened in a record sheet of its own
// (table, chart, CSV and PNG export) or deleted after a question. Says how many are kept.
class LessonHistorySheet final : public QWidget {
public:
    static constexpr int maxWidth = 560;

    static LessonHistorySheet& open(QWidget& from);

    // The lessons listed, once read.
    [[nodiscard]] const std::vector<LessonSummary>& lessons() const { return lessons_; }
    [[nodiscard]] LiveButton& openButton(std::size_t row) const { return *rows_.at(row).open; }
    [[nodiscard]] IconButton& deleteButton(std::size_t row) const { return *rows_.at(row).remove; }
    // The line under the title: how many lessons are kept, or why there is none to show.
    [[nodiscard]] LiveLabel& stateLabel() const { return *state_; }

private:
    struct Row {
        LiveButton* open;
        IconButton* remove;
    };

    explicit LessonHistorySheet(QWidget* parent);

    void reload();
    void showLessons(std::vector<LessonSummary> lessons);
    void confirmDelete(const LessonSummary& lesson);
    static Task<void> load(QPointer<LessonHistorySheet> sheet, LessonStore& store,
                           std::optional<LessonId> current);
    static Task<void> openLesson(QPointer<LessonHistorySheet> sheet, LessonStore& store,
                                 LessonId lesson);
    static Task<void> deleteLesson(QPointer<LessonHistorySheet> sheet, LessonStore& store,
                                   LessonId lesson);

    std::optional<std::string> failure_;
    std::vector<LessonSummary> lessons_;
    std::vector<Row> rows_;
    LiveLabel* state_;
    QVBoxLayout* list_;
};

}  // namespace quorvel
