/*
 * Puts one text into the table header. The label is made in setupUI because the base measures the
 * header right after that call.
 */
#include "base/controller/BaseTextViewController.h"

#include "base/layout/AnchorLayout.h"

#include <QLabel>

BaseTextViewController::BaseTextViewController(const AttributedString &text, QWidget *parent)
    : BaseTableViewController(parent)
    , attributeString(text)
{}

void BaseTextViewController::setupUI()
{
    BaseTableViewController::setupUI();
    m_textL = new QLabel(orv_tableHeader());
    m_textL->setWordWrap(true);
    attributeString.applyTo(m_textL);
    QWidget *h = orv_tableHeader();
    // Tying both top and bottom makes the header follow the text: a label 200 high gives 220.
    AnchorLayout::make(m_textL).top(topOf(h), 10).left(leftOf(h), 15).right(rightOf(h), -15)
        .bottom(bottomOf(h), -10);
}
