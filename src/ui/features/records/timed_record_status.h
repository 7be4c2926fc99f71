#pragma once

#include <QWidget>

namespace quorvel {

class IconButton;

// A timed recording under way, in the record dock: a pill with the run's interval and the rows
// it has recorded, and the button that stops it. Where the dock is narrow the interval stands
// above the bare row count in a smaller type.
class TimedRecordStatus final : public QWidget {
public:
    explicit TimedRecordStatus(QWidget* parent);

    void setNarrow(bool narrow);
    // Re-reads the run and the language.
    void refresh();

    // The status as read out, in one line whatever the layout.
    [[nodiscard]] QString text() const;
    [[nodiscard]] IconButton& stopButton() const { return *stop_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QFont lineFont() const;
    [[nodiscard]] QFont stackedFont() const;
    [[nodiscard]] int textWidth() const;

    bool narrow_ = false;
    QString line_;
    QString interval_;
    QString rows_;
    IconButton* stop_;
};

}  // namespace quorvel
