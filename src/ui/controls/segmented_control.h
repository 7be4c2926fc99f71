#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/controls/live_label.h"

namespace quorvel {

// A full-width row of segments of which one is selected, drawn as one outlined pill with the
// selected segment filled; no check mark. Choosing a segment only calls back: the selection
// follows the model the owner shows.
class SegmentedControl final : public QWidget {
public:
    static constexpr int controlHeight = 40;

    SegmentedControl(std::vector<LiveLabel::Text> labels, QWidget* parent,
                     std::function<void(int)> onChoose);

    void setSelected(int index);
    // Names for assistive technology where a segment's text alone says too little ("10" for
    // "10 rows"); by default a segment is named by its text.
    void setAccessibleNames(std::vector<LiveLabel::Text> names);
    [[nodiscard]] int selected() const { return selected_; }
    [[nodiscard]] QAbstractButton& segment(int index) const {
        return *segments_.at(static_cast<std::size_t>(index));
    }
    [[nodiscard]] int count() const { return static_cast<int>(segments_.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    std::vector<LiveLabel::Text> labels_;
    std::vector<LiveLabel::Text> accessibleNames_;
    std::vector<QAbstractButton*> segments_;
    int selected_ = -1;
};

// Fixes `control`'s width so that every segment is as wide as the widest text needs: call it
// again when the language changes.
void fitSegmentsToTexts(SegmentedControl& control);

}  // namespace quorvel
