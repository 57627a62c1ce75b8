#pragma once

#include <QString>

#include <functional>

class AlertController;

// One button of a system alert.
struct CommonAlertActionModel
{
    enum class Style { Default, Cancel, Destructive };
    QString title;
    Style style = Style::Default;
    std::function<void(const CommonAlertActionModel &)> handler;
};
