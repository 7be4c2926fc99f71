/*
 * Publishes the models by attaching a marker child to a root object, and finds them again by
 * walking up the parents of any object below it.
 */
#include "ui/core/app_models.h"

#include <stdexcept>

namespace quorvel {

namespace {

// Marks the root on which the models are published.
class AppModelsScope final : public QObject {
public:
    AppModelsScope(const AppModels& models, QObject& root) : QObject(&root), models_(models) {}
    [[nodiscard]] const AppModels& models() const noexcept { return models_; }

private:
    // Only a reference: the published models must outlive the root.
    const AppModels& models_;
};

}  // namespace

void AppModels::publishTo(QObject& root) const {
    new AppModelsScope(*this, root);
}

const AppModels& AppModels::of(const QObject& object) {
    // Begins with the object itself, so the root finds its own models too; the nearest scope wins.
    for (const QObject* node = &object; node != nullptr; node = node->parent()) {
        for (const QObject* child : node->children()) {
            if (const auto* scope = dynamic_cast<const AppModelsScope*>(child)) {
                return scope->models();
            }
        }
    }
    throw std::logic_error("no application models are published above this object");
}

}  // namespace quorvel
