/*
 * Draws the home menu as a row of slots paged sideways, with a small page slider beneath when the
 * menu needs one. The constructor copies the menus, sizes the view and lets setupUI lay out the
 * slots and wire the strip, whose taps become links and whose offsets become the slider's page.
 * The menus have no setter, so a changed menu needs a new view. The view's height, the row and the
 * slider's position all depend on slotHeight and have to change together.
 */
#include "HomeEnteranceView.h"

#include "HomePagerStrip.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "class/home/model/HomeLayoutRules.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>
#include <QPropertyAnimation>

namespace {
constexpr double kTrackWidth = 30;
constexpr double kIconHeight = 28;
constexpr double kTitleGap = 6;

// The design's 67 points, or the icon and two title lines where the language's font is taller.
double slotHeight()
{
    // Icon and gap take 34 of the 67, so the slot grows once two title lines need more than 33.
    return std::max(67.0, kIconHeight + kTitleGap + Fonts::linesHeight(Fonts::system(11), 2));
}
} // namespace

HomeEnteranceSliderView::HomeEnteranceSliderView(int pageNum, QWidget *parent)
    : BaseView(parent)
    , m_pageNum(std::max(pageNum, 1))
{
    setObjectName(QStringLiteral("HomeEnteranceSliderView"));
    resize(int(kTrackWidth), 4);
    setBackgroundColor(Palette::line());
    setCornerRadius(2);
    auto *indicator = new KitView(this);
    indicator->setBackgroundColor(Palette::theme());
    indicator->setCornerRadius(2);
    m_slider = indicator;
    m_slider->setGeometry(indicatorFrame().toRect());
}

QRectF HomeEnteranceSliderView::indicatorFrame() const
{
    return QRectF(HomeLayoutRules::indicatorLeft(kTrackWidth, m_pageNum, m_currentPage), 0,
                  HomeLayoutRules::indicatorWidth(kTrackWidth, m_pageNum), 4);
}

void HomeEnteranceSliderView::setCurrentPage(int page)
{
    // Offsets change many times within one page, so an unchanged page returns before an animation
    // is made.
    if (page == m_currentPage)
        return;
    m_currentPage = page;
    // Without a start value Qt begins at the present geometry, so a page change during a slide
    // goes on from where the indicator is. The animation deletes itself when it stops, or goes
    // with the indicator that owns it.
    auto *move = new QPropertyAnimation(m_slider, "geometry", m_slider);
    move->setDuration(250);
    move->setEasingCurve(QEasingCurve::Linear);
    move->setEndValue(indicatorFrame().toRect());
    move->start(QAbstractAnimation::DeleteWhenStopped);
}

HomeEnteranceGirdView::HomeEnteranceGirdView(QWidget *parent)
    : BaseView(parent)
{
    m_imageView = new ImageView(this);
    m_imageView->setContentMode(ImageView::ContentMode::scaleAspectFit);
    m_titleLabel = makeLabel(QString(), Fonts::system(11), Palette::text(), this);
    m_titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_titleLabel->setWordWrap(true);
    AnchorLayout::make(m_imageView).size(kIconHeight, kIconHeight).centerX(centerXOf(this)).top(topOf(this));
    AnchorLayout::make(m_titleLabel)
        .left(leftOf(this), 8)
        .right(rightOf(this), -8)
        .top(bottomOf(m_imageView), kTitleGap)
        .height(Fonts::linesHeight(m_titleLabel->font(), 2));
}

void HomeEnteranceGirdView::setMenu(const std::optional<MenuModel> &menu)
{
    m_menu = menu;
    // A blank slot is only hidden: its geometry is set by the row, so the other slots keep their
    // places.
    setVisible(menu.has_value());
    if (!menu)
        return;
    m_imageView->setImageUrl(menu->icon);
    m_titleLabel->setText(menu->menuName);
}

HomeEnteranceView *HomeEnteranceView::create(const QList<MenuModel> &menus, QWidget *parent)
{
    return new HomeEnteranceView(menus, parent);
}

HomeEnteranceView::HomeEnteranceView(const QList<MenuModel> &menus, QWidget *parent)
    : BaseView(parent)
    , m_datas(menus)
{
    setObjectName(QStringLiteral("HomeEnteranceView"));
    const int n = int(m_datas.size());
    // The layout rule's height stands as it is for slots of 67; taller ones add their excess, so a
    // slot height of 75 adds 8.
    resize(int(KitScreen::width()), int(HomeLayoutRules::entranceViewHeight(n) + slotHeight() - 67));
    setMinimumHeight(height());
    setupUI();
}

void HomeEnteranceView::setupUI()
{
    const int n = int(m_datas.size());
    const double pageW = KitScreen::width() - 30;
    const double slotW = pageW / HomeLayoutRules::kPerPage;
    m_collection = new HomePagerStrip(this);
    m_collection->setObjectName(QStringLiteral("entranceRow"));
    m_collection->setGeometry(15, 18, int(pageW), int(slotHeight()));
    for (int i = 0; i < HomeLayoutRules::slotCount(n); ++i) {
        auto *slot = new HomeEnteranceGirdView(m_collection->content());
        // Each position is cut from the full product, so the fractions don't add up. With slots
        // 86.25 wide, slot 4 lands on 345, exactly where the second page starts; adding up whole
        // widths of 86 would give 344.
        slot->setGeometry(int(i * slotW), 0, int(slotW), int(slotHeight()));
        slot->setMenu(i < n ? std::optional<MenuModel>(m_datas.at(i)) : std::nullopt);
        m_slots.append(slot);
    }
    m_collection->setPaging(pageW, HomeLayoutRules::pageCount(n));
    m_collection->tapped = [this, slotW, n](QPointF at) {
        const int i = int(at.x() / slotW);
        // A small negative x would be cut to slot 0, hence its own test.
        if (at.x() < 0 || i >= n)
            return; // a blank slot
        if (openLink)
            openLink(m_datas.at(i).link);
    };
    if (HomeLayoutRules::hasSlider(n)) {
        m_slider = new HomeEnteranceSliderView(HomeLayoutRules::pageCount(n), this);
        // The track sits 8 below the row, which itself starts at 18: y = 93 for slots of 67.
        m_slider->move(int((KitScreen::width() - kTrackWidth) / 2), int(18 + slotHeight() + 8));
        // Connected only in this branch, so the handler can rely on m_slider being set; without a
        // slider the pointer stays null.
        connect(m_collection, &HomePagerStrip::offsetChanged, this,
                [this, pageW](double offset) { m_slider->setCurrentPage(HomeLayoutRules::pageAt(offset, pageW)); });
    }
}
