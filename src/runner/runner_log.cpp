/*
 * Defines the runner's log category; by default warnings pass and debug messages don't.
 */
#include "runner/runner_log.h"

namespace quorvel {

Q_LOGGING_CATEGORY(runnerLog, "quorvel.runner", QtInfoMsg)

}  // namespace quorvel
