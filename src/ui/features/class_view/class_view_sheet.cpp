/*
 * Lets the user pick a network address, start or stop sharing on it, and see it as text and as a
 * QR code. The switch and the network choice act through the service; the server's changed signal
 * then runs rebuild(), which derives the visible state from the server, chosen_ and error_. A
 * failed start calls rebuild() directly, so that the error appears. Sizes take a second path: a
 * resize of the parent runs fitCode(), which also wraps the address again.
 */
#include "ui/features/class_view/class_view_sheet.h"

#include <QBoxLayout>
#include <QEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/controls/live_button.h"
#include "ui/controls/live_label.h"
#include "ui/controls/segmented_control.h"
#include "ui/features/class_view/address_lines.h"
#include "ui/features/class_view/class_view_service.h"
#include "ui/features/class_view/qr_code_view.h"
#include "ui/logic/locale_controller.h"
#include "ui/modal/modal_layer.h"
#include "ui/modal/sheet_title_bar.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/app_models.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"
#include "ui/widgets/pressable_scale.h"

namespace quorvel {

ClassViewSheet::ClassViewSheet(QWidget* parent)
    : QWidget(parent),
      service_(readModel<ClassViewService>(*parent)),
      addresses_(service_.choices()) {
    setObjectName("classViewSheet");
    // Sharing already on: its address is the one chosen.
    const auto current = std::find(addresses_.begin(), addresses_.end(), service_.boundAddress());
    if (current != addresses_.end()) {
        chosen_ = static_cast<int>(current - addresses_.begin());
    } else if (!service_.boundAddress().isNull()) {
        // Sharing is on at an address that is not among the choices. Putting it first makes
        // chosen_, still 0, point at it.
        addresses_.push_front(service_.boundAddress());
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, 0, margin, margin);
    layout->setSpacing(0);
    layout->addWidget(
        new SheetTitleBar([](const AppTexts& l10n) { return qs(l10n.classView); }, this));
    layout->addSpacing(8);
    body_ = new QBoxLayout(QBoxLayout::TopToBottom);
    body_->setSpacing(columnGap);
    layout->addLayout(body_);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    body_->addLayout(column, 1);
    column->addSpacing(8);
    column->addWidget(new LiveLabel([](const AppTexts& l10n) { return qs(l10n.classViewHint); },
                                    TextStyleRole::bodyMedium, &AppPalette::textMuted, this));

    column->addSpacing(18);
    column->addWidget(new LiveLabel([](const AppTexts& l10n) { return qs(l10n.classViewNetwork); },
                                    TextStyleRole::titleSmall, &AppPalette::textPrimary, this));
    column->addSpacing(10);
    if (addresses_.isEmpty()) {
        column->addWidget(
            new LiveLabel([](const AppTexts& l10n) { return qs(l10n.classViewNoNetwork); },
                          TextStyleRole::bodyMedium, &AppPalette::textMuted, this));
    } else {
        // One segment per address in the same order, so the index handed to choose() is an index
        // into addresses_. Without addresses network_ stays null, which rebuild() has to test.
        std::vector<LiveLabel::Text> labels;
        for (const QHostAddress& address : addresses_) {
            labels.push_back(fixedText(address.toString()));
        }
        network_ =
            new SegmentedControl(std::move(labels), this, [this](int index) { choose(index); });
        network_->setObjectName("classViewNetwork");
        column->addWidget(network_);
    }

    column->addSpacing(18);
    share_ = new LiveButton(
        LiveButton::Role::filled, [](const AppTexts& l10n) { return qs(l10n.classViewShare); },
        this);
    share_->setObjectName("classViewShare");
    new PressableScale(*share_);
    connect(share_, &LiveButton::clicked, this, [this] { toggle(); });
    column->addWidget(share_, 0, Qt::AlignLeft);

    column->addSpacing(12);
    status_ = new LiveLabel(fixedText({}), TextStyleRole::bodyMedium, &AppPalette::danger, this);
    column->addWidget(status_);
    address_ =
        new LiveLabel(fixedText({}), TextStyleRole::titleLarge, &AppPalette::textPrimary, this);
    address_->setObjectName("classViewAddress");
    address_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(address_);
    column->addSpacing(8);
    viewers_ =
        new LiveLabel(fixedText({}), TextStyleRole::bodyMedium, &AppPalette::textMuted, this);
    viewers_->setObjectName("classViewViewers");
    column->addWidget(viewers_);

    // Takes up the spare height, so the controls stay together at the top beside a taller code.
    column->addStretch(1);
    qr_ = new QrCodeView(this);
    qr_->setObjectName("classViewQrCode");
    body_->addWidget(qr_, 0, Qt::AlignTop);

    // The room for the code depends on the parent's size, not the sheet's own, so the parent's
    // resizes are watched.
    parent->installEventFilter(this);
    fitCode();
    connect(&service_.server(), &ClassViewServer::changed, this, [this] { rebuild(); });
    // The code's accessible name is set as a plain string, not as a function of the texts, so a
    // language change has to run rebuild().
    watchModel<LocaleController>(*this, [this] { rebuild(); });
    rebuild();
}

ClassViewSheet& ClassViewSheet::open(QWidget& from) {
    auto* sheet = new ClassViewSheet(from.window());
    // The constructor's rebuild() ran before this layer existed, so the first width has to be
    // chosen here; later changes go through rebuild().
    ModalLayer::open(from, sheet,
                     {.kind = ModalLayer::Kind::dialog,
                      .maxWidth = sheet->service_.server().isServing() ? maxWidth : controlsWidth,
                      .inset = dialogInset,
                      .verticalReserve = 32});
    return *sheet;
}

bool ClassViewSheet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        fitCode();
    }
    return QWidget::eventFilter(watched, event);
}

void ClassViewSheet::fitCode() {
    const QSize room = parentWidget()->size();
    const bool wide = room.width() >= wideFrom;
    body_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Beside the controls, both the height and the width left over limit the side: 1200 - 48 - 32
    // - 400 = 720. A window of 1280 by 800 gives min(650, 720) = 650, one of 1920 by 1080 gives
    // min(930, 720) = 720. Under the controls the height alone counts: 800 by 900 gives 500.
    const int side = wide ? std::min(room.height() - wideReservedHeight,
                                     maxWidth - 2 * margin - columnGap - columnWidth)
                          : room.height() - reservedHeight;
    // A low window can make the side negative, for example 300 - 400 = -100; the code's minimum
    // size hint is the floor.
    const int fitted = std::max(qr_->minimumSizeHint().height(), side);
    qr_->setMaximumHeight(fitted);
    // The column has the stretch and would take the width, so the code claims its own; when
    // stacked, 0 withdraws an earlier claim.
    qr_->setMinimumWidth(wide ? fitted : 0);
    qr_->updateGeometry();
    showAddress();
}

void ClassViewSheet::showAddress() {
    const ClassViewServer& server = service_.server();
    const QString address = server.isServing() ? server.address().toString() : QString();
    // The column's width, or less on a narrow window.
    const int width = std::min(columnWidth, parentWidget()->width() - 2 * (dialogInset + margin));
    // From a window width of 496 the full 400 applies; a window 400 wide leaves 400 - 96 = 304.
    address_->setTextSource(fixedText(addressLines(address, address_->fontMetrics(), width)));
}

// Redraws by itself only after a failed start, where error_ has to be shown; otherwise the display
// follows the server's changed signal.
void ClassViewSheet::toggle() {
    error_.clear();
    if (service_.server().isServing()) {
        service_.stop();
    } else if (!addresses_.isEmpty() && !service_.start(addresses_[chosen_], error_)) {
        rebuild();
    }
}

// While sharing, another address is started at once, with no stop() before it; the bound address
// needs no restart. While not sharing, the choice is just kept for toggle().
void ClassViewSheet::choose(int index) {
    chosen_ = index;
    if (service_.server().isServing() && addresses_[index] != service_.boundAddress()) {
        error_.clear();
        if (!service_.start(addresses_[index], error_)) {
            rebuild();
        }
    } else {
        rebuild();
    }
}

void ClassViewSheet::rebuild() {
    const ClassViewServer& server = service_.server();
    const bool serving = server.isServing();
    if (network_) {
        network_->setSelected(chosen_);
    }
    share_->setEnabled(!addresses_.isEmpty());
    share_->setTextSource(
        serving ? LiveLabel::Text([](const AppTexts& l10n) { return qs(l10n.classViewStop); })
                : LiveLabel::Text([](const AppTexts& l10n) { return qs(l10n.classViewShare); }));
    const QString error = error_;
    status_->setTextSource([error](const AppTexts& l10n) {
        return error.isEmpty() ? QString() : qs(l10n.classViewNotStarted(error.toStdString()));
    });
    status_->setVisible(!error.isEmpty());

    const QString address = serving ? server.address().toString() : QString();
    showAddress();
    const int viewers = server.viewerCount();
    viewers_->setTextSource([viewers](const AppTexts& l10n) {
        return qs(l10n.classViewViewers(static_cast<std::size_t>(viewers)));
    });
    address_->setVisible(serving);
    viewers_->setVisible(serving);
    qr_->setText(address);
    qr_->setVisible(serving);
    qr_->setAccessibleName(serving ? qs(activeLocalizations(*this).classViewQrCode) : QString());
    qr_->setAccessibleDescription(address);
    if (ModalLayer* layer = ModalLayer::of(*this)) {
        layer->setMaxWidth(serving ? maxWidth : controlsWidth);
    }
}

}  // namespace quorvel
