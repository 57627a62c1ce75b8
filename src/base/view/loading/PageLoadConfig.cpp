/*
 * Builds the ready-made states of the page placeholder. The message states share one helper that
 * takes a text key and a picture name, while the loading state has a text but no picture. None of
 * them sets a button title, and PageLoadView shows its button only when there is one, so a caller
 * who wants the button adds the title.
 */
#include "base/view/loading/PageLoadConfig.h"

#include "base/view/KitImage.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

namespace {
PageLoadConfig make(const char *key, const char *image, std::function<void()> action)
{
    PageLoadConfig c;
    TextAttributes theme;
    theme.foregroundColor = Palette::theme();
    c.titleAttr = AttributedString(localized(QLatin1String(key)), theme);
    c.image = KitImage::named(QLatin1String(image));
    // Only stored here; the placeholder's button runs it, and an empty function means a tap does
    // nothing.
    c.actionBlock = std::move(action);
    return c;
}
} // namespace

PageLoadConfig PageLoadConfig::loading()
{
    PageLoadConfig c;
    c.isLoading = true;
    TextAttributes theme;
    theme.foregroundColor = Palette::theme();
    // Kept with the state although the loading state shows only its indicator.
    c.titleAttr = AttributedString(localized(QStringLiteral("Load_Loading")), theme);
    return c;
}

PageLoadConfig PageLoadConfig::empty(std::function<void()> action)
{
    return make("Load_Tip_Empty", "icon_load_empty", std::move(action));
}

PageLoadConfig PageLoadConfig::networkError(std::function<void()> action)
{
    return make("Load_Tip_NetError", "icon_load_nosignal", std::move(action));
}

PageLoadConfig PageLoadConfig::failed(std::function<void()> action)
{
    return make("Load_Tip_Failed", "icon_load_datawrong", std::move(action));
}
