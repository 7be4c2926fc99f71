#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/subscription.h"
#include "ui/features/class_view/logic/class_view_feed.h"
#include "ui/features/class_view/logic/class_view_json.h"

namespace quorvel {

class DataRecorder;
class SensorRepository;
struct AppTexts;

// Reads what the class view shows from the app's models: asked at most ten times a second, it
// returns only what changed since it was last asked. The first answer after construction holds
// everything.
class ClassViewSource {
public:
    ClassViewSource(const SensorRepository& repository, DataRecorder& recorder);

    [[nodiscard]] std::optional<ClassViewUpdate> next(const AppTexts& l10n,
                                                      const ClassViewPalettes& palettes);

private:
    const SensorRepository& repository_;
    const DataRecorder& recorder_;
    Subscription clearing_;
    bool cleared_ = false;
    std::string_view language_;
    std::string live_;
    std::size_t rowsSent_ = 0;
    std::size_t columnsSent_ = 0;
};

}  // namespace quorvel
