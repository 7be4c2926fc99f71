#pragma once

#include <QString>
#include <QStringList>

namespace quorvel {

// What the command line asks of the program. Other arguments are left to Qt and the application,
// which ignores them.
enum class CommandLineRequest { run, help, version };

// `arguments` without the program name. The first informational option wins.
[[nodiscard]] CommandLineRequest commandLineRequest(const QStringList& arguments);

[[nodiscard]] QString helpText();
[[nodiscard]] QString versionText();

}  // namespace quorvel
