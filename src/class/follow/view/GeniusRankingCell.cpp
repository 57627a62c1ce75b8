/*
 * Shows one ranking entry as a row. setupUI creates the empty widgets and their anchors once;
 * setModel then overwrites each text and the avatar, so a reused cell keeps nothing of its former
 * entry. setupUI has to run first, because setModel uses the widget pointers unchecked.
 */
#include "GeniusRankingCell.h"

#include "FollowViewKit.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/follow/model/FollowTexts.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

GeniusRankingCell::GeniusRankingCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

void GeniusRankingCell::setupUI()
{
    QWidget *content = contentView();
    // Without this flag Qt would not paint the palette's Window colour behind a child widget.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Palette::lightBackground());
    setPalette(background);
    m_rankLabel = makeLabel(QString(), Fonts::din(16), Palette::text(), content);
    m_rankLabel->setAlignment(Qt::AlignCenter);
    m_avatarImageView = FollowViewKit::makeAvatar(37, content);
    m_infoView = new TitleValueLabelView(QString(), QString(), Palette::text(), Palette::subText(),
                                         Fonts::system(14, QFont::Medium), Fonts::system(12), 2, 0,
                                         Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter, content);
    m_rateLabel = makeLabel(QString(), Fonts::din(14), Palette::text(), content);
    m_rateLabel->setWordWrap(false);
    AnchorLayout::make(m_rankLabel).left(leftOf(content), 2).centerY(centerYOf(content)).size(36, 22);
    AnchorLayout::make(m_avatarImageView).left(rightOf(m_rankLabel), 7).centerY(centerYOf(content)).size(37, 37);
    AnchorLayout::make(m_rateLabel).right(rightOf(content), -15).centerY(centerYOf(content));
    // No width is given, only a limit: the texts start 92 from the left (2 + 36 + 7 + 37 + 10) and
    // a long nickname must end 10 before the rate.
    AnchorLayout::make(m_infoView)
        .left(rightOf(m_avatarImageView), 10)
        .centerY(centerYOf(content))
        .height(40)
        .rightAtMost(leftOf(m_rateLabel), -10);
}

void GeniusRankingCell::setModel(const GeniusRankingListModel &model)
{
    m_model = model;
    m_rankLabel->setText(model.rankText());
    FollowViewKit::setAvatar(m_avatarImageView, model.profilePhoto);
    // The server's text as it is: no markup of its own.
    m_infoView->topLabel()->setTextFormat(Qt::PlainText);
    m_infoView->topLabel()->setText(model.nickname);
    m_infoView->bottomLabel()->setText(FollowTexts::arg(QStringLiteral("Genius_Become_Genius_Days"), model.masterDays));
    // The figure arrives as text and only gains its sign: "12.5" becomes "12.5%".
    m_rateLabel->setText(model.profitPercent + u'%');
    // The rate label's width follows its text and limits the name beside it, so the anchors are
    // applied again once the texts are in.
    AnchorLayout::of(contentView())->apply();
}
