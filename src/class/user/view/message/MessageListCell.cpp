#include "MessageListCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "class/user/manager/MessageManager.h"
#include "extension/DateFormatter.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QTimeZone>

MessageListCell::MessageListCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseShadowTableViewCell(reuseIdentifier, parent)
{}

QString MessageListCell::timeText(double milliseconds)
{
    static const DateFormatter formatter = DateFormatter::withPattern(
        QStringLiteral("yyyy-MM-dd HH:mm:ss"), QTimeZone::systemTimeZone(), QLocale(QStringLiteral("en_US")), false);
    return formatter.string(QDateTime::fromMSecsSinceEpoch(qint64(milliseconds)));
}

void MessageListCell::setupUI()
{
    BaseShadowTableViewCell::setupUI();
    KitView *card = shadowContent();
    m_titleL = makeLabel(QString(), Fonts::system(15, QFont::DemiBold), Palette::text(), card);
    m_titleL->setObjectName(QStringLiteral("messageTitle"));
    m_titleL->setWordWrap(false);
    auto *dot = new KitView(card);
    dot->setBackgroundColor(Palette::red());
    dot->setCornerRadius(3);
    m_redDotV = dot;
    m_descL = makeLabel(QString(), Fonts::system(13), Palette::subText(), card);
    m_descL->setWordWrap(true);
    auto *line = new KitView(card);
    line->setBackgroundColor(Palette::line());
    m_line = line;
    m_timeL = makeLabel(QString(), Fonts::system(12), Palette::subText(), card);
    m_detailB = new KitButton(card);
    m_detailB->setObjectName(QStringLiteral("detailButton"));
    m_detailB->setTitle(localized(QStringLiteral("Message_SeaDetail")));
    m_detailB->setTitleFont(Fonts::system(12));
    m_detailB->setTitleColor(Palette::text());
    m_detailB->setImage(KitImage::named(QStringLiteral("icon_arrow_light")));
    m_detailB->setTitleBeforeImage(true, 4);
    connect(m_detailB, &KitButton::clicked, this, [this] {
        if (m_model && detailAction)
            detailAction(*m_model);
    });
    AnchorLayout::make(m_titleL).left(leftOf(card), 15).top(topOf(card), 15).rightAtMost(rightOf(card), -30);
    AnchorLayout::make(m_redDotV).right(rightOf(card), -15).centerY(centerYOf(m_titleL)).size(6, 6);
    AnchorLayout::make(m_descL).left(leftOf(card), 15).right(rightOf(card), -15).top(bottomOf(m_titleL), 8).height(36);
    AnchorLayout::make(m_line).left(leftOf(card), 15).right(rightOf(card), -15).top(bottomOf(m_descL), 10).height(1);
    AnchorLayout::make(m_timeL).left(leftOf(card), 15).top(bottomOf(m_line), 12);
    AnchorLayout::make(m_detailB).right(rightOf(card), -15).centerY(centerYOf(m_timeL)).size(100, 24);
}

void MessageListCell::setModel(const std::optional<MessageListModel> &model)
{
    m_model = model;
    if (!model)
        return;
    m_titleL->setText(model->title);
    m_titleL->adjustSize();
    m_descL->setText(model->content);
    m_timeL->setText(timeText(model->time));
    m_timeL->adjustSize();
    m_redDotV->setVisible(!MessageManager::shared().isRead(model->id, model->u_isAnnouncement));
}
