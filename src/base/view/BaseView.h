#pragma once

#include "base/controller/DisposeBag.h"
#include "base/view/KitView.h"

// The base of custom views: a KitView that keeps its reactive subscriptions for its own life.
class BaseView : public KitView
{
    Q_OBJECT
public:
    using KitView::KitView;
    DisposeBag bindings;
};
