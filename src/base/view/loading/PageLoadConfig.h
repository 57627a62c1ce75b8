#pragma once

#include "base/text/AttributedString.h"

#include <QPixmap>
#include <QString>

#include <functional>
#include <optional>

// One state of the page-state placeholder: loading, or a picture with a text and an optional button.
struct PageLoadConfig
{
    bool isLoading = false;
    std::optional<AttributedString> titleAttr;
    std::optional<QPixmap> image;
    std::optional<QString> buttonTitle;
    std::function<void()> actionBlock;
    double topMargin = 0;
    double verticalOffset = 0;

    static PageLoadConfig loading();
    static PageLoadConfig empty(std::function<void()> action = {});
    static PageLoadConfig networkError(std::function<void()> action = {});
    static PageLoadConfig failed(std::function<void()> action = {});
};
