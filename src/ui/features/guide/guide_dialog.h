#pragma once

#include <QWidget>
#include <functional>
#include <string_view>
#include <vector>

class QLabel;
class QScrollArea;

namespace quorvel {

struct AppTexts;
class IconButton;
class LiveButton;
class MeterGlyph;

// The quick guide: three steps to a first class demo, tips and help with connecting. A centred
// dialog on a modal layer: its header and button stay, the middle scrolls when the window is
// low. The close button, "Get started", a click on the barrier and Esc close it. It follows the
// theme and the language while it shows.
class GuideDialog final : public QWidget {
    Q_OBJECT

public:
    static constexpr int inset = 18;
    static constexpr int maxWidth = 560;
    static constexpr double maxHeightShare = 0.86;

    // The surface the guide is drawn on.
    [[nodiscard]] QWidget& panel() const;
    [[nodiscard]] QScrollArea& body() const { return *body_; }
    [[nodiscard]] IconButton& closeButton() const { return *close_; }
    [[nodiscard]] LiveButton& getStartedButton() const { return *getStarted_; }

    // The whole guide's height at `width`: the fixed parts and all of the middle.
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

    void dismiss();

Q_SIGNALS:
    void closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend GuideDialog& showGuideDialog(QWidget& from);

    explicit GuideDialog(QWidget* parent);

    // A label and how its text and colour are chosen.
    struct Text {
        QLabel* label;
        std::function<std::string_view(const AppTexts&)> text;
        bool muted;
        // Above zero: rich text with this line height.
        double lineHeight;
    };

    QLabel* addText(std::function<std::string_view(const AppTexts&)> text, const QFont& font,
                    bool muted, double lineHeight = 0);
    void refresh();

    std::vector<Text> texts_;
    std::vector<MeterGlyph*> glyphs_;
    IconButton* close_;
    QScrollArea* body_;
    QWidget* bodyContent_;
    QWidget* narrowGap_;
    LiveButton* getStarted_;
};

// Opens the guide over `from`'s window on a modal layer, without animation under reduced
// motion. The guide goes when it closes and emits `closed` first.
GuideDialog& showGuideDialog(QWidget& from);

}  // namespace quorvel
