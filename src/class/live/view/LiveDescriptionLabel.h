#pragma once

#include "base/view/label/EdgeLabel.h"

#include <QTextDocument>

// The room's description: the server's words as typed (never markup), lines broken at any character with 3 points
// between them, inside the label's insets on its rounded background.
class LiveDescriptionLabel : public EdgeLabel
{
    Q_OBJECT
public:
    explicit LiveDescriptionLabel(QWidget *parent = nullptr);

    void setDescription(const QString &text);
    // The height of the text's lines within width, as the label draws them.
    double textHeight(double width) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void layOut(double width) const;
    mutable QTextDocument m_doc;
    mutable double m_laidOutWidth = -1;
};
