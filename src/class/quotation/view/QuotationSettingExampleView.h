#pragma once

#include <QWidget>

class QuotationListCell;

// The footer of the quote settings screen: one quote row in its example mode, in a rounded bordered card.
class QuotationSettingExampleView : public QWidget
{
    Q_OBJECT
public:
    explicit QuotationSettingExampleView(QWidget *parent = nullptr);
    QuotationListCell *cell = nullptr;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void setupViews();
};
