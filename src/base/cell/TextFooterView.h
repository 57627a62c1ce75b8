#pragma once

#include "base/cell/BaseHeaderFooterView.h"

#include <functional>

class QLabel;

// A table footer with one tappable line of text, 15 points in and centred vertically. The owner sets `text`, the
// label's text and `block` after creation (the label reads `text` once, at set-up).
class TextFooterView : public BaseHeaderFooterView
{
    Q_OBJECT
public:
    explicit TextFooterView(const QString &reuseIdentifier = QStringLiteral("TextFooterView"),
                            QWidget *parent = nullptr);

    QString text;
    std::function<void()> block;
    QLabel *textL() const { return m_textL; }

protected:
    void setupUI() override;

private:
    QLabel *m_textL = nullptr;
};
