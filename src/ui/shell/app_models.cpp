#include "ui/shell/app_models.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

// The roots on which models are published; usually one. A lookup walks up from the asking object
// and compares each ancestor with these, which is cheap enough to do on every paint.
std::vector<std::pair<const QObject*, const AppModels*>>& publishedRoots() {
    static std::vector<std::pair<const QObject*, const AppModels*>> roots;
    return roots;
}

// Ends the publication when the root is destroyed.
class AppModelsScope final : public QObject {
public:
    AppModelsScope(const AppModels& models, QObject& root) : QObject(&root), root_(&root) {
        publishedRoots().emplace_back(root_, &models);
    }
    AppModelsScope(const AppModelsScope&) = delete;
    AppModelsScope& operator=(const AppModelsScope&) = delete;
    ~AppModelsScope() override {
        std::erase_if(publishedRoots(), [this](const auto& entry) { return entry.first == root_; });
    }

private:
    const QObject* root_;
};

}  // namespace

void AppModels::publishTo(QObject& root) const {
    new AppModelsScope(*this, root);
}

const AppModels& AppModels::of(const QObject& object) {
    const auto& roots = publishedRoots();
    for (const QObject* node = &object; node != nullptr; node = node->parent()) {
        const auto found = std::find_if(roots.begin(), roots.end(),
                                        [node](const auto& entry) { return entry.first == node; });
        if (found != roots.end()) {
            return *found->second;
        }
    }
    throw std::logic_error("no application models are published above this object");
}

}  // namespace quorvel
