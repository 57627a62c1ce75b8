#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

// The screen-wide title of a screen: the title left-aligned, and an optional view right after it.
class CustomTitleView : public QWidget
{
    Q_OBJECT
public:
    explicit CustomTitleView(QWidget *parent = nullptr);

    QLabel *titleL() const { return m_titleL; }
    QString attributeString() const { return m_attributeString; }
    int firstLineHeadIndent() const { return m_indent; }
    // Shows a title with its first line indented (8 without a left bar item, else 0).
    void setTitle(const QString &title, int firstLineHeadIndent);
    QWidget *viewBehindTitle() const { return m_viewBehindTitle; }
    void setViewBehindTitle(QWidget *view);

    QSize sizeHint() const override;

private:
    QLabel *m_titleL;
    QPointer<QWidget> m_viewBehindTitle;
    QString m_attributeString;
    int m_indent = 0;
};
