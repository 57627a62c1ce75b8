#pragma once

#include <QWidget>

#include <functional>

class QLabel;

// One radio option of the alert form: a ring with a dot and a title. Options sharing a parent form one group.
class QuotationAddWarningGridView : public QWidget
{
    Q_OBJECT
public:
    QuotationAddWarningGridView(const QString &title, bool selectFlag, std::function<void()> selectBlock,
                                QWidget *parent = nullptr);

    bool selectFlag() const { return m_selectFlag; }
    // Sets the state without running the callback.
    void setSelectFlag(bool on);
    const QString &title() const { return m_title; }
    QLabel *titleLabel() const { return m_titleLabel; }

    // What a tap does: select this option, clear its siblings, then tell the owner.
    void selectAction();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_selectFlag = false;
    QString m_title;
    std::function<void()> m_selectBlock;
    QLabel *m_titleLabel = nullptr;
};
