#pragma once

#include <QPixmap>
#include <QWidget>

namespace quorvel {

// The Quorvel logo at the top of the rail: a square with rounded corners and a thin outline.
class BrandMark : public QWidget {
    Q_OBJECT

public:
    static constexpr int compactSize = 26;
    static constexpr int regularSize = 28;
    static constexpr double cornerShare = 0.29;
    static constexpr QRgb outlineColor = 0xFFD1DCE9;

    // `parent` belongs to the application's window tree.
    explicit BrandMark(QWidget* parent);

    void setCompact(bool compact);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap logo_;
};

}  // namespace quorvel
