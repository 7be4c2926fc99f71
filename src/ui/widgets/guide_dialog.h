#pragma once

#include <QWidget>

class QScrollArea;
class QPushButton;

namespace quorvel {

// The quick guide: three steps to a first class demo, tips and help with connecting. A centred
// dialog on a modal layer: its header and button stay, the middle scrolls when the window is
// low. The close button, "Get started", the barrier and Esc close it.
class GuideDialog : public QWidget {
public:
    static constexpr int inset = 18;
    static constexpr int maxWidth = 560;
    static constexpr double maxHeightShare = 0.86;

    // Opens the guide over `from`'s window.
    static GuideDialog& open(QWidget& from);

    [[nodiscard]] QScrollArea& body() const { return *body_; }
    [[nodiscard]] QPushButton& getStartedButton() const { return *getStarted_; }

    // The whole guide's height at `width`: the fixed parts and all of the middle.
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    explicit GuideDialog(QWidget* parent);

    void dismiss();

    QScrollArea* body_;
    QWidget* bodyContent_;
    QWidget* narrowGap_;
    QPushButton* getStarted_;
};

}  // namespace quorvel
