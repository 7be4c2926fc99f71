#pragma once

#include <cstddef>
#include <optional>

#include <QWidget>

class QPushButton;

namespace quorvel {

class DockCaption;
class DockBadge;
class TimedRecordStatus;

// The strip below the cards: how many snapshots are recorded, the button that starts a timed
// recording (or, while one runs, its status and stop button), the button that opens the record
// table and "Record once", which stores one row of every ready sensor's current reading.
class RecordDock : public QWidget {
    Q_OBJECT

public:
    // Below this window width the badge goes and the records button drops its count.
    static constexpr int narrowBelow = 720;

    // `parent` belongs to the application's window tree.
    explicit RecordDock(QWidget* parent);

    void record();
    void openRecords();
    void openTimedRecording();

    [[nodiscard]] bool isNarrow() const { return narrow_; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] QPushButton& recordsButton() const { return *records_; }
    [[nodiscard]] QPushButton& recordButton() const { return *record_; }
    [[nodiscard]] QPushButton& timedButton() const { return *timed_; }
    [[nodiscard]] TimedRecordStatus& timedStatus() const { return *timedStatus_; }
    [[nodiscard]] bool showsBadge() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    // Says what became of a single row once the store has it, and once that the store failed.
    void followStoredRows();
    // Says how a timed run ended, once it has.
    void followTimedRecording();

    bool narrow_ = false;
    bool timedRunning_ = false;
    DockBadge* badge_;
    DockCaption* caption_;
    QPushButton* timed_;
    TimedRecordStatus* timedStatus_;
    QPushButton* records_;
    QPushButton* record_;
    // The row count a single record waits for before it says so.
    std::optional<std::size_t> awaitedRows_;
    bool saveFailureShown_ = false;
};

}  // namespace quorvel
