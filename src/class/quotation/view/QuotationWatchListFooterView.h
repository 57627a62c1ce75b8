#pragma once

#include "base/cell/BaseHeaderFooterView.h"

#include <QLabel>

#include <functional>

// The add line under the watch list: one line of text with a hairline on top that continues the separators.
class QuotationWatchListFooterView : public BaseHeaderFooterView
{
    Q_OBJECT
public:
    explicit QuotationWatchListFooterView(
        const QString &reuseIdentifier = QStringLiteral("QuotationWatchListFooterView"), QWidget *parent = nullptr);

    QString text;
    std::function<void()> block;
    QLabel *textL = nullptr;
    QWidget *topLine = nullptr;

    void setText(const QString &value);
    void setLineInsets(double left, double right, const QColor &color);

protected:
    void setupUI() override;
};
