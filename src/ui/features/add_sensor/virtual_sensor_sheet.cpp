/*
 * Adds simulated sensors through the repository and shows the outcome in place. A press on a row
 * goes to add, which marks the kind as busy and starts a coroutine; when the repository has
 * finished, the coroutine records a failure if there was one, clears the mark and rebuilds. What
 * is enabled, spinning or visible is derived in rebuild from the repository, the busy kind and the
 * error, so code that changes one of these must call it afterwards.
 */
#include "ui/features/add_sensor/virtual_sensor_sheet.h"

#include <QVBoxLayout>
#include <exception>

#include "data/sensor_repository.h"
#include "ui/controls/live_label.h"
#include "ui/features/add_sensor/virtual_type_row.h"
#include "ui/modal/modal_layer.h"
#include "ui/modal/sheet_title_bar.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"

namespace quorvel {

// The repository is looked up through the parent, which therefore must not be null.
VirtualSensorSheet::VirtualSensorSheet(QWidget* parent)
    : QWidget(parent), repository_(readModel<SensorRepository>(*parent)) {
    setObjectName("virtualSensorSheet");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 0, 24, 24);
    layout->setSpacing(0);
    auto* titleBar =
        new SheetTitleBar([](const AppTexts& l10n) { return qs(l10n.virtualSensorsTitle); }, this,
                          [this](const AppTexts& l10n) {
                              return qs(l10n.virtualSensorsAdded(repository_.countTowardsLimit()));
                          });
    // The title bar creates this label; the pointer is kept so that rebuild can refresh the count
    // in it.
    counter_ = titleBar->subtitle();
    layout->addWidget(titleBar);
    layout->addSpacing(12);
    voltmeter_ = new VirtualTypeRow(
        ChannelKind::voltage, [](const AppTexts& l10n) { return qs(l10n.virtualVoltmeterTitle); },
        [](const AppTexts& l10n) { return qs(l10n.virtualVoltmeterDetail); },
        &AppPalette::accentPrimary, this, [this] { add(ChannelKind::voltage); });
    voltmeter_->setObjectName("virtualVoltmeter");
    layout->addWidget(voltmeter_);
    ammeter_ = new VirtualTypeRow(
        ChannelKind::current, [](const AppTexts& l10n) { return qs(l10n.virtualAmmeterTitle); },
        [](const AppTexts& l10n) { return qs(l10n.virtualAmmeterDetail); },
        &AppPalette::accentSecondary, this, [this] { add(ChannelKind::current); });
    ammeter_->setObjectName("virtualAmmeter");
    layout->addWidget(ammeter_);
    limitNotice_ = new LiveLabel(
        [this](const AppTexts& l10n) {
            return qs(l10n.sensorLimitReached(repository_.countTowardsLimit()));
        },
        TextStyleRole::bodySmall, &AppPalette::warning, this);
    limitNotice_->setObjectName("limitNotice");
    limitNotice_->setContentsMargins(0, 10, 0, 0);
    layout->addWidget(limitNotice_);
    errorLine_ = new LiveLabel(
        [this](const AppTexts& l10n) {
            return error_ ? qs(l10n.addSensorFailed(*error_)) : QString();
        },
        TextStyleRole::bodySmall, &AppPalette::danger, this);
    errorLine_->setObjectName("sheetError");
    errorLine_->setContentsMargins(0, 10, 0, 0);
    layout->addWidget(errorLine_);

    // Comes last because rebuild uses all the widgets created above. The direct call sets the
    // first state; later ones follow changes of the repository.
    watchModel<SensorRepository>(*this, [this] { rebuild(); });
    rebuild();
}

VirtualSensorSheet& VirtualSensorSheet::open(QWidget& from) {
    auto* sheet = new VirtualSensorSheet(from.window());
    ModalLayer& layer = ModalLayer::open(
        from, sheet, {.kind = ModalLayer::Kind::bottomSheet, .maxWidth = maxWidth});
    // The sheet object may still exist after its layer has closed, so the flag tells a late
    // outcome that nobody is looking. With the sheet as context, the connection ends when the
    // sheet is destroyed.
    QObject::connect(&layer, &ModalLayer::closed, sheet, [sheet] { sheet->open_ = false; });
    return *sheet;
}

VirtualTypeRow& VirtualSensorSheet::row(ChannelKind kind) const {
    return kind == ChannelKind::current ? *ammeter_ : *voltmeter_;
}

// An empty busyKind_ equals neither kind, so no spinner shows when idle. While an ammeter is being
// added, both rows get enabled = false, but only the ammeter row gets busy = true.
void VirtualSensorSheet::rebuild() {
    const bool full = repository_.isFull();
    const bool enabled = !full && !busyKind_;
    voltmeter_->setState(enabled, busyKind_ == ChannelKind::voltage);
    ammeter_->setState(enabled, busyKind_ == ChannelKind::current);
    counter_->refresh();
    limitNotice_->refresh();
    limitNotice_->setVisible(full);
    errorLine_->refresh();
    errorLine_->setVisible(error_.has_value());
}

void VirtualSensorSheet::add(ChannelKind kind) {
    // Repeats the condition that disables the rows, so that two adds never overlap and the limit
    // holds whatever way the call came.
    if (busyKind_ || repository_.isFull()) {
        return;
    }
    // Must be set before the coroutine starts: if that finished at once, setting it afterwards
    // would leave both rows disabled for good.
    busyKind_ = kind;
    error_.reset();
    rebuild();
    startWithoutWaiting(addSensor(this, repository_, kind));
}

// Static, with a guarded pointer, because the sheet can be destroyed while the add is pending;
// this must not be touched after the wait. The repository is held by plain reference and has to
// outlive the coroutine.
Task<void> VirtualSensorSheet::addSensor(QPointer<VirtualSensorSheet> sheet,
                                         SensorRepository& repository, ChannelKind kind) {
    std::optional<std::string> failure;
    try {
        Task<std::shared_ptr<SensorController>> adding = repository.addDemoSensor(kind);
        co_await adding;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Null means destroyed, open_ false means closed but not yet destroyed. Either way the add
    // itself stands and only its display is dropped.
    if (sheet == nullptr || !sheet->open_) {
        co_return;
    }
    // On success there is nothing to clear, since add emptied the error before starting.
    if (failure) {
        sheet->error_ = *failure;
    }
    sheet->busyKind_.reset();
    sheet->rebuild();
}

}  // namespace quorvel
