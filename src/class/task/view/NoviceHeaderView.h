#pragma once

#include "base/view/BaseView.h"
#include "base/view/image/ImageView.h"

#include <QPointer>

class QLabel;

// The newcomer's gift bag drawn over its illustration. Once it has a superview it puts the background picture behind
// everything there and the dancing figure in front of everything.
class NoviceHeaderView : public BaseView
{
    Q_OBJECT
public:
    explicit NoviceHeaderView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *descLabel() const { return m_descLabel; }
    QLabel *amountLabel() const { return m_amountLabel; }
    QLabel *cashLabel() const { return m_cashLabel; }
    ImageView *backgroundView() const { return m_background; }
    ImageView *girlView() const { return m_girl; }
    // Puts the background under the header and the figure over everything again (after the header moved).
    void restack();

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void addPictures();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_descLabel = nullptr;
    QLabel *m_amountLabel = nullptr;
    QLabel *m_cashLabel = nullptr;
    QPointer<ImageView> m_background;
    QPointer<ImageView> m_girl;
};
