/*
 * Draws two strips of the Home tab: a row of banner pictures and a one-line notice ticker. Both
 * are filled by setting the public list and then calling reloadData, as nothing here watches the
 * lists. A tap is matched to a list entry, whose link goes to openLink if that is set. The
 * ticker's timer is started by the show event and stopped by the hide event, and each tick rolls
 * in the next line.
 */
#include "HomeBannerView.h"

#include "HomePagerStrip.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "class/home/model/HomeLayoutRules.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVariantAnimation>

namespace {
constexpr double kPageGap = 8;
} // namespace

HomeBannerView::HomeBannerView(QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("HomeBannerView"));
    const double w = KitScreen::width();
    resize(int(w), int(HomeLayoutRules::bannerViewHeight(w)));
    setMinimumHeight(height());
    m_pager = new HomePagerStrip(this);
    m_pager->setObjectName(QStringLiteral("bannerPager"));
    m_pager->setLeadingInset(15);
    m_pager->setGeometry(0, 12, int(w), int(HomeLayoutRules::bannerPageHeight(w)));
    m_pager->tapped = [this](QPointF at) {
        const double step = KitScreen::width() - 30 + kPageGap;
        const int i = int(at.x() / step);
        // int() cuts toward zero, so a point just left of the first page would count as page 0
        // without the test for a negative x. On a screen 375 wide a step is 353: x = 700 gives
        // page 1 at 347, beyond its width of 345, so a tap in the gap opens nothing.
        if (at.x() < 0 || i >= banners.size() || at.x() - i * step > step - kPageGap)
            return;
        if (openLink)
            openLink(banners.at(i).link);
    };
}

void HomeBannerView::reloadData()
{
    qDeleteAll(m_pages);
    m_pages.clear();
    const double pageW = KitScreen::width() - 30;
    const double pageH = HomeLayoutRules::bannerPageHeight(KitScreen::width());
    for (int i = 0; i < banners.size(); ++i) {
        auto *page = new ImageView(m_pager->content());
        page->setObjectName(QStringLiteral("bannerPage"));
        page->setContentMode(ImageView::ContentMode::scaleAspectFit);
        page->setCornerRadius(8);
        page->setGeometry(int(i * (pageW + kPageGap)), 0, int(pageW), int(pageH));
        page->setImageUrl(banners.at(i).img);
        // Qt keeps a child hidden when it is added to a parent already on screen, so a reload has
        // to show its pages itself.
        page->setVisible(true);
        m_pages.append(page);
    }
    // This step has to equal the one the tap handler divides by.
    m_pager->setPaging(pageW + kPageGap, int(banners.size()));
    m_pager->setOffset(0);
}

HomeNoticeView::HomeNoticeView(QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("HomeNoticeView"));
    resize(int(KitScreen::width()), 32);
    setMinimumHeight(32);
    auto *icon = new QLabel(this);
    icon->setPixmap(KitImage::named(QStringLiteral("icon_home_notice")));
    icon->setScaledContents(true);
    AnchorLayout::make(icon).left(leftOf(this), 15).centerY(centerYOf(this)).size(13.5, 13.5);
    auto *clip = new QWidget(this);
    AnchorLayout::make(clip).left(rightOf(icon), 8).right(rightOf(this), -15).centerY(centerYOf(icon)).height(25);
    m_line = makeLabel(QString(), Fonts::system(12), Palette::text(), clip);
    m_line->setObjectName(QStringLiteral("noticeLine"));
    // The width left between the icon and the right margin: 375 - 15 - 13.5 - 8 - 15 = 323.5, cut
    // to 323.
    m_line->setGeometry(0, 0, int(KitScreen::width() - 15 - 13.5 - 8 - 15), 25);
    auto *separator = new KitView(this);
    separator->setBackgroundColor(Palette::line());
    makeBottomHairline(separator, QMarginsF(15, 0, 15, 0));
    m_timer = new QTimer(this);
    m_timer->setInterval(kIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &HomeNoticeView::showNext);
    m_roll = new QVariantAnimation(this);
    m_roll->setDuration(300);
    connect(m_roll, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { m_line->move(0, int(v.toDouble())); });
    addTapAction(this, [this](QWidget *) {
        // Guards an empty list, and also one replaced by a shorter list before reloadData has
        // reset the index.
        if (m_index < datas.size() && openLink)
            openLink(datas.at(m_index).link);
    });
}

QString HomeNoticeView::currentText() const
{
    return m_line->text();
}

void HomeNoticeView::reloadData()
{
    m_index = 0;
    m_line->setText(datas.isEmpty() ? QString() : datas.first().content);
    m_line->move(0, 0);
}

void HomeNoticeView::showNext()
{
    if (datas.size() < 2)
        return;
    m_index = (m_index + 1) % int(datas.size());
    m_line->setText(datas.at(m_index).content);
    // start() does nothing on a running animation, so a roll still under way is stopped first. The
    // new line then enters from 25, the clip's height, and rises to 0.
    m_roll->stop();
    m_roll->setStartValue(25.0);
    m_roll->setEndValue(0.0);
    m_roll->start();
}

void HomeNoticeView::adjustWhenAppear()
{
    // Stopping leaves the line wherever the roll had brought it, so it is put back to 0; the index
    // and text stay.
    m_roll->stop();
    m_line->move(0, 0);
}

void HomeNoticeView::showEvent(QShowEvent *event)
{
    BaseView::showEvent(event);
    m_timer->start();
}

void HomeNoticeView::hideEvent(QHideEvent *event)
{
    BaseView::hideEvent(event);
    m_timer->stop();
}
