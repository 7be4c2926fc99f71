#pragma once

#include <QString>
#include <QWidget>

namespace quorvel {

// The rail's "3/8": small muted text whose digits keep equal widths as the count changes.
class SensorCountLabel : public QWidget {
    Q_OBJECT

public:
    static constexpr double fontPixels = 9.5;

    explicit SensorCountLabel(QWidget* parent);

    void setText(const QString& text);
    [[nodiscard]] const QString& text() const { return text_; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QFont textFont() const;

    QString text_;
};

}  // namespace quorvel
