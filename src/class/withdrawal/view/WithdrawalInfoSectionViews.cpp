/*
 * Builds the top and bottom pieces of a section card, each in a setupUI() override and not in its
 * constructor. Both colour the content view like the page behind and inset a card-coloured piece
 * by 15 at each side, so the two line up with each other. The header's title starts empty and is
 * filled by the caller through its accessor.
 */
#include "WithdrawalInfoSectionViews.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/BaseView.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

namespace {
// A plain QWidget does not paint its own background unless auto-fill is on, so setting the palette
// colour alone could leave it unpainted.
void lightBack(QWidget *view)
{
    view->setAutoFillBackground(true);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, Palette::lightBackground());
    view->setPalette(pal);
}
} // namespace

WithdrawalInfoSectionHeader::WithdrawalInfoSectionHeader(const QString &reuseIdentifier, QWidget *parent)
    : BaseHeaderFooterView(reuseIdentifier, parent)
{}

// Creates the label that titleLabel() returns; until this has run the accessor gives null.
void WithdrawalInfoSectionHeader::setupUI()
{
    QWidget *content = contentView();
    lightBack(content);
    m_container = new BaseView(content);
    m_container->setBackgroundColor(Palette::background());
    // The lower corners stay square so that the card carries on without a notch below the header.
    m_container->setCornerRadius(10, KitView::TopLeft | KitView::TopRight);
    auto *ring = new BaseView(m_container);
    ring->setBorder(2, Palette::theme());
    ring->setCornerRadius(5.5);
    m_titleLabel = makeLabel(QString(), Fonts::system(16, QFont::Medium), Palette::text(), m_container);
    m_titleLabel->setObjectName(QStringLiteral("sectionTitle"));
    m_titleLabel->setWordWrap(false);
    AnchorLayout::make(m_container)
        .left(leftOf(content), 15)
        .right(rightOf(content), -15)
        .top(topOf(content))
        .bottom(bottomOf(content));
    // A size of 11 with corner radius 5.5 makes the ring a circle. It sits 5 off the container's
    // centre, and the title follows because it is centred on the ring.
    AnchorLayout::make(ring).left(leftOf(m_container), 15).centerY(centerYOf(m_container), 5).size(11, 11);
    AnchorLayout::make(m_titleLabel).left(rightOf(ring), 8).centerY(centerYOf(ring));
}

WithdrawalInfoSectionFooter::WithdrawalInfoSectionFooter(const QString &reuseIdentifier, QWidget *parent)
    : BaseHeaderFooterView(reuseIdentifier, parent)
{}

void WithdrawalInfoSectionFooter::setupUI()
{
    QWidget *content = contentView();
    lightBack(content);
    auto *strip = new BaseView(content);
    strip->setBackgroundColor(Palette::background());
    strip->setCornerRadius(10, KitView::BottomLeft);
    AnchorLayout::make(strip).left(leftOf(content), 15).right(rightOf(content), -15).top(topOf(content)).height(10);
}
