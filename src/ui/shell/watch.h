#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

#include "base/observable.h"
#include "ui/shell/app_models.h"

namespace quorvel {

// Calls `onChange` after every notification of `observable` until `owner` is destroyed: a widget
// that is gone is never called.
void watch(QObject& owner, Observable& observable, std::function<void()> onChange);

// Like watch(), for a model that may change many times a frame (a streaming sensor): `onChange`
// runs once per display frame after one or more notifications, in the loop step the frame
// starts (FrameScheduler). What must see every change (the recorder, the history) listens to
// the model itself; screens show the latest state.
void watchPerFrame(QObject& owner, Observable& observable, std::function<void()> onChange);

// Finds the published `Model` from `owner`, watches it and returns it for the first read.
template <typename Model>
Model& watchModel(QObject& owner, std::function<void()> onChange) {
    auto& model = AppModels::of(owner).get<Model>();
    watch(owner, model, std::move(onChange));
    return model;
}

// Repaints `widget` whenever the theme on screen or the interface language changes, after calling
// `onChange` (if given) so the widget can re-read texts it shows through child widgets. Widgets
// read colours and texts when they paint (appPalette, activeLocalizations), never at construction.
void watchAppearance(QWidget& widget, std::function<void()> onChange = {});

}  // namespace quorvel
