/*
 * Shows a record chart enlarged on a modal layer, with a button that shrinks it back. open()
 * builds the window from the chart already on screen, hands it to the layer and gives the new
 * chart the focus. The window holds a second RecordChart set up like the first, so the first one
 * stays where it is.
 */
#include "ui/features/records/chart_full_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/controls/icon_button.h"
#include "ui/features/records/record_chart.h"
#include "ui/modal/modal_layer.h"
#include "ui/shell/qt_string.h"

namespace quorvel {

ChartFullWindow::ChartFullWindow(QWidget* parent, const RecordChart& shown) : QWidget(parent) {
    setObjectName("chartFullWindow");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 24);
    layout->setSpacing(4);
    auto* top = new QHBoxLayout;
    top->addStretch();
    shrink_ = new IconButton(
        QStringLiteral("fullscreen_exit"),
        [](const AppTexts& l10n) { return qs(l10n.shrinkChart); }, this);
    shrink_->setObjectName("shrinkChart");
    connect(shrink_, &IconButton::clicked, this, [this] {
        // The layer is looked up at the click, and a further click while it is closing does
        // nothing.
        if (ModalLayer* layer = ModalLayer::of(*this); layer != nullptr && !layer->isClosing()) {
            layer->close();
        }
    });
    top->addWidget(shrink_);
    layout->addLayout(top);
    chart_ = new RecordChart(this);
    // Kind, axes, fit model and hidden keys are carried over one by one; another setting that
    // should survive enlarging has to be added here.
    chart_->setKind(shown.kind());
    const RecordChartContent content = shown.content();
    chart_->setAxes(content.xKey, content.yKey);
    chart_->setFitModel(shown.fitModel());
    chart_->setHiddenKeys(shown.hiddenKeys());
    // The sheet's chart is about this wide on a 1920 × 1080 screen.
    constexpr int sheetChartWidth = 900;
    chart_->growBeyond(sheetChartWidth);
    // The stretch gives the chart all the height that the button row leaves.
    layout->addWidget(chart_, 1);
}

ChartFullWindow& ChartFullWindow::open(QWidget& from, const RecordChart& shown) {
    auto* full = new ChartFullWindow(from.window(), shown);
    // As large as the window lets a dialog be.
    constexpr int unbounded = 1 << 16;
    ModalLayer::open(from, full,
                     {.kind = ModalLayer::Kind::dialog,
                      .maxWidth = unbounded,
                      .preferredHeight = unbounded,
                      .inset = 0,
                      .verticalReserve = 0,
                      .scrollContent = false});
    full->chart_->setFocus(Qt::OtherFocusReason);
    return *full;
}

}  // namespace quorvel
