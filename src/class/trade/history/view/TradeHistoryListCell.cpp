#include "TradeHistoryListCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/view/TitleValueLabelImageView.h"
#include "base/view/view/TitleValueLabelView.h"
#include "extension/DecimalText.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPainter>

namespace {
void setColor(QLabel *label, const QColor &color)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

// The rounded card behind the three figures.
class HistoryCard : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::lightBackground());
        p.drawRoundedRect(rect(), 10, 10);
    }
};

TitleValueLabelImageView *figureView(const QString &caption, QWidget *parent)
{
    return new TitleValueLabelImageView(QString(), caption, Palette::text(), Palette::subText(), Fonts::din(14),
                                        Fonts::system(12), 4, 0, {}, {}, false, parent);
}
} // namespace

TradeHistoryListCell::TradeHistoryListCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

void TradeHistoryListCell::setupUI()
{
    QWidget *content = contentView();
    m_titleLabel = new QLabel(content);
    m_titleLabel->setObjectName(QStringLiteral("symbol"));
    m_titleLabel->setFont(Fonts::system(18, QFont::DemiBold));
    setColor(m_titleLabel, Palette::text());
    m_lotsLabel = new QLabel(content);
    m_lotsLabel->setObjectName(QStringLiteral("lots"));
    m_lotsLabel->setFont(Fonts::din(14));
    setColor(m_lotsLabel, Palette::text());
    m_typeLabel = EdgeLabel::directionLabel(CommonTranscationType::buy(), std::nullopt, content);
    m_typeLabel->setObjectName(QStringLiteral("direction"));
    m_amountLabel = new QLabel(content);
    m_amountLabel->setObjectName(QStringLiteral("profit"));
    m_amountLabel->setFont(Fonts::din(18));
    m_containerView = new HistoryCard(content);
    m_openPriceView = figureView(localized(QStringLiteral("Deal_Success_OpenPrice")), m_containerView);
    m_openPriceView->setObjectName(QStringLiteral("openPrice"));
    m_closedPriceView = figureView(localized(QStringLiteral("Position_ClosePrice")), m_containerView);
    m_closedPriceView->setObjectName(QStringLiteral("closePrice"));
    m_openTimeView = new TitleValueLabelView(QString(), localized(QStringLiteral("Position_CloseTime")),
                                             Palette::text(), Palette::subText(), Fonts::din(14), Fonts::system(12), 4,
                                             0, Qt::AlignLeft, Qt::AlignLeft, m_containerView);
    m_openTimeView->setObjectName(QStringLiteral("closeTime"));
    layoutViews();
}

void TradeHistoryListCell::layoutViews()
{
    using A = AnchorLayout::Attr;
    QWidget *content = contentView();
    const double inner = Metrics::kScreenWidth() - 70;
    AnchorLayout::make(m_titleLabel).left({content, A::Left}, 15).top({content, A::Top}, 25).height(25);
    AnchorLayout::make(m_lotsLabel).left({m_titleLabel, A::Right}, 10).centerY({m_titleLabel, A::CenterY}).height(20);
    AnchorLayout::make(m_typeLabel).left({m_lotsLabel, A::Right}, 10).centerY({m_titleLabel, A::CenterY}).height(20);
    AnchorLayout::make(m_amountLabel).right({content, A::Right}, -15).centerY({m_titleLabel, A::CenterY}).height(25);
    AnchorLayout::make(m_containerView)
        .left({content, A::Left}, 15)
        .right({content, A::Right}, -15)
        .top({content, A::Top}, 62)
        .bottom({content, A::Bottom}, -28);
    AnchorLayout::make(m_openPriceView)
        .left({m_containerView, A::Left}, 10)
        .centerY({m_containerView, A::CenterY})
        .width(inner / 4)
        .height(40);
    AnchorLayout::make(m_closedPriceView)
        .left({m_openPriceView, A::Right}, 10)
        .centerY({m_containerView, A::CenterY})
        .width(inner / 4)
        .height(40);
    AnchorLayout::make(m_openTimeView)
        .right({m_containerView, A::Right}, -10)
        .centerY({m_containerView, A::CenterY})
        .width(inner / 2)
        .height(40);
}

void TradeHistoryListCell::configure()
{
    if (!m_model)
        return;
    const ClosePositionModel &m = *m_model;
    m_titleLabel->setText(m.symbol);
    m_lotsLabel->setText(m.volume + localized(QStringLiteral("Deal_Lot")));
    EdgeLabel::updateDirection(m_typeLabel, m.isBuy() ? CommonTranscationType::buy() : CommonTranscationType::sell());
    m_amountLabel->setText(prefixedAmount(m.profit, QStringLiteral("$")));
    setColor(m_amountLabel, m.isProfitable() ? Palette::increase() : Palette::decrease());
    m_openPriceView->topLabel()->setText(m.openPrice);
    m_closedPriceView->topLabel()->setText(m.closePrice);
    m_openTimeView->topLabel()->setText(TradeHistoryText::dateTime(m.closeTime));
    for (QWidget *w : {static_cast<QWidget *>(m_titleLabel), static_cast<QWidget *>(m_lotsLabel),
                       static_cast<QWidget *>(m_typeLabel), static_cast<QWidget *>(m_amountLabel)})
        w->updateGeometry();
    AnchorLayout::of(contentView())->apply();
    AnchorLayout::of(m_containerView)->apply();
}
