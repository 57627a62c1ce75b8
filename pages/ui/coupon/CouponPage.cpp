/*
 * Shows available and archived coupons in two tabs, acts on a tapped coupon and explains the bonus
 * types in a dialog. Two controllers of the same class feed the lists and are told apart by a tag.
 * Each fill makes new cards whose taps come back to getCoupon, which either opens the coupon's
 * address or claims it on the server. The dialog is reached from both the tip icon and the title,
 * and its texts are requested on each tap.
 */
#include "CouponPage.h"

#include "pages/base/get/RefreshWidget.h"
#include "pages/global/ModuleContext.h"
#include "pages/http/HttpUtil.h"
#include "pages/tools/PlatformChannel.h"
#include "pages/ui/coupon/CouponItemWidget.h"
#include "pages/ui/coupon/CouponListController.h"
#include "pages/ui/coupon/CouponTipDialog.h"
#include "pages/ui/paged/RewardStyle.h"
#include "pages/widget/TabBarWidget.h"
#include "pages/widget/TitleBar.h"

#include <QDateTime>
#include <QEvent>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lumen {

CouponPage::CouponPage(ModuleContext *context, QWidget *parent)
    : RewardPage(context, QStringLiteral("Me_Coupons"), parent)
    , m_tabs(new TabBarWidget({}))
    , m_pages(new QStackedWidget)
{
    setObjectName(QStringLiteral("lumenCouponPage"));
    // The tags are needed because both controllers have the same type, and they must match the
    // strings used in list().
    controllers().lazyPut<CouponListController>(
        [context] { return std::make_unique<CouponListController>(context, true); }, QStringLiteral("Available"));
    controllers().lazyPut<CouponListController>(
        [context] { return std::make_unique<CouponListController>(context, false); }, QStringLiteral("Archive"));

    QLabel *tip = RewardStyle::label(QStringLiteral("couponTipIcon"), AppTheme::titleText, 16);
    tip->setText(QStringLiteral("ⓘ"));
    tip->setCursor(Qt::PointingHandCursor);
    TitleBar *bar = replaceTitleBar(AppTheme::white, AppTheme::titleText, tip);
    connect(bar, &TitleBar::rightTapped, this, &CouponPage::showTipDialog);
    // The title label is watched through an event filter, so that releasing the mouse on it opens
    // the tips just like the icon does.
    if (auto *title = bar->findChild<QLabel *>(QStringLiteral("titleBarTitle"))) {
        title->setMaximumWidth(200);
        title->installEventFilter(this);
    }

    content()->addWidget(m_tabs);
    // The available list must be added first: listView maps true to index 0, and the tab titles in
    // render follow the same order.
    m_pages->addWidget(makeList(list(true)));
    m_pages->addWidget(makeList(list(false)));
    content()->addWidget(m_pages, 1);
    connect(m_tabs, &TabBarWidget::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    render();
}

// The const_cast is there because controllers() is called on a non-const page; the lookup needs
// the registrations made in the constructor.
CouponListController *CouponPage::list(bool available) const
{
    return const_cast<CouponPage *>(this)->controllers().find<CouponListController>(
        available ? QStringLiteral("Available") : QStringLiteral("Archive"));
}

RefreshWidget *CouponPage::listView(bool available) const
{
    return static_cast<RefreshWidget *>(m_pages->widget(available ? 0 : 1));
}

RefreshWidget *CouponPage::makeList(CouponListController *controller)
{
    auto fill = [this, controller] {
        QList<QWidget *> rows;
        // Read once for each fill, so that all cards built together measure their expiry from the
        // same moment.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (const CouponModel &coupon : controller->rows()) {
            auto *card = new CouponItemWidget(coupon, controller->available(), translate(), now);
            connect(card, &CouponItemWidget::actionTapped, this, &CouponPage::getCoupon);
            rows.append(card);
        }
        return rows;
    };
    return RefreshWidget::paged(moduleContext(), controller, fill, nullptr, 20, QMargins(15, 15, 15, 15));
}

// The status decides: INIT opens the coupon's address, CAN_RECEIVE sends a claim with the coupon's
// id, and any other status does nothing.
void CouponPage::getCoupon(const CouponModel &coupon)
{
    if (coupon.status == RedPackageStatus::INIT) {
        // Through the app, which opens it by its link rules.
        channel()->openPage(coupon.actionAddress.value_or(QString()));
        return;
    }
    if (coupon.status != RedPackageStatus::CAN_RECEIVE)
        return;
    HttpUtil::Options options;
    options.data = QJsonObject{{QStringLiteral("id"), coupon.id}};
    // Guards against a reply that arrives after the page has been deleted.
    QPointer<CouponPage> self(this);
    http()->request(QStringLiteral("/redpackage/get"), QStringLiteral("post"), options,
                    [self](const ResultData &result) {
                        if (!self)
                            return;
                        if (result.code != ResultData::success)
                            return self->toast(result.msg);
                        self->toast(self->text(QStringLiteral("Coupons_Receive_Success")));
                        // Only the available list is reloaded after a claim; a failed claim shows
                        // the server's message and leaves both lists alone.
                        self->list(true)->refreshPage();
                        self->listView(true)->redraw();
                    });
}

void CouponPage::showTipDialog()
{
    HttpUtil::Options options;
    options.params = QJsonObject{{QStringLiteral("keys"), QStringLiteral("bonusTypeDesc")}};
    options.expects = ResultData::Shape::object;
    QPointer<CouponPage> self(this);
    http()->request(
        QStringLiteral("/front/common/text"), QStringLiteral("get"), options, [self](const ResultData &result) {
            if (!self)
                return;
            if (result.code != ResultData::success)
                return self->toast(result.msg);
            // The configured value is itself JSON in a string, so it is parsed a second time. A
            // missing value, or one that is not a JSON object, ends here without opening the
            // dialog.
            const auto value = ConfigText::fromJson(result.data.toObject()).valueOf(QStringLiteral("bonusTypeDesc"));
            const QJsonDocument doc = QJsonDocument::fromJson(value.value_or(QString()).toUtf8());
            if (!value || !doc.isObject())
                return;
            const QJsonObject texts = doc.object();
            // Keeps a missing or non-string member apart from an empty one: {"cash": "a"} gives
            // "a" for cash and no value for cashBack.
            const auto member = [&texts](const char *key) -> std::optional<QString> {
                const QJsonValue v = texts.value(QLatin1String(key));
                return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
            };
            CouponTipDialog::open(self, member("cash"), member("cashBack"));
        });
}

void CouponPage::render()
{
    m_tabs->setTabs({text(QStringLiteral("Coupons_Available")), text(QStringLiteral("Coupons_Archive"))});
}

bool CouponPage::eventFilter(QObject *watched, QEvent *event)
{
    // The event still goes on to the base class, so the title's normal handling is not swallowed.
    if (event->type() == QEvent::MouseButtonRelease && watched->objectName() == u"titleBarTitle")
        showTipDialog();
    return RewardPage::eventFilter(watched, event);
}

} // namespace lumen
