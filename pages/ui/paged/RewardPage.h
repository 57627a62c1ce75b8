#pragma once

#include "pages/bean/CouponModel.h"
#include "pages/ui/page/ModulePage.h"
#include "pages/widget/ImageWidget.h"

#include <QRgb>
#include <QVariantMap>

namespace lumen {

class HttpUtil;
class PlatformChannel;

// A module page of the reward and invitation pages: its own title bar (colours and an element at the right), the
// page's texts redrawn by render() on every change and on a new locale, and the shortcuts they share.
class RewardPage : public ModulePage
{
    Q_OBJECT
public:
    RewardPage(ModuleContext *context, const QString &titleKey, QWidget *parent = nullptr);

    // The translation of a key, with its "%s" filled by the values.
    QString text(const QString &key, const QStringList &values = {}) const;
    Translate translate() const;
    void toast(const QString &text);
    // Opens an address inside the module or through the app, as the route table decides.
    void route(const QString &address, const QVariantMap &arguments = {});
    PlatformChannel *channel() const;
    HttpUtil *http() const;
    ModuleContext *moduleContext() const { return context(); }
    // A network picture; an address relative to the API server is taken from it.
    ImageWidget *image(const QString &url, int width, int height, bool isAvatar) const;

protected:
    // Puts a title bar of these colours, with rightView at its right end, in place of the plain one.
    TitleBar *replaceTitleBar(QRgb background, QRgb foreground, QWidget *rightView = nullptr);
    // Sets every visible text and state-bound look from the page's controllers.
    virtual void render() {}
    void retranslate() override;

private:
    QString m_titleKey;
    TitleBar *m_ownTitleBar = nullptr;
};

} // namespace lumen
