#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QWidget>

namespace quorvel {

// Windows: keeps a top-level window's title bar dark while the user's apps use the dark theme,
// from now on and whenever that setting changes.
class TitleBarTheme final : public QAbstractNativeEventFilter {
public:
    // Applies the setting to `window` at once; `window` must outlive this object.
    explicit TitleBarTheme(QWidget& window);
    TitleBarTheme(const TitleBarTheme&) = delete;
    TitleBarTheme& operator=(const TitleBarTheme&) = delete;
    ~TitleBarTheme() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void apply();

    QWidget& window_;
};

}  // namespace quorvel
