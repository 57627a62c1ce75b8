#include "AlertViews.h"

#include "base/view/switch/SwitchView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "extension/ui/RiseFallColor.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
QColor riseColour(CommonDirectionType type)
{
    switch (type) {
    case CommonDirectionType::increase:
        return RiseFallColor::current().increase;
    case CommonDirectionType::decrease:
        return RiseFallColor::current().decrease;
    case CommonDirectionType::hold:
        break;
    }
    return Palette::subText();
}

void colour(QLabel *label, const QColor &c)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, c);
    label->setPalette(p);
}
} // namespace

namespace AlertViews {
QVBoxLayout *scrollingColumn(QWidget *screen, QScrollArea **area)
{
    auto *scroll = new QScrollArea(screen);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    scroll->setWidget(content);
    auto *outer = new QVBoxLayout(screen);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    if (area)
        *area = scroll;
    return column;
}

QString priceHtml(const QuotationSymbolModel &s, const QString &gap)
{
    auto piece = [](const QString &key, const QString &price, CommonDirectionType type) {
        return QStringLiteral("<span style=\"color:%1\">%2: %3</span>")
            .arg(riseColour(type).name(), localized(key).toHtmlEscaped(), price.toHtmlEscaped());
    };
    return piece(QStringLiteral("Market_Bid"), s.bid, s.u_bidRiseType) + gap +
           piece(QStringLiteral("Market_Ask"), s.ask, s.u_askRiseType);
}
} // namespace AlertViews

QuotationWarningHeaderView::QuotationWarningHeaderView(QWidget *parent)
    : QWidget(parent)
    , m_symbolL(new QLabel(this))
    , m_priceL(new QLabel(this))
{
    setFixedHeight(78);
    m_symbolL->setFont(Fonts::system(18, QFont::Medium));
    colour(m_symbolL, Palette::text());
    m_priceL->setFont(Fonts::din(12));
    colour(m_priceL, Palette::subText());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(15, 15, 15, 10);
    column->addWidget(m_symbolL);
    column->addWidget(m_priceL);
}

void QuotationWarningHeaderView::reloadData()
{
    if (!symbol)
        return;
    m_symbolL->setText(symbol->symbolCode);
    m_priceL->setTextFormat(Qt::RichText);
    m_priceL->setText(AlertViews::priceHtml(*symbol, QStringLiteral("&nbsp;&nbsp;&nbsp;")));
}

QuotationWarningCell::QuotationWarningCell(const QuotationWarningModel &m, bool withSwitch, QWidget *parent)
    : QWidget(parent)
    , model(m)
{
    setFixedHeight(56);
    auto *title = new QLabel(model.conditionText(), this);
    title->setObjectName(QStringLiteral("condition"));
    title->setFont(Fonts::din(14));
    colour(title, Palette::text());
    auto *desc = new QLabel(::title(QuotationWarningCodes::remindType(model.alarmType)), this);
    desc->setFont(Fonts::system(12));
    colour(desc, Palette::subText());
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(title);
    texts->addWidget(desc);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(15, 6, 15, 6);
    row->addLayout(texts, 1);
    if (withSwitch) {
        m_switch = new SwitchView(this);
        m_switch->setFixedSize(23, 14);
        m_switch->setOn(model.switchFlag);
        m_switch->valueChangedBlock = [this](bool on) {
            if (valueChangedBlock)
                valueChangedBlock(on);
        };
        row->addWidget(m_switch);
    } else if (!model.switchFlag) {
        auto *closed = new QLabel(localized(QStringLiteral("Deal_Warning_Closed")), this);
        closed->setObjectName(QStringLiteral("closed"));
        closed->setFont(Fonts::system(10));
        colour(closed, Palette::subText());
        row->addWidget(closed);
    }
}

void QuotationWarningCell::showSwitch(bool on)
{
    if (m_switch)
        m_switch->setOn(on);
}
