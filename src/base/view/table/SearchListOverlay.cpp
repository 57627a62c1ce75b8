/*
 * Builds the widgets of a list search and places them over the list: a strip with the field, and a
 * table of results below it. They are children of the screen, directly or through the strip, so
 * Qt's parent ownership frees them and this object holds plain pointers. The results start hidden;
 * showing them, and calling layout again when the list's frame changes, is left to the screen.
 */
#include "SearchListOverlay.h"

#include "base/cell/BaseTextCell.h"
#include "base/view/KitImage.h"
#include "base/view/table/TableView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QIcon>
#include <QLineEdit>

SearchListOverlay::SearchListOverlay(QWidget *screen, const QString &placeholder, TableViewDataSource *source,
                                     TableViewDelegate *delegate, const QString &cellId)
{
    m_strip = new QWidget(screen);
    m_strip->setObjectName(QStringLiteral("searchStrip"));
    m_strip->setAutoFillBackground(true);
    QPalette stripPalette = m_strip->palette();
    stripPalette.setColor(QPalette::Window, Palette::background());
    m_strip->setPalette(stripPalette);
    m_field = new QLineEdit(m_strip);
    m_field->setObjectName(QStringLiteral("searchView"));
    m_field->setFont(Fonts::system(14));
    m_field->setPlaceholderText(placeholder);
    m_field->addAction(QIcon(KitImage::named(QStringLiteral("icon_quotation_search"))), QLineEdit::LeadingPosition);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: none; border-radius: "
                                          "22px; padding-left: 6px; }")
                               .arg(Palette::lightBackground().name(), Palette::text().name()));
    // Return gives up the focus and leaves the text as it is.
    QObject::connect(m_field, &QLineEdit::returnPressed, m_field, &QLineEdit::clearFocus);

    m_results = new TableView(TableView::Style::Plain, screen);
    m_results->setObjectName(QStringLiteral("resultTable"));
    m_results->setBackgroundColor(Palette::lightBackground());
    m_results->setRowHeight(44);
    m_results->setSectionHeaderTopPadding(0);
    m_results->setDataSource(source);
    m_results->setDelegate(delegate);
    m_results->registerCell<BaseTextCell>(cellId);
    m_results->hide();
}

void SearchListOverlay::layout(const QRect &listFrame) const
{
    // A default-constructed overlay has no widgets, so there is nothing to place.
    if (!m_strip)
        return;
    m_strip->setGeometry(listFrame.x(), listFrame.y(), listFrame.width(), stripHeight);
    m_field->setGeometry(15, 0, m_strip->width() - 30, stripHeight);
    m_strip->raise();
    // In a list 600 high the strip takes the top 44 and the results the 556 below.
    m_results->setGeometry(listFrame.x(), listFrame.y() + stripHeight, listFrame.width(),
                           listFrame.height() - stripHeight);
    m_results->raise();
}
