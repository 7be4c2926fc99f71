#pragma once

#include <QHostAddress>
#include <QList>
#include <QWidget>

class QBoxLayout;

namespace quorvel {

class ClassViewService;
class LiveButton;
class LiveLabel;
class QrCodeView;
class SegmentedControl;

// The teacher's class view control: which network to share on, the switch, and while sharing
// the address, its QR code (as large as the dialog, for the back of the room on a projector)
// and how many viewers are connected. A centred dialog on a modal layer; sharing goes on when it
// closes.
class ClassViewSheet final : public QWidget {
public:
    // While sharing, with the code; while not, the controls alone.
    static constexpr int maxWidth = 1200;
    static constexpr int controlsWidth = 560;

    static ClassViewSheet& open(QWidget& from);

    [[nodiscard]] LiveButton& shareButton() const { return *share_; }
    // Null when the machine has no network to share on.
    [[nodiscard]] SegmentedControl* networkControl() const { return network_; }
    [[nodiscard]] LiveLabel& addressLabel() const { return *address_; }
    [[nodiscard]] LiveLabel& viewersLabel() const { return *viewers_; }
    [[nodiscard]] QrCodeView& qrCode() const { return *qr_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int margin = 24;
    static constexpr int dialogInset = 24;
    static constexpr int columnGap = 32;
    // From this window width the code stands beside the controls, as tall as the window allows:
    // a projector's picture is wide.
    static constexpr int wideFrom = 960;
    static constexpr int columnWidth = 400;
    // What the dialog needs besides the code, with its margins on the window: beside the
    // controls, and under them.
    static constexpr int wideReservedHeight = 150;
    static constexpr int reservedHeight = 400;

    explicit ClassViewSheet(QWidget* parent);
    // The code as large as the window leaves room for, without scrolling.
    void fitCode();
    // The address in lines that fit the controls' column.
    void showAddress();
    void toggle();
    void choose(int index);
    void rebuild();

    ClassViewService& service_;
    QBoxLayout* body_;
    QList<QHostAddress> addresses_;
    int chosen_ = 0;
    QString error_;
    SegmentedControl* network_ = nullptr;
    LiveButton* share_;
    LiveLabel* status_;
    LiveLabel* address_;
    QrCodeView* qr_;
    LiveLabel* viewers_;
};

}  // namespace quorvel
