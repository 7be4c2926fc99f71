/*
 * Sorts the arguments into running or printing and supplies the two texts to print, so the caller
 * can answer before it creates the application.
 */
#include "runner/command_line.h"

namespace quorvel {

// Matching is exact and case-sensitive, scanning left to right: `-v --help` gives version, while
// `-V` or an empty list falls through to run.
CommandLineRequest commandLineRequest(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            return CommandLineRequest::help;
        }
        if (argument == QLatin1String("--version") || argument == QLatin1String("-v")) {
            return CommandLineRequest::version;
        }
    }
    return CommandLineRequest::run;
}

QString helpText() {
    return QStringLiteral(
        "Usage: quorvel [--help | --version]\n"
        "\n"
        "Quorvel shows the live readings of Bluetooth LE measuring instruments on a classroom\n"
        "dashboard and records snapshots of them as CSV.\n"
        "\n"
        "Only one copy runs: starting it again brings the open window back. Closing the window\n"
        "keeps sensors connected and recording; the tray icon restores it, and its menu item\n"
        "\"退出\" ends the program.\n"
        "\n"
        "Options:\n"
        "  -h, --help     show this text and exit\n"
        "  -v, --version  show the version and exit\n");
}

// QUORVEL_VERSION must expand to a string literal, because the compiler joins it with its
// neighbours.
QString versionText() {
    return QStringLiteral("Quorvel " QUORVEL_VERSION "\n");
}

}  // namespace quorvel
