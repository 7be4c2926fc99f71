/*
 * Scans for sensors and connects a picked one in two coroutines, and shows their progress by
 * redrawing the sheet from state. Repository notifications, appearance changes, scan failures and
 * finished coroutines all lead to rebuild(), which reads the repository together with
 * connectingId_, scanBusy_ and error_. Handlers change those members first and call rebuild()
 * afterwards. Closing the sheet clears open_, which the coroutines check once their await ends,
 * before they touch the sheet.
 */
#include "ui/features/add_sensor/add_sensor_sheet.h"

#include "ui/controls/transparent_scroll_area.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "data/sensor_repository.h"
#include "ui/controls/live_button.h"
#include "ui/controls/live_label.h"
#include "ui/controls/small_spinner.h"
#include "ui/features/add_sensor/chosen_sensor_connect.h"
#include "ui/features/add_sensor/device_row.h"
#include "ui/modal/modal_layer.h"
#include "ui/modal/sheet_title_bar.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"

namespace quorvel {

AddSensorSheet::AddSensorSheet(QWidget* parent)
    : QWidget(parent), repository_(readModel<SensorRepository>(*parent)) {
    setObjectName("addSensorSheet");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 0, 24, 24);
    layout->setSpacing(0);
    layout->addWidget(
        new SheetTitleBar([](const AppTexts& l10n) { return qs(l10n.bluetoothSheetTitle); }, this));
    layout->addSpacing(12);

    auto* statusRow = new QHBoxLayout;
    statusRow->setSpacing(8);
    // The text depends on the repository as well as the language, so rebuild() has to refresh this
    // label whenever scanning starts or stops.
    status_ = new LiveLabel(
        [this](const AppTexts& l10n) {
            return qs(repository_.isScanning() ? l10n.scanningNearbyDevices : l10n.nearbyDevices);
        },
        TextStyleRole::titleSmall, &AppPalette::textMuted, this, LiveLabel::Lines::one);
    status_->setObjectName("scanStatus");
    statusRow->addWidget(status_, 1);
    scanAgain_ = new LiveButton(
        LiveButton::Role::text, [](const AppTexts& l10n) { return qs(l10n.scanAgain); }, this,
        QStringLiteral("refresh"));
    scanAgain_->setObjectName("scanAgain");
    connect(scanAgain_, &LiveButton::clicked, this, [this] { startScan(); });
    statusRow->addWidget(scanAgain_);
    layout->addLayout(statusRow);
    layout->addSpacing(10);

    placeholder_ = new QWidget(this);
    placeholder_->setObjectName("scanPlaceholder");
    auto* searching = new QHBoxLayout(placeholder_);
    searching->setContentsMargins(0, 18, 0, 18);
    searching->setSpacing(10);
    searching->addStretch();
    searching->addWidget(new SmallSpinner(18, SmallSpinner::Tone::primary, placeholder_));
    searching->addWidget(new LiveLabel([](const AppTexts& l10n) { return qs(l10n.searching); },
                                       TextStyleRole::bodyMedium, &AppPalette::textMuted,
                                       placeholder_));
    searching->addStretch();
    layout->addWidget(placeholder_);

    list_ = new TransparentScrollArea("deviceList", this);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setFocusPolicy(Qt::NoFocus);
    auto* listContent = new QWidget;
    listLayout_ = new QVBoxLayout(listContent);
    listLayout_->setContentsMargins(0, 0, 0, 0);
    listLayout_->setSpacing(rowGap);
    // The stretch stays last and keeps the rows at the top: syncRows() inserts each row at index
    // rows_.size(), so with two rows present a third goes in at index 2 and the stretch moves to
    // 3.
    listLayout_->addStretch();
    list_->setWidget(listContent);
    layout->addWidget(list_);

    nothingFound_ = new LiveLabel([](const AppTexts& l10n) { return qs(l10n.noDevicesFound); },
                                  TextStyleRole::bodyMedium, &AppPalette::textMuted, this);
    nothingFound_->setObjectName("noDevicesFound");
    nothingFound_->setAlignment(Qt::AlignCenter);
    nothingFound_->setContentsMargins(0, 18, 0, 18);
    layout->addWidget(nothingFound_);

    errorLine_ = new LiveLabel(
        [this](const AppTexts& l10n) {
            if (!error_) {
                return QString();
            }
            return qs(error_->scanning ? l10n.scanFailed(error_->message)
                                       : l10n.connectionFailed(error_->message));
        },
        TextStyleRole::bodySmall, &AppPalette::danger, this);
    errorLine_->setObjectName("sheetError");
    errorLine_->setContentsMargins(0, 10, 0, 0);
    layout->addWidget(errorLine_);

    // The watches are set up only after every widget exists, because rebuild() touches them all.
    watchModel<SensorRepository>(*this, [this] { rebuild(); });
    watchAppearance(*this, [this] { rebuild(); });
    scanFailures_ = repository_.scanFailures().listen([this](const std::string& message) {
        if (!open_) {
            return;
        }
        error_ = Failure{true, message};
        rebuild();
    });
    rebuild();
}

AddSensorSheet& AddSensorSheet::open(QWidget& from) {
    auto* sheet = new AddSensorSheet(from.window());
    ModalLayer& layer = ModalLayer::open(
        from, sheet, {.kind = ModalLayer::Kind::bottomSheet, .maxWidth = maxWidth});
    QObject::connect(&layer, &ModalLayer::closed, sheet, [sheet] { sheet->onClosed(); });
    // The zero timer runs once control is back in the event loop. With the sheet as its context it
    // is dropped if the sheet is destroyed first, and open_ covers a sheet closed in the meantime.
    QTimer::singleShot(0, sheet, [sheet] {
        if (sheet->open_ && !sheet->repository_.isFull()) {
            sheet->startScan();
        }
    });
    return *sheet;
}

void AddSensorSheet::onClosed() {
    // Cleared before the scan is stopped, so that a failure reported while stopping no longer
    // reaches the error line.
    open_ = false;
    startWithoutWaiting(repository_.stopScan());
}

void AddSensorSheet::rebuild() {
    const bool full = repository_.isFull();
    const bool scanning = repository_.isScanning();
    const std::vector<DiscoveredSensor> found = repository_.discovered();
    status_->refresh();
    scanAgain_->setVisible(!full);
    // A new scan clears the list, and with it the row of the sensor being connected.
    scanAgain_->setEnabled(!scanning && !scanBusy_ && !connectingId_);
    // Exactly one of the placeholder, the list and the "nothing found" line is shown: any result
    // selects the list, and without results the scanning state decides between the other two.
    placeholder_->setVisible(scanning && found.empty());
    list_->setVisible(!found.empty());
    nothingFound_->setVisible(!scanning && found.empty());
    syncRows();
    errorLine_->refresh();
    errorLine_->setVisible(error_.has_value());
}

void AddSensorSheet::syncRows() {
    const std::vector<DiscoveredSensor> found = repository_.discovered();
    // Rows are matched to sensors by position, not by id. Only the difference in number is created
    // or deleted, and the loop below gives each remaining row its current sensor: going from five
    // rows to three deletes the last two.
    while (rows_.size() > found.size()) {
        delete rows_.back();
        rows_.pop_back();
    }
    while (rows_.size() < found.size()) {
        auto* row = new DeviceRow(list_->widget(),
                                  [this](const DiscoveredSensor& sensor) { connectReal(sensor); });
        listLayout_->insertWidget(static_cast<int>(rows_.size()), row);
        rows_.push_back(row);
    }
    // One connection in progress blocks every row, not just its own. With connectingId_ empty, the
    // comparison below is false for each sensor.
    const bool canConnect = !connectingId_ && !repository_.isFull();
    for (std::size_t i = 0; i < found.size(); ++i) {
        rows_[i]->setSensor(found[i], connectingId_ == found[i].id, canConnect);
    }
    const int count = static_cast<int>(found.size());
    // Three rows need three row heights plus two gaps of 6, so 12 extra pixels. The list grows
    // this way up to listMaxHeight and scrolls beyond it; the inner max keeps an empty list from
    // getting a height of -6.
    list_->setFixedHeight(
        std::min(listMaxHeight, count * DeviceRow::rowHeight + std::max(0, count - 1) * rowGap));
}

void AddSensorSheet::startScan() {
    if (scanBusy_) {
        return;
    }
    // Set before the coroutine starts, since scan() clears it at the end: set afterwards, it would
    // stay true for good if the scan finished at once.
    scanBusy_ = true;
    startWithoutWaiting(scan(this, repository_));
}

// Static, with a QPointer instead of `this`, because the coroutine can outlast the sheet; the
// pointer turns null when the sheet is destroyed. The repository is held by reference and must
// outlive the scan.
Task<void> AddSensorSheet::scan(QPointer<AddSensorSheet> sheet, SensorRepository& repository) {
    std::optional<std::string> failure;
    try {
        Task<void> scanning = repository.startScan();
        co_await scanning;
    } catch (const std::exception& error) {
        // The message is kept until after the check below, so success and failure pass through the
        // same test for a closed sheet.
        failure = error.what();
    }
    if (sheet == nullptr || !sheet->open_) {
        co_return;
    }
    if (failure) {
        sheet->error_ = Failure{true, *failure};
    }
    sheet->scanBusy_ = false;
    sheet->rebuild();
}

void AddSensorSheet::connectReal(const DiscoveredSensor& sensor) {
    if (connectingId_) {
        return;
    }
    // connectingId_ serves as the lock against a second connection and as the mark of the row
    // being connected. The rebuild() below shows both before the connection starts, and also
    // removes the previous error.
    connectingId_ = sensor.id;
    error_.reset();
    rebuild();
    startWithoutWaiting(connectSensor(this, repository_, sensor));
}

// The sensor is taken by value so that the coroutine owns its copy while suspended, whatever
// happens to the caller's reference.
Task<void> AddSensorSheet::connectSensor(QPointer<AddSensorSheet> sheet,
                                         SensorRepository& repository, DiscoveredSensor sensor) {
    Task<ChosenSensorConnect> connecting = connectChosenSensor(repository, std::move(sensor));
    const ChosenSensorConnect outcome = co_await connecting;
    if (sheet == nullptr || !sheet->open_) {
        co_return;
    }
    // On success connectingId_ stays set, so the rows and the scan button remain disabled on this
    // sheet. Only a failure releases them for another try.
    if (outcome.controller) {
        announceConnected(*sheet, *outcome.controller);
        co_return;
    }
    sheet->connectingId_.reset();
    // A failure without a text is stored with an empty message. The error line still appears,
    // since its visibility depends on error_ being set and not on the message.
    sheet->error_ = Failure{false, outcome.failure.value_or(std::string())};
    sheet->rebuild();
}

}  // namespace quorvel
