/*
 * Builds the points card once, at the screen width read in the constructor, and places its parts
 * by anchors. The gradient card is a backdrop: pictures, labels and button are its siblings,
 * placed against its edges. The redeem button is made of two stacked views, a transparent button
 * for text and taps over a gradient view with the shadow. Taps go out through exchangeAction, and
 * the owner writes the points through integralL, which shows 0 until then.
 */
#include "TaskHeaderView.h"

#include "TaskColors.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/GradientDirection.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "platform/Logging.h"
#include "quandel/QDLDeviceInfo.h"

#include <QLabel>

TaskHeaderView::TaskHeaderView(QWidget *parent)
    : QWidget(parent)
{
    const double width = KitScreen::width();
    resize(int(width), int(QDLDeviceInfo::safeAreaTopAdapter(241.5)));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Palette::lightBackground());
    setPalette(pal);

    m_grandientView = new KitView(this);
    m_grandientView->setGeometry(15, 10, int(width - 30), int(187.5));
    m_grandientView->setCornerRadius(15);
    m_grandientView->setClipsChildren(true);
    m_grandientView->setGradient({TaskColors::headerTop(), TaskColors::headerBottom()}, {0, 1},
                                 GradientDirection::topToBottom);
    // Parented to the header and not to the card, because the card clips its children: the picture
    // is 200 high from the header's top, while the card covers only 10 to 197.
    m_coinImageView = new QLabel(this);
    m_coinImageView->setScaledContents(true);
    m_coinImageView->setPixmap(KitImage::named(QStringLiteral("icon_task")));
    m_integralImageView = new QLabel(this);
    m_integralImageView->setScaledContents(true);
    m_integralImageView->setPixmap(KitImage::named(QStringLiteral("icon_task_integral")));
    m_integralTitleL =
        makeLabel(localized(QStringLiteral("Task_Integral")), Fonts::system(16), Palette::whiteText(), this);
    m_integralTitleL->setWordWrap(false);
    QFont digits = Fonts::din(60);
    digits.setBold(true);
    m_integralL = makeLabel(QStringLiteral("0"), digits, Palette::whiteText(), this);
    m_integralL->setObjectName(QStringLiteral("integral"));
    m_integralL->setWordWrap(false);
    m_exchangeB = imageBackgroundButton(
        localized(QStringLiteral("Task_Exchange")), Fonts::system(18, QFont::DemiBold),
        KitImage::named(QStringLiteral("icon_next_line_white")), Palette::clear(), Palette::clear(),
        [this](KitButton *) {
            LOG(LogLevel::Debug, QStringLiteral("task header: redeem"));
            // Checked at the moment of the tap, so the owner may set the action at any time after
            // construction; while it is empty a tap only logs.
            if (exchangeAction)
                exchangeAction();
        },
        26, this);
    m_exchangeB->setObjectName(QStringLiteral("redeem"));
    m_exchangeB->setTitleColor(Palette::whiteText());
    m_exchangeB->adjustAt(KitButton::Position::left, 8);
    // The localized title drives the width: a size hint of 100 gives a button 172 wide, the extra
    // 72 leaving room around the content.
    const double buttonWidth = m_exchangeB->sizeHint().width() + 72;
    auto *redeemFill = new KitView(this);
    redeemFill->setGradient({TaskColors::redeemStart(), TaskColors::redeemEnd()}, {0, 1},
                            GradientDirection::leftToRight);
    redeemFill->setCornerRadius(26);
    redeemFill->setShadow(TaskColors::redeemShadow(), 26, QPointF(0, 0), 0.1);

    AnchorLayout::make(m_coinImageView).size(200, 200).right(rightOf(m_grandientView), -1).top(topOf(this));
    AnchorLayout::make(m_integralImageView).size(19, 19).left(leftOf(this), 30).top(topOf(m_grandientView), 22.5);
    AnchorLayout::make(m_integralTitleL).left(rightOf(m_integralImageView), 8).centerY(centerYOf(m_integralImageView));
    AnchorLayout::make(m_integralL).left(leftOf(m_integralImageView)).top(bottomOf(m_integralImageView), 3).height(60);
    // The card ends at 197, so the button spans 119 to 171. Its height of 52 is twice the fill's
    // corner radius of 26, which makes the ends full half circles.
    AnchorLayout::make(m_exchangeB)
        .size(buttonWidth, 52)
        .right(rightOf(this), -30)
        .bottom(bottomOf(m_grandientView), -26);
    AnchorLayout::make(redeemFill).edges(m_exchangeB);
    // The fill was created after the button and would cover its title; stackUnder works because
    // both have the header as parent.
    redeemFill->stackUnder(m_exchangeB);
}

void TaskHeaderView::setCoinImage(const QPixmap &image)
{
    m_coinImageView->setPixmap(image);
}
