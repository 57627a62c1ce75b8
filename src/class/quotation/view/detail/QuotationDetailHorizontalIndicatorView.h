#pragma once

#include <QWidget>

#include <functional>

class KitButton;
class QListWidget;

// The indicator column of the landscape chart page: the main-area titles over the lower-area titles, the chosen one
// of each in the theme colour, and the place-order button under them.
class QuotationDetailHorizontalIndicatorView : public QWidget
{
    Q_OBJECT
public:
    explicit QuotationDetailHorizontalIndicatorView(QWidget *parent = nullptr);

    std::function<void(const QString &)> indicatorBlock;
    int mainIndicatorSelectIndex() const { return m_mainIndex; }
    int otherIndicatorSelectIndex() const { return m_otherIndex; }
    QListWidget *table() const { return m_table; }
    KitButton *actionButton() const { return m_actionB; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void reload();

    QListWidget *m_table = nullptr;
    KitButton *m_actionB = nullptr;
    int m_mainIndex = 0;
    int m_otherIndex = 0;
};
