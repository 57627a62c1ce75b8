#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/label/PlainLineLabel.h"
#include "base/view/view/TitleValueLabelImageView.h"
#include "class/user/model/AppLanguage.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "platform/ui/LanguageFonts.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

struct MeasureCase
{
    const char *label;
    QFont font;
    Qt::Alignment alignment;
};

} // namespace

// The label measures each text once, and its answer is the one a QLabel gives for the same line.
TEST(PlainLineLabel, MeasuresAsAQLabelDoes)
{
    const std::vector<MeasureCase> cases = {
        {"figures, left", Fonts::din(14), Qt::AlignLeft | Qt::AlignVCenter},
        {"large figures, right", Fonts::din(20), Qt::AlignRight | Qt::AlignVCenter},
        {"captions, centred", Fonts::system(12), Qt::AlignCenter},
        {"bold symbol, top", Fonts::system(18, QFont::DemiBold), Qt::AlignLeft | Qt::AlignTop},
    };
    const QStringList texts = {QStringLiteral("1.08520"),     QStringLiteral("1.08521"),
                               QStringLiteral("-$104.70"),    QStringLiteral("+$1,234,567.89"),
                               QStringLiteral("Take profit"), QStringLiteral("<b>bold?</b> & more"),
                               QStringLiteral("ราคาเปิด"),     QStringLiteral("سعر الافتتاح 1.2"),
                               QStringLiteral("開倉價格"),    QStringLiteral("1.08520")};
    for (const MeasureCase &c : cases) {
        SCOPED_TRACE(c.label);
        PlainLineLabel line;
        QLabel reference;
        reference.setTextFormat(Qt::PlainText);
        for (QLabel *label : {static_cast<QLabel *>(&line), &reference}) {
            label->setFont(c.font);
            label->setAlignment(c.alignment);
        }
        for (const QString &text : texts) {
            SCOPED_TRACE(text.toStdString());
            line.setText(text);
            reference.setText(text);
            EXPECT_EQ(line.sizeHint(), reference.sizeHint());
            EXPECT_EQ(line.minimumSizeHint(), reference.minimumSizeHint());
        }
    }
}

// Set up beyond one plain line (or with no text at all), it leaves the measuring to QLabel.
TEST(PlainLineLabel, LeavesOtherSetUpsToQLabel)
{
    const std::vector<std::pair<const char *, std::function<void(QLabel *)>>> cases = {
        {"never given a text", [](QLabel *) {}},
        {"cleared", [](QLabel *l) { l->setText(QStringLiteral("1.0852")), l->clear(); }},
        {"wrapping",
         [](QLabel *l) {
             l->setWordWrap(true);
             l->setText(QStringLiteral("a long caption that wraps onto a second line and a third"));
         }},
        {"with a margin", [](QLabel *l) { l->setMargin(6), l->setText(QStringLiteral("1.0852")); }},
        {"with an indent", [](QLabel *l) { l->setIndent(9), l->setText(QStringLiteral("1.0852")); }},
    };
    for (const auto &[label, setUp] : cases) {
        SCOPED_TRACE(label);
        PlainLineLabel line;
        QLabel reference;
        reference.setTextFormat(Qt::PlainText);
        setUp(&line);
        setUp(&reference);
        EXPECT_EQ(line.sizeHint(), reference.sizeHint());
        EXPECT_EQ(line.minimumSizeHint(), reference.minimumSizeHint());
    }
}

namespace {

// A centred figure with a picture after it, as a position row shows its price change.
struct CentredFigure
{
    QWidget window;
    TitleValueLabelImageView *view;

    CentredFigure()
    {
        TitleValueLabelImageView::Picture arrow;
        arrow.size = QSize(9, 9);
        arrow.image = KitImage::named(QStringLiteral("icon_arrow_down_gray"));
        view = new TitleValueLabelImageView(QStringLiteral("0"), QStringLiteral("Change"), Palette::text(),
                                            Palette::subText(), Fonts::din(14), Fonts::system(12), 4, 0, arrow, {},
                                            true, &window);
        view->setGeometry(20, 16, 90, 40);
        window.resize(200, 100);
        window.show();
    }

    // Where the figure and its picture must be for the text it shows now.
    void expectCentred() const
    {
        const QLabel *label = view->topLabel();
        const int textWidth = label->sizeHint().width();
        EXPECT_EQ(label->geometry().x(), (view->width() - textWidth) / 2);
        EXPECT_EQ(label->width(), textWidth);
        EXPECT_EQ(view->topImageView()->x(), label->geometry().x() + textWidth + 3);
        EXPECT_EQ(view->bottomLabel()->x(), (view->width() - view->bottomLabel()->sizeHint().width()) / 2);
    }
};

} // namespace

// A new figure of the same width leaves the lines where they are; one of another width (or a new caption, a new
// font, a new size) centres them again, the picture following its figure.
TEST(TitleValueLabelImageView, FiguresStayCentredAsTheyChange)
{
    struct Step
    {
        const char *label;
        std::function<void(TitleValueLabelImageView *)> change;
    };
    const std::vector<Step> steps = {
        {"a figure", [](auto *v) { v->topLabel()->setText(QStringLiteral("1.08520")); }},
        {"same width", [](auto *v) { v->topLabel()->setText(QStringLiteral("1.08521")); }},
        {"wider", [](auto *v) { v->topLabel()->setText(QStringLiteral("-0.000123")); }},
        {"narrower", [](auto *v) { v->topLabel()->setText(QStringLiteral("-0.1")); }},
        {"empty", [](auto *v) { v->topLabel()->clear(); }},
        {"a longer caption", [](auto *v) { v->bottomLabel()->setText(QStringLiteral("Price change")); }},
        {"a larger font", [](auto *v) { v->topLabel()->setFont(Fonts::din(20)); }},
        {"a wider view", [](auto *v) { v->resize(120, 40); }},
    };
    CentredFigure figure;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&figure.window));
    for (const Step &step : steps) {
        SCOPED_TRACE(step.label);
        step.change(figure.view);
        QCoreApplication::processEvents();
        figure.expectCentred();
    }
}

namespace {

// How high a line of text stands in font, laid out as a label draws it.
int drawnLineHeight(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return int(std::ceil(line.ascent() + line.descent()));
}

} // namespace

// Each line of a caption over its figure is as high as its text draws in the language's fonts, so a figure laid out
// in a taller script family behind the first is not cut at its foot; in English each is its font's own line height.
TEST(TitleValueLabelImageView, LinesHoldTheirTextInEveryLanguage)
{
    struct Case
    {
        const char *label;
        const char *titleKey;
        qreal titleSize, valueSize;
        QString value;
    };
    const Case cases[] = {
        {"equity", "Capital_TotalEquity", 16, 20, QStringLiteral("$10000")},
        {"profit", "Capital_TotalProfit", 12, 14, QStringLiteral("$0")},
        {"margin level", "Capital_MarginLevel", 12, 14, QStringLiteral("-12.5%")},
    };
    for (const AppLanguage::Entry &language : AppLanguage::appLanguages()) {
        SCOPED_TRACE(language.code.toStdString());
        ASSERT_TRUE(Localization::shared().setLanguage(language.code));
        LanguageFonts::apply(language.code);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.label);
            QWidget window;
            auto *view = new TitleValueLabelImageView(localized(QLatin1String(c.titleKey)), c.value, Palette::text(),
                                                      Palette::text(), Fonts::system(c.titleSize),
                                                      Fonts::din(c.valueSize), 4, 0, {}, {}, false, &window);
            view->resize(view->sizeHint());
            window.resize(300, 100);
            window.show();
            QCoreApplication::processEvents();
            for (const QLabel *label : {view->topLabel(), view->bottomLabel()}) {
                SCOPED_TRACE(label->text().toStdString());
                EXPECT_GE(label->height(), drawnLineHeight(label->text(), label->font()));
                EXPECT_LE(label->geometry().bottom(), view->rect().bottom()) << "inside the view";
                if (language.code == QStringLiteral("en")) {
                    EXPECT_EQ(label->height(), int(std::ceil(QFontMetricsF(label->font()).height())));
                }
            }
        }
    }
    Localization::shared().setLanguage(QStringLiteral("en"));
    LanguageFonts::apply(QStringLiteral("en"));
}

// Figures set their colour on every tick. Whatever palette the label had, the colour is then its own in every
// group: a later change of the parent's palette or disabling the label does not take it away.
TEST(LabelColour, IsTheLabelsOwnInEveryGroup)
{
    const QColor red(0xE0, 0x30, 0x30), green(0x20, 0xB0, 0x60), blue(0x30, 0x40, 0xD0);
    struct Case
    {
        const char *label;
        std::function<void(QLabel &)> before;
    };
    const std::vector<Case> cases = {
        {"inherits the same colour", [](QLabel &) {}},
        {"has it set in the active group only",
         [red](QLabel &l) {
             QPalette p = l.palette();
             p.setColor(QPalette::Active, QPalette::WindowText, red);
             l.setPalette(p);
         }},
        {"has it already", [red](QLabel &l) { setLabelColor(&l, red); }},
        {"has another", [green](QLabel &l) { setLabelColor(&l, green); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QWidget parent;
        QPalette inherited = parent.palette();
        inherited.setColor(QPalette::WindowText, red);
        parent.setPalette(inherited);
        auto *label = new QLabel(QStringLiteral("1.08520"), &parent);
        c.before(*label);
        setLabelColor(label, red);
        setLabelColor(label, red);
        QPalette changed = parent.palette();
        changed.setColor(QPalette::WindowText, blue);
        parent.setPalette(changed);
        label->setEnabled(false);
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            EXPECT_EQ(label->palette().color(group, QPalette::WindowText), red) << "group " << int(group);
    }
}
