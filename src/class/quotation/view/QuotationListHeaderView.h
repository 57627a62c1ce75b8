#pragma once

#include "base/cell/BaseHeaderFooterView.h"

#include <QColor>
#include <QFont>
#include <QLabel>

// The column header over the quote rows; it shares the rows' column grid and shows the change column only
// while the description line is on.
class QuotationListHeaderView : public BaseHeaderFooterView
{
    Q_OBJECT
public:
    explicit QuotationListHeaderView(const QString &reuseIdentifier = QStringLiteral("QuotationListHeaderView"),
                                     QWidget *parent = nullptr);

    void quotationSettingChanged();
    QLabel *makeLabel(const QString &text);

    QLabel *productL = nullptr;
    QLabel *changeL = nullptr;
    QLabel *bidL = nullptr;
    QLabel *askL = nullptr;
    QColor textColor;
    QFont font;

protected:
    void setupUI() override;
};
