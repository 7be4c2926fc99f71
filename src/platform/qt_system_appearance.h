#pragma once

#include "host/system_appearance.h"

namespace quorvel {

// The system's appearance as Qt sees it. From Qt 6.5 on this is the platform's colour scheme,
// asked each time. Qt 6.4 has no such query, so the lightness of the window colour of the
// platform's palette stands in for it, read when this object is made: make it before the
// application replaces that palette with its own. A change of the system setting during the run
// is then not seen. Needs a QGuiApplication.
class QtSystemAppearance final : public SystemAppearance {
public:
    QtSystemAppearance();

    [[nodiscard]] bool prefersDark() const override;

private:
    bool darkAtStart_;
};

}  // namespace quorvel
