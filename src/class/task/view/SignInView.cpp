/*
 * Builds the sign-in card, with its day count, reminder switch, rule text and row of days, and the
 * page header that holds it. The day views are created once in the constructor; setInfo()
 * recomputes the day models from the stored configuration and reconfigures the existing views.
 * Each change of the count text runs layoutTitleRow() again, because the switch and the rule are
 * placed from the count label's geometry. SignInHeaderView passes new info on to its card.
 */
#include "SignInView.h"

#include "SignInDayView.h"
#include "TaskColors.h"
#include "TaskHeaderView.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/text/AttributedString.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/switch/SwitchTextView.h"
#include "base/view/switch/SwitchView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

#include <cmath>

SignInView::SignInView(const QList<SignConfigModel> &signConfig, const SignInInfo &info, QWidget *parent)
    : QWidget(parent)
    , m_signConfig(signConfig)
    , m_info(info)
{
    const double screenWidth = KitScreen::width();
    resize(int(screenWidth - 30), 155);
    m_days = SignInDayModel::makeDays(m_signConfig, info.progress, info.records);

    auto *card = new KitView(this);
    card->setBackgroundColor(Palette::background());
    card->setCornerRadius(15);
    card->setShadow(Palette::themeBackground(), 15, QPointF(0, 10.5), 1);
    card->setGeometry(rect());
    m_titleL = makeLabel(QString(), Fonts::system(14), Palette::text(), card);
    m_titleL->setObjectName(QStringLiteral("signedDays"));
    m_titleL->setWordWrap(false);
    m_titleL->move(15, 10);
    // This already calls layoutTitleRow(), before the switch and the rule exist; its null checks
    // make that harmless. The call after both are created places them.
    updateSignedDays();
    m_switchTextView = new SwitchTextView(localized(QStringLiteral("Sign_Tip")), Palette::text(), Fonts::system(14),
                                          false, false, card);
    m_switchTextView->setObjectName(QStringLiteral("reminder"));
    m_switchTextView->switchV()->setOnImage(QStringLiteral("icon_switch_on_orange"));
    m_descL = makeLabel(localized(QStringLiteral("Sign_Description")), Fonts::system(12), Palette::subText(), card);
    m_descL->setObjectName(QStringLiteral("boxRule"));
    m_descL->setWordWrap(false);
    m_descL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layoutTitleRow();
    for (int i = 0; i < m_days.size(); ++i) {
        // The card is the day's parent, so the day's word, which lies in that parent, can reach
        // past the day's sides without being cut.
        auto *day = new SignInDayView(m_days.at(i), card);
        day->moveTo(
            QPoint(int(std::lround(SignInRules::dayX(i, int(m_days.size()), screenWidth))), int(SignInRules::dayY)));
        m_dayViews.append(day);
    }
}

void SignInView::setInfo(const std::optional<SignInInfo> &info)
{
    // Empty info is stored, but the days and the count on screen stay as they were.
    m_info = info;
    if (!info)
        return;
    m_days = SignInDayModel::makeDays(m_signConfig, info->progress, info->records);
    // The loop stops at the shorter list: extra models get no view, and surplus views keep their
    // last state.
    for (int i = 0; i < m_days.size() && i < m_dayViews.size(); ++i)
        m_dayViews.at(i)->configure(m_days.at(i));
    updateSignedDays();
}

void SignInView::updateSignedDays()
{
    if (!m_info)
        return;
    const SignInRules::SignedLine line = SignInRules::signedLine(m_info->progress);
    AttributedString text(line.text, TextAttributes{Palette::text(), Fonts::system(14)});
    // A negative start means there is no figure to emphasise, and the line keeps its plain style.
    if (line.figureStart >= 0) {
        QFont figure = Fonts::din(21);
        figure.setBold(true);
        text.addAttributes(TextAttributes{TaskColors::signOrange(), figure}, line.figureStart, int(line.figure.size()));
    }
    text.applyTo(m_titleL);
    m_titleL->setWordWrap(false);
    // The label must take its new size before the row is laid out, since the layout reads its
    // right and bottom edges.
    m_titleL->adjustSize();
    layoutTitleRow();
}

void SignInView::layoutTitleRow()
{
    // The count sets the row's height: the switch sits under it and the rule stays centred beside it.
    if (m_switchTextView)
        m_switchTextView->move(m_titleL->x(), m_titleL->geometry().bottom() + 1 + 3);
    if (m_descL) {
        // A rule wider than the room beside the count wraps there rather than run over it.
        const int room = width() - 15 - (m_titleL->geometry().right() + 1 + 8);
        // An earlier pass may have left wrapping on; it is switched off first so that the size
        // hint measures the rule on one line.
        m_descL->setWordWrap(false);
        int w = m_descL->sizeHint().width();
        int h = m_descL->sizeHint().height();
        // When the count leaves no room at all, the rule stays on one line, as a zero or negative
        // width could not be used for wrapping.
        if (w > room && room > 0) {
            m_descL->setWordWrap(true);
            w = room;
            h = m_descL->heightForWidth(w);
        }
        // The right edge stays 15 from the card's edge whatever the width, and half the height is
        // taken off to centre the rule on the count.
        m_descL->setGeometry(width() - 15 - w, m_titleL->geometry().center().y() - h / 2, w, h);
    }
}

SignInHeaderView::SignInHeaderView(const QList<SignConfigModel> &signConfig, const std::optional<SignInInfo> &info,
                                   QWidget *parent)
    : QWidget(parent)
    , m_signConfig(signConfig)
    , m_info(info)
{
    resize(int(KitScreen::width()), 441);
    // Qt paints the palette's Window colour behind a plain child widget only when this is on.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Palette::lightBackground());
    setPalette(pal);
    m_header = new TaskHeaderView(this);
    m_header->setCoinImage(KitImage::named(QStringLiteral("icon_signin")));
    // The card is created only here. A header built without info shows no calendar, and a later
    // setInfo() stores the info without adding one.
    if (info) {
        m_signView = new SignInView(signConfig, *info, this);
        m_signView->move(15, m_header->geometry().bottom() + 1);
    }
}

void SignInHeaderView::setInfo(const std::optional<SignInInfo> &info)
{
    m_info = info;
    if (m_signView)
        m_signView->setInfo(info);
}
