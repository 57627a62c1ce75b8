/*
 * Builds the page once in the constructor and then only refills it. Three white cards sit in one
 * scrolled column: code entry, binding rows and coupon grid. Typing and button clicks go to the
 * controller, which holds the data; its changed signal leads back to render(), which reads that
 * data and sets visibility, texts and colours again. The widgets keep no copy of the state, apart
 * from the coupon each action button carries.
 */
#include "InviteInviterPage.h"

#include "pages/tools/PlatformChannel.h"
#include "pages/tools/StringUtils.h"
#include "pages/ui/invite/InviteInviterController.h"
#include "pages/ui/paged/RewardStyle.h"
#include "pages/widget/DragScroll.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lumen {

namespace {
// The name serves as object name and as the "#name" selector, so the two must match, and the box
// style reaches the card itself but not the labels and buttons inside it. The card has no parent
// yet; adding it to the column in the constructor gives it one.
QWidget *whiteCard(const QString &name)
{
    auto *card = new QWidget;
    card->setObjectName(name);
    card->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(name, RewardStyle::box(AppTheme::white, 12)));
    return card;
}
} // namespace

InviteInviterPage::InviteInviterPage(ModuleContext *context, QWidget *parent)
    : RewardPage(context, QStringLiteral("Invite_Friends_Cash_Invitee"), parent)
    , m_entry(whiteCard(QStringLiteral("codeEntryCard")))
    , m_binding(whiteCard(QStringLiteral("bindingCard")))
    , m_couponsCard(whiteCard(QStringLiteral("couponsCard")))
    , m_field(new QLineEdit)
    , m_submit(new QPushButton)
    , m_tips(RewardStyle::label(QStringLiteral("bindTips"), RewardStyle::grey, 12))
    , m_couponsTitle(RewardStyle::label(QStringLiteral("couponsTitle"), AppTheme::titleText, 15, true))
    , m_grid(new QGridLayout)
{
    setObjectName(QStringLiteral("lumenInviteInviterPage"));
    // The factory has to be registered before anything calls controller(), which looks the object
    // up here; the connect and the first render() at the end of the constructor depend on it. Both
    // callbacks capture this page, so they are usable only while it lives.
    controllers().lazyPut<InviteInviterController>([context, this] {
        return std::make_unique<InviteInviterController>(
            context, [this](const QString &t) { toast(t); }, [this](const QString &url) { channel()->openPage(url); });
    });
    replaceTitleBar(AppTheme::white, AppTheme::titleText);

    auto *scroll = new QScrollArea;

    DragScroll::install(scroll);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(15, 15, 15, 20);
    column->setSpacing(14);

    auto *entry = new QVBoxLayout(m_entry);
    entry->setContentsMargins(16, 20, 16, 16);
    entry->setSpacing(14);
    m_field->setObjectName(QStringLiteral("inviteCodeField"));
    // QLineEdit cuts typed or pasted text at 12 characters, so the controller gets no longer code
    // from this field.
    m_field->setMaxLength(12);
    m_field->setAlignment(Qt::AlignCenter);
    m_field->setFixedHeight(44);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { font-size: 18px; font-weight: 700; border: 1px solid %1;"
                                          " border-radius: 6px; color: %2; }")
                               .arg(AppTheme::css(RewardStyle::paleGrey), AppTheme::css(AppTheme::titleText)));
    entry->addWidget(m_field);
    m_submit->setObjectName(QStringLiteral("bindSubmit"));
    m_submit->setFixedHeight(40);
    entry->addWidget(m_submit);
    m_tips->setWordWrap(true);
    // setStyleSheet replaces the whole sheet, so the label's present style is put in front to keep
    // it.
    m_tips->setStyleSheet(m_tips->styleSheet() + RewardStyle::box(RewardStyle::lightBox, 6) +
                          QStringLiteral(" padding: 10px;"));
    entry->addWidget(m_tips);
    column->addWidget(m_entry);
    // textChanged also fires when code sets the text, not just on typing, so a setText() on this
    // field reaches the controller too.
    connect(m_field, &QLineEdit::textChanged, this,
            [this](const QString &text) { controller()->onInviteCodeChange(text); });
    connect(m_submit, &QPushButton::clicked, this, [this] { controller()->bind(); });

    auto *binding = new QHBoxLayout(m_binding);
    binding->setContentsMargins(16, 16, 16, 16);
    binding->addWidget(image(QString(), 42, 42, true), 0, Qt::AlignTop);
    auto *rowsBox = new QWidget;
    rowsBox->setObjectName(QStringLiteral("bindRows"));
    rowsBox->setStyleSheet(QStringLiteral("#bindRows { %1 }").arg(RewardStyle::box(RewardStyle::lightBox, 6)));
    auto *rows = new QVBoxLayout(rowsBox);
    // The four rows are made once, in the order of the captions and values lists in render(),
    // which addresses them by index 0 to 3. A row added here needs an entry in both lists and a
    // new loop bound there. Row 0, the nickname, is the one that doesn't wrap.
    for (int i = 0; i < 4; ++i) {
        auto *line = new QHBoxLayout;
        QLabel *caption = RewardStyle::label(QStringLiteral("bindCaption"), RewardStyle::grey, 12);
        QLabel *value = RewardStyle::label(QStringLiteral("bindValue%1").arg(i), AppTheme::titleText, 13, true);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setWordWrap(i > 0);
        line->addWidget(caption);
        line->addWidget(value, 1);
        rows->addLayout(line);
        m_bindRows.append(std::pair(caption, value));
    }
    binding->addWidget(rowsBox, 1);
    column->addWidget(m_binding);

    auto *coupons = new QVBoxLayout(m_couponsCard);
    coupons->setContentsMargins(12, 14, 12, 14);
    coupons->addWidget(m_couponsTitle);
    m_grid->setSpacing(12);
    coupons->addLayout(m_grid);
    column->addWidget(m_couponsCard);
    column->addStretch(1);
    scroll->setWidget(body);
    content()->addWidget(scroll, 1);
    // Connected after all widgets and bind rows exist, because render() touches every one of them.
    // The direct call below then paints the state the controller has now, without waiting for a
    // first change.
    connect(controller(), &BaseGetController::changed, this, &InviteInviterPage::render);
    render();
}

// The cast lets a const accessor use the page's controller registry, which is reached here through
// a non-const page.
InviteInviterController *InviteInviterPage::controller() const
{
    return const_cast<InviteInviterPage *>(this)->controllers().find<InviteInviterController>();
}

// Safe to repeat: fixed widgets are overwritten and the coupon cards are thrown away and built
// anew, so nothing from an earlier state remains in the layout.
void InviteInviterPage::render()
{
    InviteInviterController *c = controller();
    const auto &bind = c->bindInfo();
    // Exactly one of the two cards shows: entry without a binding, rows with one.
    m_entry->setVisible(!bind);
    m_binding->setVisible(bind.has_value());
    m_field->setPlaceholderText(text(QStringLiteral("Invite_Friends_Cash_Bind_Fill_Code")));
    m_submit->setText(text(QStringLiteral("Invite_Friends_Cash_Submit")));
    // The flag changes colours only. The button isn't disabled here, so a click calls bind() in
    // either state and the controller has to decide what to do with it.
    RewardStyle::paintButton(m_submit, c->codeFlag() ? AppTheme::primary : RewardStyle::lightBox,
                             c->codeFlag() ? AppTheme::white : RewardStyle::grey, 4, 15);
    m_tips->setText(u'*' + text(QStringLiteral("Invite_Friends_Cash_Fill_Tip")) + QStringLiteral("\n*") +
                    text(QStringLiteral("Invite_Friends_Cash_Bind_Tip")));
    const QStringList captions{
        QStringLiteral("Invite_Friends_Cash_Firends"), QStringLiteral("Invite_Friends_Cash_Binded_Friends"),
        QStringLiteral("Invite_Friends_Cash_Month_Trade"), QStringLiteral("Invite_Friends_Cash_For")};
    // Each value falls back to an empty string when the binding or its field is missing. Without a
    // binding the rows are still filled, but their card is hidden. Units are appended directly:
    // bindDays "12" gives "12" followed by the translated Days text.
    const QStringList values{
        bind ? bind->nickname.value_or(QString()) : QString(),
        (bind ? bind->bindDays.value_or(QString()) : QString()) + text(QStringLiteral("Days")),
        (bind ? bind->monthVolume.value_or(QString()) : QString()) + text(QStringLiteral("Transcation_Message_Lots")),
        StringUtils::amountHandle(bind ? bind->cash : std::nullopt, true) + QStringLiteral("Cash")};
    for (int i = 0; i < 4; ++i) {
        m_bindRows[i].first->setText(text(captions[i]));
        m_bindRows[i].second->setText(values[i]);
    }

    m_couponsCard->setVisible(!c->coupons().isEmpty());
    m_couponsTitle->setText(QStringLiteral("✦ ") + text(QStringLiteral("Invite_Friends_Cash_Avaliable_Coupons")));
    // takeAt(0) hands over the layout item and shifts the rest down, so the loop ends at null when
    // the grid is empty. The item is ours to delete, but it doesn't own its widget. The card goes
    // through deleteLater because render() may run inside the click of a button on that very card,
    // when onCouponAction leads to a change.
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
    for (int i = 0; i < c->coupons().size(); ++i) {
        // A copy, not a reference: the click handler below captures it and may run after the
        // controller has replaced its list.
        const CouponModel coupon = c->coupons()[i];
        auto *card = new QWidget;
        card->setObjectName(QStringLiteral("inviteCouponItem"));
        card->setStyleSheet(
            QStringLiteral("#inviteCouponItem { %1 }").arg(RewardStyle::box(RewardStyle::lightBlue, 8)));
        auto *cardColumn = new QVBoxLayout(card);
        QLabel *money = RewardStyle::label(QStringLiteral("couponMoney"), AppTheme::primary, 17, true);
        money->setText(StringUtils::amountHandle(coupon.rewardMoney));
        money->setAlignment(Qt::AlignCenter);
        cardColumn->addWidget(money);
        QLabel *kind = RewardStyle::label(QStringLiteral("couponKind"), AppTheme::primary, 17, true);
        // receiveType is optional and must be tested before it is dereferenced; without it the
        // line stays empty.
        kind->setText(coupon.receiveType ? text(CashBonusTypeName::textKey(*coupon.receiveType)) : QString());
        kind->setAlignment(Qt::AlignCenter);
        cardColumn->addWidget(kind);
        QLabel *condition = RewardStyle::label(QStringLiteral("couponCondition"), RewardStyle::grey, 12);
        condition->setText(coupon.conditionDescribe.value_or(QString()));
        condition->setWordWrap(true);
        condition->setAlignment(Qt::AlignCenter);
        // A short or empty condition takes the same room as one of a few lines, which helps the
        // action buttons of neighbouring cards line up.
        condition->setMinimumHeight(58);
        cardColumn->addWidget(condition);
        auto *action = new QPushButton(text(coupon.getActionStr()));
        action->setObjectName(QStringLiteral("couponAction"));
        action->setFixedSize(80, 28);
        RewardStyle::paintButton(action, AppTheme::primary, AppTheme::white, 4, 12);
        connect(action, &QPushButton::clicked, this, [this, coupon] { controller()->onCouponAction(coupon); });
        cardColumn->addWidget(action, 0, Qt::AlignHCenter);
        // Fills two columns row by row: index 3 goes to row 1, column 1, and index 4 to row 2,
        // column 0.
        m_grid->addWidget(card, i / 2, i % 2);
    }
    // Equal stretch keeps both columns the same share of the width, also when a single coupon
    // leaves the right one empty.
    m_grid->setColumnStretch(0, 1);
    m_grid->setColumnStretch(1, 1);
}

} // namespace lumen
