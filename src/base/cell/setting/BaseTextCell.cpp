/*
 * Lays out a title and a value by hand from their size hints, without a layout object. setupUI
 * builds the labels, and layoutRow, run from set-up, resizes and filtered label events, picks the
 * edges and hands them to placeLabels, which does the arithmetic. A subclass moves the edges by
 * overriding layoutRow.
 */
#include "base/cell/setting/BaseTextCell.h"

#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

BaseTextCell::BaseTextCell(QWidget *parent)
    : BaseTableViewCell(QStringLiteral("BaseTextCell"), parent)
    , rowBackground(Palette::background())
{
    resize(375, 44);
}

void BaseTextCell::setupUI()
{
    m_titleLabel = new QLabel(contentView());
    QPalette titlePal = m_titleLabel->palette();
    titlePal.setColor(QPalette::WindowText, Palette::subText());
    m_titleLabel->setPalette(titlePal);
    m_titleLabel->setFont(Fonts::system(14));
    m_contentLabel = new QLabel(contentView());
    QPalette contentPal = m_contentLabel->palette();
    contentPal.setColor(QPalette::WindowText, Palette::text());
    m_contentLabel->setPalette(contentPal);
    m_contentLabel->setFont(Fonts::din(14));
    m_contentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Texts set by the screens re-lay the row.
    for (QLabel *label : {m_titleLabel, m_contentLabel})
        label->installEventFilter(this);
    layoutRow();
}

// Adds 24 to the title's height but never goes under 44: a 20-high title gives 44, a 30-high one
// 54.
QSize BaseTextCell::sizeHint() const
{
    return QSize(375, m_titleLabel ? std::max(44, m_titleLabel->sizeHint().height() + 24) : 44);
}

void BaseTextCell::resizeEvent(QResizeEvent *event)
{
    BaseTableViewCell::resizeEvent(event);
    layoutRow();
}

void BaseTextCell::paintEvent(QPaintEvent *event)
{
    // The temporary painter ends with this statement, before the base class paints on the same
    // widget.
    QPainter(this).fillRect(rect(), rowBackground);
    BaseTableViewCell::paintEvent(event);
}

void BaseTextCell::layoutRow()
{
    placeLabels(15, width() - 15);
}

void BaseTextCell::placeLabels(int left, int right)
{
    // A resize can come before setupUI has built the labels.
    if (!m_titleLabel)
        return;
    // The title keeps its text's width; the content takes what is left, at least 15 points after the title.
    const QSize title = m_titleLabel->sizeHint();
    const int titleWidth = std::min(title.width(), std::max(0, right - left));
    m_titleLabel->setGeometry(left, (height() - title.height()) / 2, titleWidth, title.height());
    // In a 375-wide row a 60-wide title ends at 75, so the content has 90 to 360; a 100-wide value
    // then starts at 260. A 400-wide title is cut to 345 and leaves the content no width.
    const int contentLeft = left + titleWidth + 15;
    const QSize content = m_contentLabel->sizeHint();
    const int available = std::max(0, right - contentLeft);
    const int contentWidth = std::min(content.width(), available);
    m_contentLabel->setGeometry(right - contentWidth, (height() - content.height()) / 2, contentWidth,
                                content.height());
}

bool BaseTextCell::eventFilter(QObject *watched, QEvent *event)
{
    if (m_titleLabel && (watched == m_titleLabel || watched == m_contentLabel) &&
        (event->type() == QEvent::LayoutRequest || event->type() == QEvent::FontChange))
        layoutRow();
    return QWidget::eventFilter(watched, event);
}
