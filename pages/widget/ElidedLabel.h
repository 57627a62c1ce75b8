#pragma once

#include <QLabel>

namespace lumen {

// A one-line label that shows as much of its text as its width holds, cut at the end with "…". text() is what it
// shows; fullText() the whole text.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);
    void setFullText(const QString &text);
    QString fullText() const { return m_full; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    QString m_full;
};

} // namespace lumen
