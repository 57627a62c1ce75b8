/*
 * Builds style sheet fragments and small styled widgets for the reward pages. text() and box()
 * return bare declarations, which label() and figurePair() put to use. Widgets created without a
 * parent are left for the caller to place in a layout, which then takes them over.
 */
#include "RewardStyle.h"

#include "pages/tools/StringUtils.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace lumen::RewardStyle {

// For size 14 in bold the result ends in "font-size: 14px; font-weight: 700;". There is no
// selector, so on a widget it also reaches the children.
QString text(QRgb colour, int size, bool bold)
{
    return QStringLiteral("color: %1; font-size: %2px;%3")
        .arg(AppTheme::css(colour))
        .arg(size)
        .arg(bold ? QStringLiteral(" font-weight: 700;") : QString());
}

QLabel *label(const QString &objectName, QRgb colour, int size, bool bold, QWidget *parent)
{
    auto *l = new QLabel(parent);
    // Tags in a text appear as typed. A label meant for spanHtml() output has to be switched to
    // rich text.
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(objectName);
    l->setStyleSheet(text(colour, size, bold));
    return l;
}

QString box(QRgb fill, int radius)
{
    return QStringLiteral("background: %1; border-radius: %2px;").arg(AppTheme::css(fill)).arg(radius);
}

void paintButton(QPushButton *button, QRgb fill, QRgb textColour, int radius, int size)
{
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    // The sheet replaces the button's earlier one, so calling again with other colours restyles
    // it. The first arg() fills %1 and %2 together, leaving %3 for the radius and %4 for the size.
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: %3px;"
                                         " font-size: %4px; padding: 4px 12px; }")
                              .arg(AppTheme::css(fill), AppTheme::css(textColour))
                              .arg(radius)
                              .arg(size));
}

QString spanHtml(const QString &text, QRgb normal, QRgb highlight, bool emphasise)
{
    QString html;
    for (const StringUtils::TextRun &run : StringUtils::resStringSpan(text)) {
        // Highlighted runs always get the highlight colour, but the larger bold type only with
        // emphasise.
        const QString style =
            run.highlighted && emphasise ? QStringLiteral("; font-size:15px; font-weight:700") : QString();
        // All three values go in with one arg() call, so a "%1" inside the text is not taken for a
        // placeholder. Escaping keeps characters such as < from being read as markup.
        html += QStringLiteral("<span style=\"color:%1%2\">%3</span>")
                    .arg(AppTheme::css(run.highlighted ? highlight : normal), style, run.text.toHtmlEscaped());
    }
    return html;
}

QFrame *divider()
{
    auto *line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::css(AppTheme::divider)));
    return line;
}

FigurePair figurePair(const QString &boxName, const QString &leftName, const QString &rightName)
{
    FigurePair pair{};
    pair.box = new QWidget;
    pair.box->setObjectName(boxName);
    // The selector limits fill and corners to the box; bare declarations would also style the
    // labels inside. It must match the object name set above.
    pair.box->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(boxName, box(lightBox, 8)));
    auto *line = new QHBoxLayout(pair.box);
    // Takes the addresses of the pair's fields so it can fill either side. The name "total" gives
    // labels "total" and "totalCaption", both without text until the caller sets it.
    const auto figure = [line](const QString &name, QLabel **value, QLabel **caption) {
        auto *column = new QVBoxLayout;
        *value = label(name, AppTheme::titleText, 16, true);
        (*value)->setAlignment(Qt::AlignCenter);
        column->addWidget(*value);
        *caption = label(name + QStringLiteral("Caption"), grey, 12);
        (*caption)->setAlignment(Qt::AlignCenter);
        column->addWidget(*caption);
        // Equal stretch gives both columns the same share of the spare width. Adding the column to
        // the line also makes the box the parent of its labels.
        line->addLayout(column, 1);
    };
    figure(leftName, &pair.leftValue, &pair.leftCaption);
    auto *split = new QFrame;
    split->setFixedSize(1, 30);
    split->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::css(paleGrey)));
    line->addWidget(split);
    figure(rightName, &pair.rightValue, &pair.rightCaption);
    return pair;
}

} // namespace lumen::RewardStyle
