#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QScrollArea;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace quorvel {

class AppLocalizations;
class MeterGlyph;

// The quick guide: three steps to a first class demo, tips and help with connecting. It covers
// its window with a barrier; a click on the barrier, the close button or "Get started" closes it.
// It follows the theme and the language while it shows.
class GuideDialog : public QWidget {
    Q_OBJECT

public:
    static constexpr int inset = 18;
    static constexpr int maxWidth = 560;
    static constexpr double maxHeightShare = 0.86;

    // `window` must be in the application's window tree.
    explicit GuideDialog(QWidget& window);

    // The dialog's panel, placed inside the barrier.
    [[nodiscard]] QFrame& panel() const { return *panel_; }
    [[nodiscard]] QScrollArea& body() const { return *body_; }
    [[nodiscard]] QPushButton& getStartedButton() const { return *getStarted_; }

    void dismiss();

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A label and how its text and colour are chosen.
    struct Text {
        QLabel* label;
        std::function<std::string(const AppLocalizations&)> text;
        bool muted;
        // Above zero: rich text with this line height.
        double lineHeight;
    };

    QLabel* addText(std::function<std::string(const AppLocalizations&)> text, const QFont& font,
                    bool muted, double lineHeight = 0);
    void refresh();
    void restyle();
    void place();

    std::vector<Text> texts_;
    std::vector<MeterGlyph*> glyphs_;
    QFrame* panel_;
    QToolButton* close_;
    QScrollArea* body_;
    QWidget* bodyContent_;
    QWidget* narrowGap_;
    QPushButton* getStarted_;
    bool closing_ = false;
};

// Opens the guide over `window`'s top-level widget, without animation under reduced motion.
// The dialog deletes itself when closed and emits `closed` first.
GuideDialog& showGuideDialog(QWidget& window);

}  // namespace quorvel
