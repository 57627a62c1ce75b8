#pragma once

#include <QLabel>

// A one-line label that cuts its text at the end ("…") when it is narrower than the text.
class OneLineLabel : public QLabel
{
    Q_OBJECT
public:
    explicit OneLineLabel(QWidget *parent = nullptr);
    void setFullText(const QString &text);
    QString fullText() const { return m_full; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return QSize(0, sizeHint().height()); }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void refresh();
    QString m_full;
};
