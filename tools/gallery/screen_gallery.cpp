/*
 * Runs the shots of a screenshot program: sets up the application and the output folder, calls a
 * callback for each combination of size, language and brightness, and writes the images it hands
 * back. A failed write is reported and counted, and the run goes on with the next shot.
 */
#include "tools/gallery/screen_gallery.h"

#include <QWidget>
#include <cstdio>
#include <utility>

#include "ui/logic/locale_controller.h"
#include "ui/logic/theme_controller.h"
#include "ui/shell/app_models.h"

namespace quorvel {
namespace {

// Runs before the application exists, so that it starts on the platform asked for.
int& offscreenByDefault(int& argc) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Handed on by reference because QApplication keeps it and needs it valid for its whole life.
    return argc;
}

}  // namespace

ScreenGallery::Shot::Shot(const ScreenGallery& gallery, QString scene, bool inEnglish,
                          ThemeMode brightness, QSize windowSize)
    : english(inEnglish),
      mode(brightness),
      size(windowSize),
      gallery_(gallery),
      scene_(std::move(scene)) {}

void ScreenGallery::Shot::applyTo(QWidget& root) const {
    readModel<LocaleController>(root).setEnglish(english);
    readModel<ThemeController>(root).setMode(mode);
}

void ScreenGallery::Shot::save(QWidget& widget, const QString& part) const {
    // Layouts answer a change in a later step, and may change again in the step after.
    for (int step = 0; step < 3; ++step) {
        QApplication::processEvents();
    }
    save(widget.grab().toImage(), part);
}

void ScreenGallery::Shot::save(const QImage& image, const QString& part) const {
    // The scene "cards" with the part "menu" gives, for example, cards-menu-zh-dark-1920x1130.png.
    const QString name = QStringLiteral("%1%2-%3-%4-%5x%6.png")
                             .arg(scene_, part.isEmpty() ? QString() : "-" + part,
                                  english ? "en" : "zh", mode == ThemeMode::dark ? "dark" : "light")
                             .arg(size.width())
                             .arg(size.height());
    const QString path = gallery_.folder_.filePath(name);
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        // The counter is mutable, so a shot can record the failure through its const reference.
        ++gallery_.unwritten_;
        return;
    }
    std::printf("%s\n", qPrintable(path));
}

// The application is built first and removes the options Qt knows from the arguments, so argv[1]
// is read afterwards as the folder.
ScreenGallery::ScreenGallery(int& argc, char** argv)
    : application_(offscreenByDefault(argc), argv),
      folder_(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath()) {
    folder_.mkpath(QStringLiteral("."));
}

void ScreenGallery::render(const QString& scene, const std::vector<QSize>& sizes,
                           const std::function<void(const Shot&)>& shoot) const {
    // Four shots per size, so two sizes call the callback eight times.
    for (const QSize size : sizes) {
        for (const bool english : {false, true}) {
            for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
                shoot(Shot(*this, scene, english, mode, size));
            }
        }
    }
}

}  // namespace quorvel
