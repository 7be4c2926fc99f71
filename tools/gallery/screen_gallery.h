#pragma once

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "ui/logic/theme_mode.h"

class QWidget;

namespace quorvel {

// What every screenshot gallery shares: an offscreen application (unless QT_QPA_PLATFORM asks
// for another platform), the folder given as the first argument (else the current one), and
// scenes rendered in Chinese and English, light and dark, at each of their sizes, to PNG files
// named <scene>[-<part>]-<zh|en>-<light|dark>-<width>x<height>.png. The folder is made if it is
// missing; a shot that cannot be written makes the program's exit status 1.
class ScreenGallery {
public:
    // One rendering of a scene: its language, brightness and window size.
    class Shot {
    public:
        Shot(const ScreenGallery& gallery, QString scene, bool inEnglish, ThemeMode brightness,
             QSize size);

        bool english;
        ThemeMode mode;
        QSize size;

        // Switches the models published above `root` to this shot's language and brightness.
        void applyTo(QWidget& root) const;
        // Lets Qt catch up and saves what `widget` shows.
        void save(QWidget& widget, const QString& part = {}) const;
        void save(const QImage& image, const QString& part = {}) const;

    private:
        const ScreenGallery& gallery_;
        QString scene_;
    };

    ScreenGallery(int& argc, char** argv);

    // Calls `shoot` once for every language, brightness and size; `shoot` builds the scene for
    // the shot and saves it through the shot.
    void render(const QString& scene, const std::vector<QSize>& sizes,
                const std::function<void(const Shot&)>& shoot) const;

    [[nodiscard]] const QDir& folder() const { return folder_; }
    // What main returns: 1 once a shot could not be written.
    [[nodiscard]] int exitStatus() const { return unwritten_ == 0 ? 0 : 1; }

private:
    QApplication application_;
    QDir folder_;
    mutable int unwritten_ = 0;
};

}  // namespace quorvel
