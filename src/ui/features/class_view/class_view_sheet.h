#pragma once

#include <QHostAddress>
#include <QList>
#include <QWidget>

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
    static constexpr int maxWidth = 720;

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
    // What the dialog needs besides the code, with its margins on the window.
    static constexpr int reservedHeight = 400;

    explicit ClassViewSheet(QWidget* parent);
    // The code as large as the window leaves room for, without scrolling.
    void fitCode();
    void toggle();
    void choose(int index);
    void rebuild();

    ClassViewService& service_;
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
