#pragma once

#include <QWidget>

#include "ui/logic/app_palette.h"

class QScrollArea;
class QFrame;
class QPushButton;

namespace quorvel {

class AppLocalizations;

// The quick guide: three steps to a first class demo, tips and help with connecting. It covers
// its window with a barrier; a click on the barrier, the close button or "Get started" closes it.
class GuideDialog : public QWidget {
    Q_OBJECT

public:
    static constexpr int inset = 18;
    static constexpr int maxWidth = 560;
    static constexpr double maxHeightShare = 0.86;

    GuideDialog(QWidget& window, const AppPalette& palette, const AppLocalizations& l10n,
                bool reducedMotion);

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
    void place();

    AppPalette palette_;
    QFrame* panel_;
    QScrollArea* body_;
    QWidget* bodyContent_;
    QWidget* narrowGap_;
    QPushButton* getStarted_;
    bool closing_ = false;
};

// Opens the guide over `window`'s top-level widget, without animation under reduced motion.
// The dialog deletes itself when closed and emits `closed` first.
GuideDialog& showGuideDialog(QWidget& window, const AppPalette& palette,
                             const AppLocalizations& l10n, bool reducedMotion);

}  // namespace quorvel
