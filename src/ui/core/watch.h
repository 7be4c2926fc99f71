#pragma once

#include <QObject>
#include <functional>

#include "base/observable.h"
#include "ui/core/app_models.h"

namespace quorvel {

// Calls `onChange` after every notification of `observable` until `owner` is destroyed: a widget
// that is gone is never called.
void watch(QObject& owner, Observable& observable, std::function<void()> onChange);

// Finds the published `Model` from `owner`, watches it and returns it for the first read.
template <typename Model>
Model& watchModel(QObject& owner, std::function<void()> onChange) {
    auto& model = AppModels::of(owner).get<Model>();
    watch(owner, model, std::move(onChange));
    return model;
}

}  // namespace quorvel
