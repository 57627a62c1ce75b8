/*
 * Draws a title bar whose look follows a scroll view. The constructor fixes the bar's size and
 * builds its children, then each change of the content offset runs updateForScroll, which turns
 * the offset into an alpha for the background and a two-way switch for the arrow, title colour and
 * optional buttons. Without a scroll view the bar keeps its initial light look.
 */
#include "base/navigation/CustomNavigationBar.h"

#include "base/KitScreen.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/scroll/ScrollView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "quandel/QDLDeviceInfo.h"

#include <QLabel>

CustomNavigationBar::CustomNavigationBar(const QString &t, const QPixmap &normalBack, const QPixmap &scrollBack,
                                         const QColor &normalTitle, const QColor &scrollTitle,
                                         const QColor &normalBackground, const QColor &scrollBackground,
                                         KitButton *titleImage, KitButton *right, ScrollView *scrollView,
                                         QWidget *parent)
    : BaseView(parent)
    , title(t)
    , normalBackImage(normalBack)
    , scrollBackImage(scrollBack)
    , normalTitleColor(normalTitle)
    , scrollTitleColor(scrollTitle)
    , normalBackgroundColor(normalBackground)
    , scrollBackgroundColor(scrollBackground)
    , titleFont(Fonts::system(18, QFont::DemiBold))
    , m_titleImageB(titleImage)
    , m_rightB(right)
    , m_scrollView(scrollView)
{
    setGeometry(0, 0, int(KitScreen::width()), int(QDLDeviceInfo::safeAreaTopAdapter(64)));
    // A virtual call inside a constructor stops at this class, so a subclass's own setupUI does
    // not run from here.
    setupUI();
}

CustomNavigationBar *CustomNavigationBar::make(const QString &title, ScrollView *scrollView, KitButton *titleImageB,
                                               KitButton *rightB, QWidget *parent)
{
    return new CustomNavigationBar(title, KitImage::named(QStringLiteral("icon_back_white")),
                                   KitImage::named(QStringLiteral("icon_back")), Qt::white, Palette::text(),
                                   Qt::transparent, Palette::background(), titleImageB, rightB, scrollView, parent);
}

void CustomNavigationBar::setupUI()
{
    m_backB = new KitButton(this);
    m_backB->setImage(normalBackImage);
    // The navigation controller is looked up at tap time, so the bar stores no pointer to one;
    // with none found the tap does nothing.
    m_backB->addTapAction([](KitButton *) {
        if (ViewController *top = KeyWindow::topViewController()) {
            if (auto *nav = top->navigationController())
                nav->popViewController(true);
        }
    });
    m_titleL = new QLabel(title, this);
    m_titleL->setTextFormat(Qt::PlainText);
    m_titleL->setFont(titleFont);
    QPalette p = m_titleL->palette();
    p.setColor(QPalette::WindowText, normalTitleColor);
    m_titleL->setPalette(p);
    if (m_scrollView) {
        bindings.add(connect(m_scrollView, &ScrollView::contentOffsetChanged, this,
                             [this](QPointF offset) { updateForScroll(offset.y()); }));
        // Applies the current offset at once, so a bar built over an already scrolled list starts
        // in the right look. The arrow and title must exist by now, since updateForScroll uses
        // them unchecked.
        updateForScroll(m_scrollView->contentOffset().y());
    }
    AnchorLayout::make(m_backB).size(34, 44).left(leftOf(this), 8).bottom(bottomOf(this));
    AnchorLayout::make(m_titleL).height(44).left(rightOf(m_backB), 6).bottom(bottomOf(this));
    if (m_titleImageB) {
        m_titleImageB->setParent(this);
        // The size is read once, here, so the caller has to size the button before passing it in;
        // the same holds for the right button.
        const QSize s = m_titleImageB->size();
        AnchorLayout::make(m_titleImageB)
            .size(s.width(), s.height())
            .left(rightOf(m_titleL), 8)
            .centerY(centerYOf(m_titleL));
    }
    if (m_rightB) {
        m_rightB->setParent(this);
        const QSize s = m_rightB->size();
        AnchorLayout::make(m_rightB).size(s.width(), s.height()).right(rightOf(this), -15).centerY(centerYOf(m_backB));
    }
    AnchorLayout::of(this)->apply();
}

void CustomNavigationBar::updateForScroll(double y)
{
    // Fully opaque after 64 points; the status-bar allowance does not count.
    m_alpha = std::clamp(y / 64.0, 0.0, 1.0);
    QColor bg = Palette::background();
    bg.setAlphaF(m_alpha);
    setBackgroundColor(bg);
    // The arrow and colours flip in one step rather than fading: 0.2 is passed just above 12.8
    // points, so 12 keeps the light look and 13 takes the dark one.
    m_opaque = m_alpha > 0.2;
    m_backB->setImage(m_opaque ? scrollBackImage : normalBackImage);
    QPalette p = m_titleL->palette();
    p.setColor(QPalette::WindowText, m_opaque ? scrollTitleColor : normalTitleColor);
    m_titleL->setPalette(p);
    if (m_titleImageB)
        m_titleImageB->setSelected(m_opaque);
    if (m_rightB)
        m_rightB->setSelected(m_opaque);
}
