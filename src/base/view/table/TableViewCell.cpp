/*
 * Gives table cells and section header/footer views a content view that fills them. The one-time
 * set-up runs through setupIfNeeded, not the constructor, since a virtual call made there would
 * not reach a subclass's setupUI. The two labels of the value style are made on first request and
 * laid out again on resize.
 */
#include "base/view/table/TableViewCell.h"
#include "extension/ui/Palette.h"

#include <QLabel>
#include <QPainter>

TableViewCell::TableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : QWidget(parent)
    , m_reuseIdentifier(reuseIdentifier)
    , m_contentView(new QWidget(this))
{
    m_contentView->setObjectName(QStringLiteral("contentView"));
}

void TableViewCell::setupIfNeeded()
{
    if (m_setUp)
        return;
    // Set before setupUI, so a nested call from the subclass's set-up returns at once.
    m_setUp = true;
    setupUI();
}

void TableViewCell::setHighlighted(bool on)
{
    m_highlighted = on;
    update();
}

QLabel *TableViewCell::textLabel()
{
    if (!m_textLabel) {
        m_textLabel = new QLabel(m_contentView);
        m_textLabel->setTextFormat(Qt::PlainText);
        // No resize need follow, so the new label gets its geometry here.
        layoutValueLabels();
    }
    return m_textLabel;
}

QLabel *TableViewCell::detailTextLabel()
{
    if (!m_detailTextLabel) {
        m_detailTextLabel = new QLabel(m_contentView);
        m_detailTextLabel->setTextFormat(Qt::PlainText);
        m_detailTextLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layoutValueLabels();
    }
    return m_detailTextLabel;
}

void TableViewCell::layoutValueLabels()
{
    // Splits the width in half with 15 at the outer edges: at width 320 the title spans 15 to 160
    // and the detail 160 to 305.
    const int h = m_contentView->height();
    const int w = m_contentView->width();
    if (m_textLabel)
        m_textLabel->setGeometry(15, 0, w / 2 - 15, h);
    if (m_detailTextLabel)
        m_detailTextLabel->setGeometry(w / 2, 0, w / 2 - 15, h);
}

void TableViewCell::resizeEvent(QResizeEvent *)
{
    m_contentView->setGeometry(rect());
    layoutValueLabels();
}

void TableViewCell::paintEvent(QPaintEvent *)
{
    if (m_highlighted && m_selectionStyle != SelectionStyle::None) {
        QPainter p(this);
        p.fillRect(rect(), Palette::pressedOverlay());
    }
}

TableViewHeaderFooterView::TableViewHeaderFooterView(const QString &reuseIdentifier, QWidget *parent)
    : QWidget(parent)
    , m_reuseIdentifier(reuseIdentifier)
    , m_contentView(new QWidget(this))
{}

void TableViewHeaderFooterView::setupIfNeeded()
{
    if (m_setUp)
        return;
    m_setUp = true;
    setupUI();
}

void TableViewHeaderFooterView::resizeEvent(QResizeEvent *)
{
    m_contentView->setGeometry(rect());
}
