#pragma once

#include <QLoggingCategory>

namespace quorvel {

// What the runner does with its window, tray and other instances. Silent unless enabled, e.g.
// QT_LOGGING_RULES="quorvel.runner.debug=true".
Q_DECLARE_LOGGING_CATEGORY(runnerLog)

}  // namespace quorvel
