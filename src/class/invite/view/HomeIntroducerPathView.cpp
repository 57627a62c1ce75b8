/*
 * Shows one step of a guide as a sentence and an action button inside a rounded card. The
 * constructor builds the card and then asks IntroducerManager for the current step; later steps
 * come through setModel. The step last given is kept in m_model, and a tap on the button runs the
 * block of that step, if it has one.
 */
#include "HomeIntroducerPathView.h"

#include "InviteColors.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/text/AttributedString.h"
#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "class/invite/manager/IntroducerManager.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>
#include <QPointer>

HomeIntroducerPathView::HomeIntroducerPathView(Variant variant, QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("homeIntroducerPathView"));
    const bool me = variant == Variant::me;
    // The card is 60 high and centred, so the me variant keeps 10 above and below it and the home
    // variant none.
    resize(int(KitScreen::width()), me ? 80 : 60);
    setBackgroundColor(me ? Palette::background() : Palette::lightBackground());

    m_container = new KitView(this);
    m_container->setBackgroundColor(Palette::background());
    m_container->setCornerRadius(15);
    if (me)
        addShadowBackground(m_container, InviteColors::shadowGreen(), 15, QPointF(0, 0), 1);

    QPointer<HomeIntroducerPathView> self(this);
    m_actionButton = themeButton(
        QString(), Fonts::system(12, QFont::Medium), Palette::theme(), Palette::disabledTheme(),
        [self](KitButton *) {
            if (self && self->m_model && self->m_model->block)
                self->m_model->block();
        },
        13.5, m_container);
    m_actionButton->setObjectName(QStringLiteral("introducerAction"));
    m_contentLabel = makeLabel(QString(), Fonts::system(14), Palette::text(), m_container);
    m_contentLabel->setObjectName(QStringLiteral("introducerContent"));

    AnchorLayout::make(m_container)
        .left(leftOf(this), 15)
        .right(rightOf(this), -15)
        .centerY(centerYOf(this))
        .height(60);
    AnchorLayout::make(m_actionButton).size(81, 27).right(rightOf(m_container), -15).centerY(centerYOf(m_container));
    AnchorLayout::make(m_contentLabel)
        .left(leftOf(m_container), 15)
        .right(leftOf(m_actionButton), -15)
        .centerY(centerYOf(m_container));
    // Comes last because setModel writes to the label and the button.
    setModel(IntroducerManager::shared().model());
}

void HomeIntroducerPathView::setModel(const std::optional<IntroducerModel> &model)
{
    if (!model)
        return;
    m_model = model;
    if (model->attributed) {
        AttributedString text(model->content);
        // The search for plain starts where themed starts, so plain can lie inside it: in "Get 50
        // USD" with themed "50 USD" and plain "USD", 6 characters from 4 get the theme colour,
        // then 3 from 7 the text colour. Without a themed match, plain is not looked for.
        if (const int at = int(model->content.indexOf(model->themed)); !model->themed.isEmpty() && at >= 0) {
            TextAttributes theme;
            theme.foregroundColor = Palette::theme();
            text.addAttributes(theme, at, int(model->themed.size()));
            if (const int plain = int(model->content.indexOf(model->plain, at));
                !model->plain.isEmpty() && plain >= 0) {
                TextAttributes normal;
                normal.foregroundColor = Palette::text();
                text.addAttributes(normal, plain, int(model->plain.size()));
            }
        }
        text.applyTo(m_contentLabel);
    } else {
        // Plain format keeps QLabel from reading tags in the sentence as markup, also after an
        // attributed step.
        m_contentLabel->setTextFormat(Qt::PlainText);
        m_contentLabel->setText(model->content);
    }
    m_actionButton->setTitle(model->buttonTitle);
    AnchorLayout::of(m_container)->apply();
}
