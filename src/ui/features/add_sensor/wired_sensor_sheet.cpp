/*
 * Lists the serial ports in a sheet and connects one of them at a time. The ports are a snapshot
 * taken on opening and on refresh; rebuild() derives everything visible from it, the repository
 * and the connecting and error fields, so code that changes those fields calls it afterwards. Rows
 * match ports by position and are reused. A click leads through connectPort to a coroutine that
 * may outlive the sheet and therefore checks it before touching anything.
 */
#include "ui/features/add_sensor/wired_sensor_sheet.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "data/sensor_repository.h"
#include "data/transport/serial_port_choice.h"
#include "ui/controls/live_button.h"
#include "ui/controls/live_label.h"
#include "ui/controls/transparent_scroll_area.h"
#include "ui/features/add_sensor/chosen_sensor_connect.h"
#include "ui/features/add_sensor/device_row.h"
#include "ui/modal/modal_layer.h"
#include "ui/modal/sheet_title_bar.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"

namespace quorvel {

WiredSensorSheet::WiredSensorSheet(QWidget* parent)
    : QWidget(parent), repository_(readModel<SensorRepository>(*parent)) {
    setObjectName("wiredSensorSheet");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 0, 24, 24);
    layout->setSpacing(0);
    layout->addWidget(
        new SheetTitleBar([](const AppTexts& l10n) { return qs(l10n.wiredSheetTitle); }, this));
    layout->addSpacing(12);

    auto* statusRow = new QHBoxLayout;
    statusRow->setSpacing(8);
    auto* heading = new LiveLabel([](const AppTexts& l10n) { return qs(l10n.serialPorts); },
                                  TextStyleRole::titleSmall, &AppPalette::textMuted, this,
                                  LiveLabel::Lines::one);
    statusRow->addWidget(heading, 1);
    refresh_ = new LiveButton(
        LiveButton::Role::text, [](const AppTexts& l10n) { return qs(l10n.refreshPorts); }, this,
        QStringLiteral("refresh"));
    refresh_->setObjectName("refreshPorts");
    connect(refresh_, &LiveButton::clicked, this, [this] { refresh(); });
    statusRow->addWidget(refresh_);
    layout->addLayout(statusRow);
    layout->addSpacing(10);

    list_ = new TransparentScrollArea("portList", this);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setFocusPolicy(Qt::NoFocus);
    auto* listContent = new QWidget;
    listLayout_ = new QVBoxLayout(listContent);
    listLayout_->setContentsMargins(0, 0, 0, 0);
    listLayout_->setSpacing(rowGap);
    listLayout_->addStretch();
    list_->setWidget(listContent);
    layout->addWidget(list_);

    nothingFound_ = new LiveLabel([](const AppTexts& l10n) { return qs(l10n.noSerialPorts); },
                                  TextStyleRole::bodyMedium, &AppPalette::textMuted, this);
    nothingFound_->setObjectName("noSerialPorts");
    nothingFound_->setAlignment(Qt::AlignCenter);
    nothingFound_->setContentsMargins(0, 18, 0, 18);
    layout->addWidget(nothingFound_);

    errorLine_ = new LiveLabel(
        [this](const AppTexts& l10n) {
            return error_ ? qs(l10n.connectionFailed(*error_)) : QString();
        },
        TextStyleRole::bodySmall, &AppPalette::danger, this);
    errorLine_->setObjectName("sheetError");
    errorLine_->setContentsMargins(0, 10, 0, 0);
    layout->addWidget(errorLine_);

    // Read before the first rebuild, which creates one row for each port found here.
    ports_ = repository_.wiredPorts();
    watchModel<SensorRepository>(*this, [this] { rebuild(); });
    watchAppearance(*this, [this] { rebuild(); });
    rebuild();
}

WiredSensorSheet& WiredSensorSheet::open(QWidget& from) {
    // The window is the parent from the start because the constructor looks the repository up
    // through it.
    auto* sheet = new WiredSensorSheet(from.window());
    ModalLayer& layer = ModalLayer::open(
        from, sheet, {.kind = ModalLayer::Kind::bottomSheet, .maxWidth = maxWidth});
    // The sheet object may still exist once its layer has closed, so a live pointer alone does not
    // tell connectSensor that the outcome is still wanted.
    QObject::connect(&layer, &ModalLayer::closed, sheet, [sheet] { sheet->open_ = false; });
    return *sheet;
}

void WiredSensorSheet::refresh() {
    // Drops the last error along with the old snapshot, but leaves an attempt in progress marked
    // as such.
    ports_ = repository_.wiredPorts();
    error_.reset();
    rebuild();
}

void WiredSensorSheet::rebuild() {
    refresh_->setVisible(!repository_.isFull());
    refresh_->setEnabled(!connectingId_);
    list_->setVisible(!ports_.empty());
    nothingFound_->setVisible(ports_.empty());
    syncRows();
    errorLine_->refresh();
    errorLine_->setVisible(error_.has_value());
}

void WiredSensorSheet::syncRows() {
    // Surplus rows go from the end, so the index each remaining row captured still equals its
    // position. Deleting a row also deletes its rate button, which is its child.
    while (rows_.size() > ports_.size()) {
        delete rows_.back();
        rows_.pop_back();
    }
    while (rows_.size() < ports_.size()) {
        auto* row = new DeviceRow(
            list_->widget(), [this](const DiscoveredSensor& sensor) { connectPort(sensor); },
            QStringLiteral("usb"));
        // The callbacks keep the position, not the port, so a reused row follows whichever port
        // now stands there. They check the range because the snapshot can shrink before the rows
        // do.
        const std::size_t index = rows_.size();
        // The rate of the row's port; a click takes the next of the common rates.
        auto* rate = new LiveButton(
            LiveButton::Role::text,
            [this, index](const AppTexts& l10n) {
                // The rate is one of the common rates, all positive.
                return index < ports_.size()
                           ? qs(l10n.baudRate(static_cast<std::size_t>(
                                 repository_.wiredBaudRate(ports_[index].systemLocation))))
                           : QString();
            },
            row);
        rate->setObjectName("baudRate");
        connect(rate, &LiveButton::clicked, this, [this, index] { nextBaudRate(index); });
        row->addAccessory(rate);
        // The index equals the number of rows so far, which places the new row just before the
        // trailing stretch.
        listLayout_->insertWidget(static_cast<int>(index), row);
        rows_.push_back(row);
    }
    const bool canConnect = !connectingId_ && !repository_.isFull();
    for (std::size_t i = 0; i < ports_.size(); ++i) {
        const DiscoveredSensor sensor = SerialPortChoice::sensorFor(ports_[i]);
        // An empty connectingId_ equals no id, so without an attempt no row shows a spinner.
        rows_[i]->setSensor(sensor, connectingId_ == sensor.id, canConnect,
                            qs(SerialPortChoice::detailOf(ports_[i])));
        auto* rate = rows_[i]->findChild<LiveButton*>("baudRate");
        // Refreshed before the accessible name is built, since that reads the button's text.
        rate->refresh();
        rate->setEnabled(!connectingId_);
        rate->setAccessibleName(qs(sensor.displayName()) + " " + rate->text());
    }
    const int count = static_cast<int>(ports_.size());
    // The list is as tall as its rows up to the limit: three rows take 3 * 64 + 2 * 6 = 204, four
    // would take 274 and are cut to 210 and scroll. The max keeps the gap count at zero for an
    // empty list.
    list_->setFixedHeight(
        std::min(listMaxHeight, count * DeviceRow::rowHeight + std::max(0, count - 1) * rowGap));
}

void WiredSensorSheet::nextBaudRate(std::size_t index) {
    if (index >= ports_.size() || connectingId_) {
        return;
    }
    const std::string& location = ports_[index].systemLocation;
    const auto& rates = SerialPortChoice::baudRates;
    const auto current = std::ranges::find(rates, repository_.wiredBaudRate(location));
    // Wraps to the first rate after the last one, and also starts there when the stored rate is
    // not in the list. The end test comes first, so the iterator is never advanced past the end.
    const auto next =
        current == rates.end() || current + 1 == rates.end() ? rates.begin() : current + 1;
    // Nothing is redrawn here; the button shows the new rate at the next rebuild, which the watch
    // on the repository triggers.
    repository_.setWiredBaudRate(location, *next);
}

void WiredSensorSheet::connectPort(const DiscoveredSensor& sensor) {
    if (connectingId_) {
        return;
    }
    // Set before the rebuild, which then disables every connect and rate button and shows the
    // spinner on this row.
    connectingId_ = sensor.id;
    error_.reset();
    rebuild();
    startWithoutWaiting(connectSensor(this, repository_, sensor));
}

// Static, with a guarded pointer and the sensor by value, so nothing in the coroutine depends on
// the sheet or its row surviving the wait. The repository is held by reference and must outlive
// the attempt.
Task<void> WiredSensorSheet::connectSensor(QPointer<WiredSensorSheet> sheet,
                                           SensorRepository& repository, DiscoveredSensor sensor) {
    Task<ChosenSensorConnect> connecting = connectChosenSensor(repository, std::move(sensor));
    const ChosenSensorConnect outcome = co_await connecting;
    if (sheet == nullptr || !sheet->open_) {
        co_return;
    }
    // On success connectingId_ stays set, so the rows remain disabled while the layer closes.
    if (outcome.controller) {
        announceConnected(*sheet, *outcome.controller);
        co_return;
    }
    sheet->connectingId_.reset();
    // An outcome with neither controller nor failure text still sets an error, with an empty
    // detail, so the error line appears.
    sheet->error_ = outcome.failure.value_or(std::string());
    sheet->rebuild();
}

}  // namespace quorvel
