#pragma once

#include <QString>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace quorvel {

// A QR code of a text, as large as the widget: dark modules on white with the four-module quiet
// zone, whatever the theme, because that is what phone cameras read most reliably from the back
// of a room.
class QrCodeView final : public QWidget {
public:
    static constexpr int quietZone = 4;

    explicit QrCodeView(QWidget* parent);

    // Empty hides nothing but draws no code.
    void setText(const QString& text);
    // Modules per side, 0 without a code.
    [[nodiscard]] int moduleCount() const noexcept { return size_; }
    [[nodiscard]] bool isDark(int x, int y) const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override {
        return std::min(width, maximumHeight());
    }
    [[nodiscard]] QSize sizeHint() const override { return {320, 320}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {160, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_ = 0;
    std::vector<bool> modules_;
};

}  // namespace quorvel
