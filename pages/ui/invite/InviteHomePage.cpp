/*
 * Builds the invite home page: a scrolling body of header, steps and panel, with a share button
 * floating over it. The constructor creates the widgets and connects the controller; render() then
 * writes texts and visibility from the controller's state. Widgets outside a layout (the share
 * button, the gift, the strip and the two side tabs) get their places from resizeEvent() and
 * render(), in design points turned into pixels by scaled(). Captions are kept as label and key
 * pairs in m_texts, so one loop can translate them. Broadcasts bypass render() and go straight to
 * the strip.
 */
#include "InviteHomePage.h"

#include "pages/config/WebConfig.h"
#include "pages/tools/PlatformChannel.h"
#include "pages/tools/StringUtils.h"
#include "pages/ui/invite/BroadcastScrollWidget.h"
#include "pages/ui/invite/InviteHomeController.h"
#include "pages/ui/invite/InviteQrDialog.h"
#include "pages/ui/paged/RewardStyle.h"
#include "pages/widget/DesignScale.h"
#include "pages/widget/DragScroll.h"
#include "pages/widget/ElidedLabel.h"
#include "pages/widget/TitleBar.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace lumen {

namespace {
// The poster's gift box, drawn: the module ships no pictures and no emoji font can be counted on.
QPixmap giftPicture(int size, qreal dpr)
{
    // The pixmap holds size times dpr real pixels, and its ratio lets the painter keep working in
    // logical units. With size 72 and dpr 2 it is 144 pixels wide, while the drawing below still
    // spans 72.
    QPixmap picture(QSize(size, size) * dpr);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor white(AppTheme::color(AppTheme::white));
    const QColor ribbon(AppTheme::color(RewardStyle::yellow));
    // The drawing sits on a grid of 12 units. For size 72 a unit is 6, so the lid runs from x 6 to
    // 66 and the ribbon from 31.8 to 40.2, centred on 36.
    const qreal u = size / 12.0;
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawRoundedRect(QRectF(u, 4 * u, 10 * u, 2.5 * u), u / 2, u / 2);        // lid
    p.drawRoundedRect(QRectF(1.6 * u, 6.5 * u, 8.8 * u, 5 * u), u / 2, u / 2); // box
    p.setBrush(ribbon);
    p.drawRect(QRectF(5.3 * u, 4 * u, 1.4 * u, 7.5 * u));
    p.setPen(QPen(ribbon, 0.9 * u));
    p.setBrush(Qt::NoBrush);
    // The two loops of the bow meet at 6 units, the middle of the box.
    p.drawEllipse(QRectF(3 * u, 1.6 * u, 3 * u, 2.4 * u));
    p.drawEllipse(QRectF(6 * u, 1.6 * u, 3 * u, 2.4 * u));
    return picture;
}
} // namespace

namespace {
// A widget that reports taps.
class Tappable : public QWidget
{
public:
    // The callback must not be empty, as it is called without a check.
    explicit Tappable(std::function<void()> onTap)
        : m_onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_StyledBackground);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A widget also gets the release of a press that began on it when the pointer has since
        // left. Testing the position lets the user cancel a tap by sliding off.
        if (rect().contains(event->position().toPoint()))
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

} // namespace

InviteHomePage::InviteHomePage(ModuleContext *context, QWidget *parent)
    : RewardPage(context, QStringLiteral("Invite_Friends_Cash_Title"), parent)
    , m_strip(new BroadcastScrollWidget(this))
    , m_shareIcon(RewardStyle::label(QStringLiteral("shareIcon"), AppTheme::titleText, 18))
    , m_shareButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("lumenInviteHomePage"));
    // Registered ahead of the connections and the render() below, which all look the controller
    // up.
    controllers().lazyPut<InviteHomeController>([context] { return std::make_unique<InviteHomeController>(context); });
    m_shareIcon->setText(QStringLiteral("⇪"));
    TitleBar *bar = replaceTitleBar(AppTheme::white, AppTheme::titleText, m_shareIcon);
    // The tap comes from the bar rather than from the icon, so it tests the same flag that
    // render() uses to hide the icon.
    connect(bar, &TitleBar::rightTapped, this, [this] {
        if (controller()->welcome())
            showQr();
    });

    auto *scroll = new QScrollArea;

    DragScroll::install(scroll);
    scroll->setObjectName(QStringLiteral("inviteHomeScroll"));
    // The body takes the viewport's width, so its content wraps or shrinks to fit and no
    // horizontal scroll bar is needed.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(buildHeader());
    column->addWidget(buildSteps());
    column->addWidget(buildPanel());
    scroll->setWidget(body);
    content()->addWidget(scroll, 1);

    // This button is a child of the page and in no layout, so it stays put while the body scrolls.
    // resizeEvent() gives it its place.
    m_shareButton->setObjectName(QStringLiteral("shareEarnButton"));
    m_shareButton->setFixedHeight(44);
    RewardStyle::paintButton(m_shareButton, AppTheme::primary, AppTheme::white, 22, 15);
    connect(m_shareButton, &QPushButton::clicked, this, &InviteHomePage::showQr);

    connect(controller(), &BaseGetController::changed, this, &InviteHomePage::render);
    connect(controller(), &InviteHomeController::broadcastsChanged, this,
            [this] { m_strip->setBroadcasts(controller()->broadcasts()); });
    // Needs the widgets made by all three builders, so it comes last. Called from a constructor,
    // it runs this class's own render().
    render();
}

// The const_cast is there because controllers() is not const, while this getter is.
InviteHomeController *InviteHomePage::controller() const
{
    return const_cast<InviteHomePage *>(this)->controllers().find<InviteHomeController>();
}

// Stacks the two titles and the poster in a column, and hangs the two side tabs on the header
// outside that column.
QWidget *InviteHomePage::buildHeader()
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("inviteHeader"));
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(15, 16, 0, 0);
    column->setSpacing(8);
    m_mainTitle = new QLabel;
    m_mainTitle->setObjectName(QStringLiteral("inviteMainTitle"));
    m_mainTitle->setTextFormat(Qt::RichText);
    m_mainTitle->setWordWrap(true);
    m_mainTitle->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: 700;"));
    // Keeps the wrapped title 90 pixels clear of the right edge, where the tabs sit.
    m_mainTitle->setContentsMargins(0, 0, 90, 0);
    column->addWidget(m_mainTitle);
    m_subTitle = new QLabel;
    m_subTitle->setObjectName(QStringLiteral("inviteSubTitle"));
    m_subTitle->setTextFormat(Qt::RichText);
    m_subTitle->setAlignment(Qt::AlignCenter);
    m_subTitle->setStyleSheet(QStringLiteral("font-size: 13px;"));
    column->addWidget(m_subTitle);

    // The poster with the strip 188 below its top edge.
    auto *poster = new QWidget;
    poster->setObjectName(QStringLiteral("invitePoster"));
    poster->setFixedSize(309, 230);
    poster->setAttribute(Qt::WA_StyledBackground);
    poster->setStyleSheet(QStringLiteral("#invitePoster { background: qlineargradient(x1:0, y1:0, x2:1, y2:1,"
                                         " stop:0 %1, stop:1 %2); border-radius: 16px; }")
                              .arg(AppTheme::css(RewardStyle::band), AppTheme::css(RewardStyle::banner)));
    QLabel *gift = RewardStyle::label(QStringLiteral("posterGift"), AppTheme::white, 64);
    // The gift is a direct child of the poster without a layout; its place and its picture come
    // from resizeEvent().
    gift->setParent(poster);
    gift->setAlignment(Qt::AlignCenter);
    m_gift = gift;
    // The strip was created with the page as its parent and moves here, so its coordinates now
    // count from the poster's corner.
    m_strip->setParent(poster);
    column->addWidget(poster, 0, Qt::AlignHCenter);

    // Two stacked tabs at the top right, 72 below the header's top.
    const auto tab = [&](const QString &name, const QString &key, int top, std::function<QString()> url) {
        auto *button = new QPushButton(header);
        button->setObjectName(name);
        button->setStyleSheet(QStringLiteral("QPushButton { background: white; color: %1; border: 1px solid %2;"
                                             " border-top-left-radius: 11px; border-bottom-left-radius: 11px;"
                                             " border-right: none; font-size: 11px; padding: 3px 8px; }")
                                  .arg(AppTheme::css(AppTheme::titleText), AppTheme::css(RewardStyle::paleGrey)));
        // Kept in design points, because the scale can change later. render() reads it back on
        // each run and turns it into pixels.
        button->setProperty("top", top);
        // The null label marks a text that the caption loop must skip. The button gets its text
        // through its "key" property instead, since m_texts holds labels only.
        m_texts.append({nullptr, key});
        button->setProperty("key", key);
        // The address is passed as a function and asked for at the tap, not when the page is
        // built.
        connect(button, &QPushButton::clicked, this, [this, url] { channel()->openPage(url()); });
        return button;
    };
    // The terms tab opens the rules, the guide tab the guide.
    tab(QStringLiteral("rulesTab"), QStringLiteral("Genius_Rules"), 72, &WebConfig::inviteRuleUrl);
    // The sum is 112, so the second tab starts 40 design points below the first.
    tab(QStringLiteral("guideTab"), QStringLiteral("Invite_Friends_Cash_Main_Guideline"), 72 + 22 + 18,
        &WebConfig::inviteGuideUrl);
    return header;
}

// Makes one row per entry of the list, numbered by position. The subtitles of the second and third
// steps contain a reward, so they are kept as members for render() to fill; the others are plain
// captions in m_texts.
QWidget *InviteHomePage::buildSteps()
{
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("stepsCard"));
    card->setStyleSheet(QStringLiteral("#stepsCard { %1 }").arg(RewardStyle::box(AppTheme::white, 12)));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(10);
    QLabel *title = RewardStyle::label(QStringLiteral("stepsTitle"), AppTheme::titleText, 16, true);
    m_texts.append({title, QStringLiteral("Invite_Friends_Cash_Flow")});
    column->addWidget(title);
    const QList<std::pair<QString, QString>> steps{
        {QStringLiteral("Me_Invite_Friends"), QStringLiteral("Invite_Friends_Cash_Flow_Bind_SubTitle")},
        {QStringLiteral("Invite_Friends_Cash_Flow_KYC"), QString()},
        {QStringLiteral("Invite_Friends_Cash_Flow_Deposit"), QString()},
        {QStringLiteral("Invite_Friends_Cash_Flow_Trade"), QStringLiteral("Invite_Friends_Cash_Flow_Trade_SubTitle")},
    };
    for (int i = 0; i < steps.size(); ++i) {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        QLabel *number = RewardStyle::label(QStringLiteral("stepNumber"), AppTheme::white, 11, true);
        number->setText(QString::number(i + 1));
        number->setFixedSize(18, 18);
        number->setAlignment(Qt::AlignCenter);
        // setStyleSheet() replaces the whole sheet, so the label's present style is put in front
        // of the added box.
        number->setStyleSheet(number->styleSheet() + RewardStyle::box(AppTheme::primary, 9));
        row->addWidget(number, 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        QLabel *stepTitle = RewardStyle::label(QStringLiteral("stepTitle"), AppTheme::titleText, 14, true);
        m_texts.append({stepTitle, steps[i].first});
        texts->addWidget(stepTitle);
        QLabel *subtitle = RewardStyle::label(QStringLiteral("stepSubtitle"), RewardStyle::grey, 12);
        subtitle->setWordWrap(true);
        // These indexes count from 0 and belong to the KYC and deposit entries above, whose
        // subtitle keys are empty. Reordering the list means changing them too, or a reward text
        // lands in the wrong step.
        if (i == 1)
            m_kycStep = subtitle;
        else if (i == 2)
            m_depositStep = subtitle;
        else
            m_texts.append({subtitle, steps[i].second});
        texts->addWidget(subtitle);
        row->addLayout(texts, 1);
        column->addLayout(row);
    }
    // The body's column has no side margins, so this wrapper insets the card by 15 on both sides.
    auto *wrap = new QWidget;
    auto *wrapLayout = new QVBoxLayout(wrap);
    wrapLayout->setContentsMargins(15, 0, 15, 0);
    wrapLayout->addWidget(card);
    return wrap;
}

// Builds a tappable row and hands its two text labels back through the pointers, both of which are
// written without a check and so must not be null. The labels belong to the row; the caller only
// fills or restyles them.
QWidget *InviteHomePage::entryRow(const QString &name, const QString &icon, QLabel **label, QLabel **value,
                                  const QString &route)
{
    // The parameter hides the method of the same name, hence this->route. The lambda keeps its own
    // copy of the path for later taps.
    auto *row = new Tappable([this, route] { this->route(route); });
    row->setObjectName(name);
    row->setFixedHeight(52);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(4, 0, 4, 0);
    line->setSpacing(8);
    QLabel *iconLabel = RewardStyle::label(QStringLiteral("entryIcon"), AppTheme::primary, 16);
    iconLabel->setText(icon);
    line->addWidget(iconLabel);
    *label = RewardStyle::label(QStringLiteral("entryLabel"), AppTheme::titleText, 14, true);
    line->addWidget(*label);
    line->addStretch(1);
    *value = RewardStyle::label(QStringLiteral("entryValue"), RewardStyle::grey, 13);
    line->addWidget(*value);
    QLabel *arrow = RewardStyle::label(QStringLiteral("entryArrow"), RewardStyle::grey, 14);
    arrow->setText(QStringLiteral("›"));
    line->addWidget(arrow);
    return row;
}

// Lays out the share box, the total and three entry rows, and stores the labels that render()
// fills from the inviter data.
QWidget *InviteHomePage::buildPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("invitePanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#invitePanel { background: white; border-top-left-radius: 16px;"
                                        " border-top-right-radius: 16px; }"));
    auto *column = new QVBoxLayout(panel);
    // The share button never covers the last row.
    column->setContentsMargins(16, 16, 16, 72);
    column->setSpacing(10);
    QLabel *share = RewardStyle::label(QStringLiteral("shareHeading"), AppTheme::titleText, 16, true);
    m_texts.append({share, QStringLiteral("Invite_Friends_Cash_Share")});
    column->addWidget(share);

    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("shareBox"));
    box->setStyleSheet(QStringLiteral("#shareBox { border: 1px solid %1; border-radius: 8px; }")
                           .arg(AppTheme::css(RewardStyle::paleGrey)));
    auto *boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(12, 4, 12, 4);
    // Adds one line to the share box: caption, value and copy button. The link flag says which
    // inviter field the button copies.
    const auto copyRow = [&](const QString &key, QLabel *value, bool link) {
        auto *row = new QHBoxLayout;
        QLabel *caption = RewardStyle::label(QStringLiteral("shareCaption"), RewardStyle::grey, 13);
        m_texts.append({caption, key});
        row->addWidget(caption);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The value takes the width that is left instead of asking for its own, so a long link
        // cannot widen the panel.
        value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(value, 1);
        auto *copy = new QPushButton(QStringLiteral("⧉"));
        // Built from the value's name, so the caller has to name the label first: "inviteLink"
        // gives "inviteLinkCopy".
        copy->setObjectName(value->objectName() + QStringLiteral("Copy"));
        RewardStyle::paintButton(copy, AppTheme::white, AppTheme::primary, 0, 16);
        // Copies from the controller's present data, not from the label, whose link may be cut on
        // screen. Before the inviter data arrives a click does nothing.
        connect(copy, &QPushButton::clicked, this, [this, link] {
            if (const auto &inviter = controller()->inviter())
                copyText(link ? inviter->inviteAddress : inviter->inviteCode);
        });
        row->addWidget(copy);
        boxColumn->addLayout(row);
    };
    // The link is one line, cut at its end.
    m_link = new ElidedLabel;
    m_link->setObjectName(QStringLiteral("inviteLink"));
    m_link->setStyleSheet(RewardStyle::text(AppTheme::titleText, 13, true));
    copyRow(QStringLiteral("Invite_Friends_Cash_Share_Link"), m_link, true);
    boxColumn->addWidget(RewardStyle::divider());
    m_code = RewardStyle::label(QStringLiteral("inviteCode"), AppTheme::titleText, 13, true);
    copyRow(QStringLiteral("Invite_Friends_Cash_Share_Code"), m_code, false);
    column->addWidget(box);

    QLabel *progress = RewardStyle::label(QStringLiteral("progressHeading"), AppTheme::titleText, 16, true);
    m_texts.append({progress, QStringLiteral("Invite_Friends_Cash_Progress")});
    column->addWidget(progress);
    auto *totalRow = new QWidget;
    totalRow->setObjectName(QStringLiteral("totalRow"));
    totalRow->setStyleSheet(QStringLiteral("#totalRow { %1 }").arg(RewardStyle::box(RewardStyle::lightBlue, 8)));
    auto *totalLine = new QHBoxLayout(totalRow);
    QLabel *totalCaption = RewardStyle::label(QStringLiteral("totalCaption"), AppTheme::titleText, 13);
    m_texts.append({totalCaption, QStringLiteral("Invite_Friends_Cash_Total")});
    totalLine->addWidget(totalCaption);
    totalLine->addStretch(1);
    m_total = RewardStyle::label(QStringLiteral("totalCash"), AppTheme::primary, 15, true);
    totalLine->addWidget(m_total);
    column->addWidget(totalRow);

    // Each entryRow() call below overwrites this pointer, so the label has to be added to m_texts
    // before the next call.
    QLabel *label = nullptr;
    QWidget *cashRow = entryRow(QStringLiteral("cashRow"), QStringLiteral("$"), &label, &m_cash,
                                QStringLiteral("/invite/friends/cash"));
    m_texts.append({label, QStringLiteral("Invite_Friends_Cash_Friends_Cash")});
    m_cash->setStyleSheet(RewardStyle::text(RewardStyle::yellow, 13, true));
    column->addWidget(cashRow);
    column->addWidget(RewardStyle::divider());
    QLabel *unused = nullptr;
    QWidget *progressRow = entryRow(QStringLiteral("progressRow"), QStringLiteral("⚑"), &label, &unused,
                                    QStringLiteral("/app/invite/progress"));
    m_texts.append({label, QStringLiteral("Invite_Friends_Cash_Progress")});
    // This row has no value text, so its value label serves as the badge. render() changes only
    // its visibility, so the text and style set here stay.
    m_newBadge = unused;
    m_newBadge->setText(QStringLiteral("New"));
    m_newBadge->setStyleSheet(RewardStyle::text(AppTheme::white, 10, true) + RewardStyle::box(RewardStyle::yellow, 7) +
                              QStringLiteral(" padding: 0px 6px;"));
    // A pill, not the row's full height.
    m_newBadge->setFixedHeight(16);
    column->addWidget(progressRow);
    column->addWidget(RewardStyle::divider());
    m_inviteeRow = entryRow(QStringLiteral("inviteeRow"), QStringLiteral("☺"), &label, &m_bindState,
                            QStringLiteral("/app/invite/inviter/bind"));
    m_texts.append({label, QStringLiteral("Invite_Friends_Cash_Invitee")});
    column->addWidget(m_inviteeRow);
    // Kept apart from the row, because the controller has a separate test for showing it.
    m_inviteeDivider = RewardStyle::divider();
    column->addWidget(m_inviteeDivider);
    column->addStretch(1);
    return panel;
}

// Reached from both the share button and the title bar. Without inviter data it does nothing; with
// data but no address, the dialog gets an empty text.
void InviteHomePage::showQr()
{
    const auto &inviter = controller()->inviter();
    if (!inviter)
        return;
    InviteQrDialog::open(this, inviter->inviteAddress.value_or(QString()));
}

// The success toast appears only after something was put on the clipboard; a missing or empty
// value leaves the clipboard as it was.
void InviteHomePage::copyText(const std::optional<QString> &value)
{
    if (!value || value->isEmpty())
        return;
    QGuiApplication::clipboard()->setText(*value);
    toast(text(QStringLiteral("Msg_CopySuccess")));
}

// Runs from the constructor, on each controller change and on each resize, so it only overwrites
// state and creates no widgets.
void InviteHomePage::render()
{
    InviteHomeController *c = controller();
    // Entries with a null label belong to the side tabs, which the next loop handles.
    for (const auto &[label, key] : m_texts) {
        if (label)
            label->setText(text(key));
    }
    // The search covers all push buttons below the page, and only the side tabs carry a "key"
    // property, so the share and copy buttons are passed over.
    for (QPushButton *tab : findChildren<QPushButton *>()) {
        if (tab->property("key").isValid()) {
            // "T&C": a button reads "&" as a shortcut mark.
            tab->setText(text(tab->property("key").toString()).replace(u'&', QStringLiteral("&&")));
            // The width must follow the new text before the move, which aligns the tab to the
            // right edge: in a header 360 wide, a tab 80 wide goes to x 280.
            tab->adjustSize();
            tab->move(tab->parentWidget()->width() - tab->width(), scaled(tab->property("top").toInt()));
            // The tabs may overlap the titles and the poster, so they are lifted above their
            // siblings.
            tab->raise();
        }
    }
    m_mainTitle->setText(RewardStyle::spanHtml(text(QStringLiteral("Invite_Friends_Cash_Main_Title")),
                                               AppTheme::titleText, AppTheme::primary));
    // The label shows rich text, so the translations are escaped, or a "<" in them would be read
    // as markup. Passing all four values in one arg() call replaces the markers in one pass, so a
    // "%1" inside a translation stays as it is.
    m_subTitle->setText(QStringLiteral("<span style=\"color:%1\">%2</span><span style=\"color:%3\">,%4</span>")
                            .arg(AppTheme::css(RewardStyle::orange),
                                 text(QStringLiteral("Invite_Friends_Cash_Main_SubTitle1")).toHtmlEscaped(),
                                 AppTheme::css(AppTheme::titleText),
                                 text(QStringLiteral("Invite_Friends_Cash_Main_SubTitle2")).toHtmlEscaped()));
    // The reward is an argument of the translated sentence, and it is empty until the
    // configuration answer arrives.
    m_kycStep->setText(text(QStringLiteral("Invite_Friends_Cash_Flow_KYC_SubTitle"), {c->kycReward()}));
    m_depositStep->setText(
        text(QStringLiteral("Invite_Friends_Cash_Flow_Deposit_SubTitle"), {c->firstDepositReward()}));
    const std::optional<InviterModel> &inviter = c->inviter();
    // Without inviter data the link, code and both amounts are blank, which keeps them apart from
    // a real zero.
    m_link->setFullText(inviter ? inviter->inviteAddress.value_or(QString()) : QString());
    m_code->setText(inviter ? inviter->inviteCode.value_or(QString()) : QString());
    m_total->setText(inviter ? inviter->getTotalCash() : QString());
    m_cash->setText(inviter ? inviter->getCash() : QString());
    m_newBadge->setVisible(inviter && inviter->unReceive.value_or(false));
    // A missing inviter or a missing flag counts as not bound, so the row first offers the bind
    // text.
    const bool bound = inviter && inviter->bind.value_or(false);
    m_bindState->setText(
        text(bound ? QStringLiteral("Invite_Friends_Cash_Binded") : QStringLiteral("Invite_Friends_Cash_Bind")));
    m_inviteeRow->setVisible(c->showsInviteeRow());
    m_inviteeDivider->setVisible(c->showsInviteeDivider());
    // The icon and the button share the welcome flag, so neither is offered before the bonus
    // answer arrives.
    m_shareIcon->setVisible(c->welcome());
    m_shareButton->setText(text(QStringLiteral("Invite_Friends_Cash_Share_Earn")));
    m_shareButton->setVisible(c->welcome());
    // The button overlaps the scroll area, so it is lifted above it.
    m_shareButton->raise();
}

// Places whatever no layout manages, in pixels worked out again from the design points at the
// current scale.
void InviteHomePage::resizeEvent(QResizeEvent *event)
{
    RewardPage::resizeEvent(event);
    // At a factor of 1 a page of 375 by 667 puts the button at x 16 and y 607 with a width of 343:
    // 16 stay free on both sides and below its 44.
    m_shareButton->setGeometry(scaled(16), height() - scaled(44 + 16), width() - scaled(32), scaled(44));
    // The poster's parts are placed on it in design points, so they follow its scale.
    m_gift->setGeometry(scaled(QRect(0, 40, 309, 110)));
    const int giftSize = scaled(72);
    // Redraws the gift only when its logical size changes. The first time the label has no pixmap,
    // so the sizes differ and it is drawn.
    if (m_gift->pixmap().deviceIndependentSize().toSize() != QSize(giftSize, giftSize))
        m_gift->setPixmap(giftPicture(giftSize, m_gift->devicePixelRatioF()));
    // At a factor of 1 the strip covers y 188 to 212, inside the poster's height of 230.
    m_strip->setGeometry(scaled(QRect(12, 188, 285, 24)));
    // render() is what moves the side tabs, and their place depends on the width and the scale.
    render();
}

// Rounds to the nearest pixel, with halves going away from zero: at a factor of 1.25, 16 gives 20
// and 22 gives 28 from 27.5.
int InviteHomePage::scaled(int design) const
{
    return int(std::lround(design * DesignScale::factorOf(this)));
}

// Position and size are rounded one by one. At a factor of 1.25 the strip's 12, 188, 285, 24
// becomes 15, 235, 356, 30.
QRect InviteHomePage::scaled(const QRect &design) const
{
    return {scaled(design.x()), scaled(design.y()), scaled(design.width()), scaled(design.height())};
}

} // namespace lumen
