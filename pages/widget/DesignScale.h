#pragma once

#include <QObject>

class QLabel;
class QWidget;

namespace lumen {

// Sizes in the pages are design points of a 375 x 812 screen: this scales a page tree to its width. Fonts (with the
// width, as text adaption is off), fixed and minimum sizes, layout margins and spacing, and pixel sizes in style
// sheets follow the factor width / 375. Each widget keeps its design values, so a new width starts from them; a
// widget shown later, or given a new style sheet, is scaled as it comes.
class DesignScale : public QObject
{
    Q_OBJECT
public:
    static constexpr double designWidth = 375.0;

    // Watches root's tree; root's own width sets the factor.
    explicit DesignScale(QWidget *root);
    ~DesignScale() override;

    double factor() const { return m_factor; }
    // The factor of a page width, kept to two decimals so that a pixel of difference rebuilds nothing.
    static double factorFor(int width);
    // The factor of the scaled tree a widget sits in (1 outside one): for what a widget paints itself.
    static double factorOf(const QWidget *widget);
    // Rich text whose font sizes ("font-size: 12px") are design points: shown scaled, and scaled again with the tree.
    static void setRichText(QLabel *label, const QString &html);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setFactor(double factor);
    bool isInTree(const QWidget *widget) const;
    void scale(QWidget *widget) const;

    QWidget *m_root;
    double m_factor = 1.0;
};

} // namespace lumen
