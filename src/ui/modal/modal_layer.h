#pragma once

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

class QScrollArea;

namespace quorvel {

// The one way sheets and dialogs open: a layer over the whole main window with a barrier that
// dims what is behind, holding one panel. A bottom sheet sits at the bottom centre with a drag
// handle and rounded top corners; a dialog is centred. A click on the barrier or Esc closes it.
//
// The layer is modal for the keyboard too: while it is the topmost layer of its window, Tab
// cycles through its own controls, nothing behind it can take focus, and no shortcut of the
// window fires (keys reach the layer's controls instead). Focus returns where it was on close.
class ModalLayer final : public QWidget {
    Q_OBJECT

public:
    enum class Kind { bottomSheet, dialog };

    struct Options {
        Kind kind = Kind::bottomSheet;
        int maxWidth = 480;
        // Dialogs: the height they take when there is room; 0 takes the content's height.
        int preferredHeight = 0;
        // Dialogs: the least space left between the panel and each window edge.
        int inset = 20;
        // Dialogs: the least space left above and below the panel together.
        int verticalReserve = 40;
        // Dialogs: the largest share of the window's height the panel may take.
        double maxHeightShare = 1.0;
        // True: the barrier is a fixed 35 % black whatever the brightness.
        bool lightScrim = false;
        // True: the content scrolls when the window is too low. False: the content fills the
        // panel and arranges its own scrolling.
        bool scrollContent = true;
    };

    static constexpr int sheetCornerRadius = 28;
    static constexpr int dialogCornerRadius = 24;
    // The drag handle: 10 from the top, 38 x 4, 18 above the content.
    static constexpr int handleTop = 10;
    static constexpr QSize handleSize{38, 4};
    static constexpr int handleGap = 18;
    // The least part of the window a bottom sheet leaves uncovered above it.
    static constexpr int sheetTopGap = 24;

    // Covers `from`'s window with a new layer holding `content` (taken over) and shows it; no
    // animation under reduced motion. The layer deletes itself after closing.
    static ModalLayer& open(QWidget& from, QWidget* content, const Options& options);

    // The layer that holds `widget`, or null.
    [[nodiscard]] static ModalLayer* of(const QWidget& widget);

    [[nodiscard]] QWidget& panel() const { return *panel_; }
    [[nodiscard]] QWidget& content() const { return *content_; }
    [[nodiscard]] bool isClosing() const { return closing_; }
    // Whether this is the topmost open layer of its window: the one the keyboard is held in.
    [[nodiscard]] bool isTopmost() const;

    // Closes the layer once; later calls do nothing. Emits closed() before it goes.
    void close();
    // A panel whose content changes shape (the class view's code appears beside its controls)
    // takes another width.
    void setMaxWidth(int width);

    // A sheet dragged down by its top edge follows the pointer; let go past a third of its
    // height, it closes, else it returns.
    void dragSheet(double distance);
    void endSheetDrag();

Q_SIGNALS:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ModalLayer(QWidget& window, QWidget* content, const Options& options);

    void place();
    [[nodiscard]] int contentHeight(int width) const;
    [[nodiscard]] QList<QWidget*> focusableControls() const;
    void keepFocusInside(QWidget* now);

    Options options_;
    QWidget* panel_;
    QScrollArea* scroller_ = nullptr;
    QWidget* content_;
    QPointer<QWidget> focusBefore_;
    QVariantAnimation entrance_;
    double shown_ = 1.0;
    double dragged_ = 0.0;
    bool closing_ = false;
};

}  // namespace quorvel
