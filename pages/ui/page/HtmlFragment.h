#pragma once

#include <QWidget>

class QTextDocument;

namespace lumen {

// One HTML fragment drawn as a block of the page's column, as tall as its text at the width it is given. Links are
// drawn and not followed, and no resource (picture, style sheet) is loaded, local or remote.
class HtmlFragment : public QWidget
{
    Q_OBJECT
public:
    explicit HtmlFragment(const QString &html, QWidget *parent = nullptr);
    QString plainText() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QTextDocument *m_document;
    bool m_empty;
};

} // namespace lumen
