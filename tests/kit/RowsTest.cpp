/*
 * Builds the kit's settings rows, switches, picker wheels and small image-and-text views as real
 * widgets, drives them with simulated clicks, drags and resizes, and compares geometry, text,
 * colours and callbacks with exact numbers. Geometry is worth reading only after set-up, sizing,
 * showing and a pass of the event loop, an order that shownCell() keeps for the row tests, while
 * tapRow() turns a row offset into a click on a wheel. The switch and picker tests share one rule:
 * a user's tap is reported, a change made by code is not. The screen size override is state of the
 * whole process, so the test that sets it also clears it.
 */
#include "base/KitScreen.h"
#include "base/cell/BaseTextSwitchCell.h"
#include "base/cell/TextFooterView.h"
#include "base/cell/setting/BaseSectionHeaderView.h"
#include "base/cell/setting/BaseTextContainerCell.h"
#include "base/cell/setting/BaseTextContainerIndicatorCell.h"
#include "base/cell/setting/BaseTextIndicatorCell.h"
#include "base/cell/setting/BaseTextSelectionCell.h"
#include "base/cell/setting/BaseTextSwitchContainerCell.h"
#include "base/model/BaseSectionModel.h"
#include "base/view/DashView.h"
#include "base/view/ImageTextView.h"
#include "base/view/KitIcons.h"
#include "base/view/KitImage.h"
#include "base/view/picker/DatePickerViewController.h"
#include "base/view/picker/PickerViewViewController.h"
#include "base/view/picker/PickerWheel.h"
#include "base/view/switch/DisableHighlightedButton.h"
#include "base/view/switch/SwitchTextView.h"
#include "base/view/switch/SwitchView.h"
#include "base/view/view/HorizonalTitleValueView.h"
#include "base/view/view/TitleValueLabelView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

TEST(SwitchView, TapsFlipAndReportCodeDoesNot)
{
    SwitchView view;
    // Nothing resizes the switch, so this is the size it gives itself. Later numbers build on it:
    // 23 + 8 = 31 beside a text, and (44 - 14) / 2 = 15 from the top of a row.
    EXPECT_EQ(view.size(), QSize(23, 14));
    QList<bool> told;
    view.valueChangedBlock = [&](bool on) { told << on; };
    view.button()->click();
    view.button()->click();
    EXPECT_EQ(told, (QList<bool>{true, false}));
    // Two clicks have left the switch off, so this really changes its state; the count staying at
    // 2 then shows that code is silent.
    view.setOn(true);
    EXPECT_TRUE(view.button()->isSelected());
    EXPECT_EQ(told.size(), 2);
    // The highlight is looked at between press and release, while the button is held down, because
    // after the release an ordinary button would have lost it too.
    QTest::mousePress(view.button(), Qt::LeftButton);
    EXPECT_FALSE(view.button()->isHighlighted());
    QTest::mouseRelease(view.button(), Qt::LeftButton);
}

TEST(SwitchTextView, EightPointGapEitherWay)
{
    for (bool switchFirst : {false, true}) {
        SCOPED_TRACE(switchFirst ? "switch first" : "text first");
        // One flag feeds the last two arguments, so the pass with the switch first is also the one
        // that starts switched on.
        SwitchTextView view(QStringLiteral("Reminder"), Palette::text(), Fonts::system(14), switchFirst, switchFirst);
        EXPECT_EQ(view.width(), view.label()->width() + 31);
        EXPECT_EQ(view.switchV()->isOn(), switchFirst);
        const QRect s = view.switchV()->geometry(), l = view.label()->geometry();
        // QRect::right() is the last column inside the rectangle, not the edge after it, hence the
        // extra 1: a switch over columns 0 to 22 and a label starting at 31 give 31 - 22 - 1 = 8.
        EXPECT_EQ(switchFirst ? l.left() - s.right() - 1 : s.left() - l.right() - 1, 8);
    }
}

TEST(SettingsRows, SubclassMarksAndSectionsOfBothKinds)
{
    BaseTextSelectionCell selection;
    selection.setupIfNeeded();
    ASSERT_NE(selection.selectImageView(), nullptr) << "the subclass's set-up runs after the base's";
    selection.setSelectFlag(true);
    // The mark is carried by the pixmap: deselecting empties the image view but leaves it in
    // place, so its pointer stays usable.
    EXPECT_FALSE(selection.selectImageView()->pixmap().isNull());
    selection.setSelectFlag(false);
    EXPECT_TRUE(selection.selectImageView()->pixmap().isNull());

    BaseTextIndicatorCell indicator;
    indicator.setupIfNeeded();
    indicator.resize(375, 44);
    indicator.titleLabel()->setText(QStringLiteral("About us"));
    indicator.show();
    QApplication::processEvents();
    EXPECT_EQ(indicator.arrowImageView()->geometry().right() + 1, 375 - 15) << "the arrow stays without content";

    BaseSectionHeaderView header(QStringLiteral("Subscribe"), 26);
    EXPECT_EQ(header.size(), QSize(int(Metrics::kScreenWidth()), 26));
    EXPECT_EQ(header.titleLabel()->x(), 15);

    BaseSectionModel section{
        QStringLiteral("Subscribe"),
        {BaseCellModel{QStringLiteral("A"), QString(), QStringLiteral("BaseTextCell"), {}, {}},
         BaseCellSwitchModel{QStringLiteral("B"), true, QStringLiteral("BaseTextSwitchContainerCell"), {}, {}}}};
    // One list holds both kinds of model, and these helpers read an entry without the caller first
    // asking which kind it is.
    EXPECT_EQ(cellId(section.datas[1]), "BaseTextSwitchContainerCell");
    EXPECT_EQ(cellTitle(section.datas[0]), "A");
}

namespace {

// Taps the row `rows` below (or above, when negative) the band of a wheel, as a finger would.
void tapRow(PickerWheel *wheel, int rows)
{
    // The click is measured from the band, not from the top of the wheel, so it picks the selected
    // row plus `rows`: with row 0 at rest, 2 picks row 2, and 0 hits the row already chosen.
    const QPoint at(wheel->width() / 2, wheel->selectionBand().center().y() + rows * PickerWheel::kRowHeight);
    QTest::mouseClick(wheel, Qt::LeftButton, {}, at);
}

} // namespace

TEST(PickerViewViewController, InitialSelectionInsideTheValuesOnlyAndSilently)
{
    QStringList months;
    // Pads to two digits in base 10, so 3 becomes "03" and the twelfth row, index 11, reads "12".
    for (int m = 1; m <= 12; ++m)
        months << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    const QList<QStringList> values{{"2023", "2024", "2025"}, months};
    struct Case
    {
        const char *label;
        // Column first, then row, both counted from zero. The values have columns 0 and 1, and the
        // first column has rows 0 to 2, so {2, 0} and {0, 3} each lie just one past the end.
        PickerViewViewController::Index initial;
        // Where to look and which row to expect there. A column that does not exist has no wheel
        // to ask, so that case looks at the first column instead.
        int column;
        int row;
    };
    // A wheel always rests on a row: an ignored selection leaves the first one in the band.
    const Case cases[] = {
        {"second column, twelfth row", {1, 11}, 1, 11},
        {"column out of range", {2, 0}, 0, 0},
        {"row out of range", {0, 3}, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Declared before the picker, whose callback refers to it, so it outlives the picker; a
        // new list for each case also keeps one case's events out of the next.
        QList<PickerViewViewController::Index> heard;
        PickerViewViewController picker(values, c.initial,
                                        [&](PickerViewViewController *, QWidget *,
                                            PickerViewViewController::Index index, const QList<QStringList> &all) {
                                            heard << index;
                                            EXPECT_EQ(all, values);
                                        });
        picker.show();
        EXPECT_EQ(picker.selectedRow(c.column), c.row);
        EXPECT_TRUE(heard.isEmpty());
        // Column 0 rests on row 0 in each case, since the one accepted selection concerns column
        // 1. Two rows below the band is therefore {0, 2} throughout.
        tapRow(picker.column(0), 2);
        EXPECT_EQ(heard, (QList<PickerViewViewController::Index>{{0, 2}}));
        EXPECT_EQ(picker.selectedRow(0), 2);
    }
}

TEST(PickerWheel, DragsSettleOnARowAndTellOnlyChanges)
{
    PickerWheel wheel({"a", "b", "c", "d", "e", "f"});
    wheel.resize(120, 216);
    wheel.show();
    QList<int> picked;
    QObject::connect(&wheel, &PickerWheel::picked, [&](int row) { picked << row; });
    const QPoint band = wheel.selectionBand().center();
    // Up by two rows and a bit: rests on the nearest row.
    QTest::mousePress(&wheel, Qt::LeftButton, {}, band);
    QTest::mouseMove(&wheel, band - QPoint(0, 30));
    // Dragging up brings later rows into the band. From row 0, 70 points is nearest to two rows,
    // so the wheel settles on "c", row 2.
    QTest::mouseMove(&wheel, band - QPoint(0, 70));
    QTest::mouseRelease(&wheel, Qt::LeftButton, {}, band - QPoint(0, 70));
    // Far past the end: rests on the last row.
    QTest::mousePress(&wheel, Qt::LeftButton, {}, band);
    QTest::mouseMove(&wheel, band - QPoint(0, 30));
    // Starting from row 2, this distance goes well beyond the six rows, and the result is held at
    // the last index, 5, instead of running past the list.
    QTest::mouseMove(&wheel, band - QPoint(0, 600));
    QTest::mouseRelease(&wheel, Qt::LeftButton, {}, band - QPoint(0, 600));
    tapRow(&wheel, 0); // the row already in the band
    // This does move the wheel, from row 5 to row 1, so the missing report comes from code having
    // made the change and not from nothing having changed.
    wheel.selectRow(1);
    EXPECT_EQ(picked, (QList<int>{2, 5})) << "a tap on the band's row and code tell nobody";
    EXPECT_EQ(wheel.selectedRow(), 1);
}

TEST(DatePickerViewController, ActionHearsTheFirstDateAtCreationThenEachTurn)
{
    QList<QDateTime> heard;
    const QDateTime start(QDate(2000, 3, 31), QTime(0, 0));
    DatePickerViewController picker(DatePickerViewController::Mode::date, start, std::nullopt, std::nullopt,
                                    [&](const QDateTime &date) { heard << date; });
    // The action already runs inside the constructor, so whatever it refers to must exist before
    // the picker does.
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0], start);
    picker.show();
    // One row up from March is February. Day 31 does not exist there, so the date is held at the
    // 29th of the leap year 2000 instead of rolling over into March, and the day wheel is refilled
    // with 29 rows.
    tapRow(picker.datePicker()->wheel(DateWheelPicker::Part::month), -1);
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[1].date(), QDate(2000, 2, 29)) << "the last day of a shorter month";
    EXPECT_EQ(picker.datePicker()->wheel(DateWheelPicker::Part::day)->rows().size(), 29);
    // Going back to 31 March changes both month and day, yet the count stays at 2.
    picker.datePicker()->setDateTime(start);
    EXPECT_EQ(heard.size(), 2) << "code tells nobody";
    // A part that the mode does not offer has no wheel, and asking for it gives null; callers must
    // check before using the result.
    EXPECT_EQ(picker.datePicker()->wheel(DateWheelPicker::Part::hour), nullptr);

    DatePickerViewController now(DatePickerViewController::Mode::dateAndTime);
    // The minute of tolerance covers the time that passes between building the picker and this
    // check, and leaves room for a date cut to whole minutes.
    EXPECT_LE(std::abs(now.date().secsTo(QDateTime::currentDateTime())), 60);
    const QDateTime floor(QDate(2020, 1, 1), QTime(0, 0));
    // The empty QTime counts as midnight when the date is valid. The requested date, 5 May 2019,
    // lies before the limit of 1 January 2020 and is raised to it.
    DatePickerViewController limited(DatePickerViewController::Mode::date, QDateTime(QDate(2019, 5, 5), QTime()),
                                     floor);
    EXPECT_EQ(limited.date(), floor) << "a date before the minimum shows the minimum";
}

TEST(DashView, DrawsOncePerSize)
{
    DashView dash(QRect(), 3, 3, Palette::line(), Qt::transparent, CommonViewDirection::horizontal);
    // With an empty rectangle there is nothing to draw, so the layer does not exist until the view
    // has a size; callers must expect null before that.
    EXPECT_FALSE(dash.shapeLayer());
    dash.show();
    dash.resize(100, 1);
    ASSERT_TRUE(dash.shapeLayer());
    // The generation identifies one build of the layer: an equal number later means it was kept, a
    // different one that it was made again.
    const int first = dash.shapeLayer()->generation;
    EXPECT_EQ(dash.shapeLayer()->lineWidth, 1);
    EXPECT_EQ(dash.shapeLayer()->dashPattern, (QList<qreal>{3, 3}));
    // Setting the field draws nothing by itself, and redrawing at the same size changes nothing
    // either. The 9 waits for the next real resize and then appears in the pattern as {9, 3}.
    dash.lineLength = 9;
    dash.redrawDash();
    EXPECT_EQ(dash.shapeLayer()->generation, first) << "same size keeps the layer and its settings";
    dash.resize(120, 1);
    EXPECT_NE(dash.shapeLayer()->generation, first);
    EXPECT_EQ(dash.shapeLayer()->dashPattern, (QList<qreal>{9, 3}));
}

TEST(ImageTextView, SizesFollowTheArrangement)
{
    const QFont font = Fonts::system(12);
    const QPixmap image = KitIcons::pixmap(QStringLiteral("icon_selected"), QSize(13, 13));
    ImageTextView side(image, QStringLiteral("0"), ImageTextPosition::imageLeft, Palette::text(), font, 1, 13, 13, 5,
                       0);
    const QFontMetricsF metrics(font);
    // 18 is the 13-point image plus the gap of 5. The text's advance can be fractional and is
    // rounded up, so the label is never narrower than its text.
    EXPECT_EQ(side.width(), int(std::ceil(18 + std::ceil(metrics.horizontalAdvance(QStringLiteral("0"))))));
    // Side by side, widths add up but heights do not: the taller of the image and the line of text
    // decides.
    EXPECT_EQ(side.height(), int(std::ceil(std::max(13.0, std::ceil(metrics.height())))));

    ImageTextView empty(QPixmap(), QString(), ImageTextPosition::imageRight, Palette::text(), font, 1, 13, 13, 5, 0);
    // Without a picture or a text the image area and the gap are still reserved, 13 + 5, so an
    // image that arrives later has its place.
    EXPECT_EQ(empty.width(), 18);
    EXPECT_EQ(empty.imageView()->size(), QSize(13, 13));

    const QString caption = QStringLiteral("Upload the front of your identity document in good light");
    // Zero lines lets the caption wrap as often as it needs, within the 120 points given last. The
    // height must then exceed image, gap and two lines of text.
    ImageTextView tile(image, caption, ImageTextPosition::imageTop, Palette::text(), font, 0, 36, 36, 15, 120);
    EXPECT_LE(tile.width(), 120);
    EXPECT_GT(tile.height(), 36 + 15 + 2 * metrics.height());

    // The account-opening tile's camera is a 2x image: it fills its 36-point area, not a quarter of it.
    const QPixmap dense = KitImage::named(QStringLiteral("icon_account_camera"));
    // The next check depends on this: with a 1x image, size in pixels and size in points would be
    // the same and the check could not tell them apart.
    ASSERT_EQ(dense.devicePixelRatio(), 2.0);
    ImageTextView upload(dense, caption, ImageTextPosition::imageTop, Palette::text(), font, 0, 36, 36, 15, 120);
    EXPECT_EQ(upload.imageView()->pixmap().deviceIndependentSize(), QSizeF(36, 36));
}

namespace {
// Where a picture differs from its background.
QRectF inkOf(const QImage &picture, const QColor &background)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // Starts as a null rectangle, which a union ignores, so the box grows from the first differing
    // pixel and a picture without any gives an empty result.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The three channel differences are added up, which drops faint edges of smoothed
            // glyphs. On white, a grey of 240 differs by 45 and is ignored, while 230 differs by
            // 75 and counts.
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                    std::abs(c.blue() - background.blue()) >
                60)
                box |= QRect(x, y, 1, 1);
        }
    }
    // Unlike QRect, QRectF puts right() and bottom() at x + width and y + height. Ink over columns
    // 0 to 19 ends at 20, so callers compare with the view's width without adding 1.
    return QRectF(box);
}

// The ink of one part of the view, the other part hidden.
QRectF partInk(ImageTextView &view, QWidget *hidden)
{
    // Relies on the remaining part staying where it is while the other is hidden. The hidden part
    // is shown again at once, so that the next call starts from the complete view.
    hidden->hide();
    const QImage shot = view.grab().toImage();
    hidden->show();
    return inkOf(shot, view.palette().color(QPalette::Window));
}
} // namespace

// Owners place the view larger than it asked for (anchors widen the live room's like control) and change its text
// afterwards (the count views): the image and the text keep their arrangement within the size they are given.
TEST(ImageTextView, PartsFollowTheSizeTheOwnerGives)
{
    const QFont font = Fonts::system(14);
    QPixmap block(20, 20); // solid, so its ink is exactly its area
    block.fill(Qt::black);
    const QString caption = QStringLiteral("Upload the front of your identity document in good light");
    struct Case
    {
        const char *name;
        ImageTextPosition position;
        int lines;
        double maxTextWidth;
        QString first, later;
    };
    const Case cases[] = {
        {"image left", ImageTextPosition::imageLeft, 1, 0, QStringLiteral("0"), QStringLiteral("128")},
        {"image right", ImageTextPosition::imageRight, 1, 0, QStringLiteral("Closed"), QStringLiteral("Open")},
        {"image top", ImageTextPosition::imageTop, 1, 0, QStringLiteral("0"), QStringLiteral("12")},
        {"image bottom", ImageTextPosition::imageBottom, 1, 0, QStringLiteral("0"), QStringLiteral("12")},
        {"wrapping caption", ImageTextPosition::imageTop, 0, 120, caption, caption},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ImageTextView view(block, c.first, c.position, Palette::text(), font, c.lines, 20, 20, 5, c.maxTextWidth);
        view.show();
        // The extra 24 by 10 points make the given size differ from the requested one, so a part
        // still placed by the requested size ends up visibly off its edge or centre.
        view.resize(view.size() + QSize(24, 10));
        view.textL()->setText(c.later);
        // A view built directly with the later text serves as the reference. The changed view
        // keeps the size its owner gave it, so its size hint is what must match.
        const ImageTextView fresh(block, c.later, c.position, Palette::text(), font, c.lines, 20, 20, 5,
                                  c.maxTextWidth);
        EXPECT_EQ(view.sizeHint(), fresh.size()) << "an owner laying it out by anchors gets the new text's size";

        const double w = view.width(), h = view.height();
        const QRectF image = partInk(view, view.textL());
        const QRectF text = partInk(view, view.imageView());
        ASSERT_EQ(image.size(), QSizeF(20, 20));
        ASSERT_FALSE(text.isEmpty());
        switch (c.position) {
        case ImageTextPosition::imageLeft:
        case ImageTextPosition::imageRight: {
            const bool left = c.position == ImageTextPosition::imageLeft;
            EXPECT_EQ(left ? image.left() : image.right(), left ? 0 : w) << "the image on its edge";
            if (left) {
                // 25 is the image's 20 plus the gap of 5. Glyphs rarely start exactly at their
                // label's edge, so text ink gets a tolerance that the solid image does not need.
                EXPECT_NEAR(text.left(), 25, 2) << "the text 5 points right of the image";
            } else {
                EXPECT_LE(text.right(), w - 25) << "the text left of the image";
            }
            EXPECT_NEAR(image.center().y(), h / 2, 0.5);
            EXPECT_NEAR(text.center().y(), h / 2, 2);
            break;
        }
        case ImageTextPosition::imageTop:
        case ImageTextPosition::imageBottom: {
            const bool top = c.position == ImageTextPosition::imageTop;
            EXPECT_EQ(top ? image.top() : image.bottom(), top ? 0 : h) << "the image on its edge";
            if (top) {
                // Checked from one side only, because a line of text has empty space above its
                // glyphs and the ink may start lower than the label does.
                EXPECT_GE(text.top(), 25) << "the text 5 points below the image";
            } else {
                EXPECT_LE(text.bottom(), h - 25) << "the text above the image";
            }
            EXPECT_NEAR(image.center().x(), w / 2, 0.5);
            EXPECT_NEAR(text.center().x(), w / 2, 1.5);
            if (c.maxTextWidth > 0) {
                EXPECT_LE(text.width(), c.maxTextWidth);
            }
            break;
        }
        }
    }
}

TEST(TitleValueLabelView, HeightFollowsTheFonts)
{
    TitleValueLabelView view(QStringLiteral("Profit"), QStringLiteral("12.3"), Palette::subText(), Palette::text(),
                             Fonts::system(12), Fonts::system(16), 4, 0, Qt::AlignLeft, Qt::AlignLeft);
    EXPECT_EQ(view.height(), 40);
}

namespace {

QColor textColor(const QLabel *label)
{
    // QLabel paints plain text with the WindowText role, so this reads the colour the text is
    // drawn in.
    return label->palette().color(QPalette::WindowText);
}

template <typename Cell> std::unique_ptr<Cell> shownCell(int width = 375)
{
    auto cell = std::make_unique<Cell>();
    // Set-up comes first because it makes the parts that the size is then shared among. The event
    // pass at the end lets posted layout requests run; without it the geometry could still be the
    // old one.
    cell->setupIfNeeded();
    cell->resize(width, 44);
    cell->show();
    QApplication::processEvents();
    return cell;
}

} // namespace

TEST(SettingsRows, TextRowsColoursFontsAndGap)
{
    struct Case
    {
        const char *label;
        // The rows are of different classes, so each case carries a function that builds its own
        // and hands it over as the common base. A row is made only when its case runs.
        std::function<std::unique_ptr<BaseTextCell>()> make;
        int titleLeft;
        int contentEnd; // right edge of the content, from the row's left
    };
    // Worked through for a 375-point row: plain content ends at 360; with an arrow another 12 + 10
    // go, leaving 338. Containers are inset by 30 on both sides instead of 15, giving 345 and 323.
    const Case cases[] = {
        {"plain", [] { return shownCell<BaseTextCell>(); }, 15, 375 - 15},
        {"indicator", [] { return std::unique_ptr<BaseTextCell>(shownCell<BaseTextIndicatorCell>()); }, 15,
         375 - 15 - 12 - 10},
        {"container", [] { return std::unique_ptr<BaseTextCell>(shownCell<BaseTextContainerCell>()); }, 30, 375 - 30},
        {"container indicator",
         [] { return std::unique_ptr<BaseTextCell>(shownCell<BaseTextContainerIndicatorCell>()); }, 30,
         375 - 30 - 12 - 10},
        {"selection", [] { return std::unique_ptr<BaseTextCell>(shownCell<BaseTextSelectionCell>()); }, 15, 375 - 15},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        auto cell = c.make();
        cell->titleLabel()->setText(QStringLiteral("Balance"));
        cell->contentLabel()->setText(QStringLiteral("1,024.50"));
        // New texts change what the labels ask for, and the layout answers that through posted
        // events, so a second pass is needed before measuring.
        QApplication::processEvents();
        EXPECT_EQ(textColor(cell->titleLabel()), Palette::subText());
        EXPECT_EQ(textColor(cell->contentLabel()), Palette::text());
        EXPECT_EQ(cell->titleLabel()->font(), Fonts::system(14));
        EXPECT_EQ(cell->contentLabel()->font(), Fonts::din(14));
        const QRect title = cell->titleLabel()->geometry(), content = cell->contentLabel()->geometry();
        EXPECT_EQ(title.x(), c.titleLeft);
        EXPECT_EQ(title.width(), cell->titleLabel()->sizeHint().width()) << "the title keeps its text's width";
        EXPECT_EQ(content.x() - (title.right() + 1), 15) << "the content takes the rest, 15 after the title";
        EXPECT_EQ(content.right() + 1, c.contentEnd);
    }
}

TEST(SettingsRows, SwitchRowsUseTheSmallSwitchAndKeepLongTitlesClear)
{
    // The inset selects the class to build and is also the expected margin on both sides.
    for (int inset : {15, 30}) {
        SCOPED_TRACE(inset == 15 ? "plain" : "container");
        std::unique_ptr<BaseTextSwitchCell> cell;
        if (inset == 15)
            cell = shownCell<BaseTextSwitchCell>();
        else
            cell = shownCell<BaseTextSwitchContainerCell>();
        cell->setModel(BaseCellSwitchModel{
            QStringLiteral("Show the spread and the update time of every symbol in the watch list rows"),
            true,
            QStringLiteral("BaseTextSwitchCell"),
            {},
            {}});
        QApplication::processEvents();
        const QRect sw = cell->switchView()->geometry();
        EXPECT_EQ(sw.size(), QSize(23, 14));
        EXPECT_EQ(sw.right() + 1, 375 - inset);
        EXPECT_EQ(sw.y(), 15) << "vertically centred";
        EXPECT_TRUE(cell->switchView()->isOn());
        EXPECT_EQ(textColor(cell->titleLabel()), Palette::text());
        const QRect title = cell->titleLabel()->geometry();
        EXPECT_EQ(title.x(), inset);
        EXPECT_EQ(sw.x() - (title.right() + 1), 15) << "a long title ends 15 before the switch";
        // U+2026 is the ellipsis. text() gives the shortened title that is drawn, while fullText()
        // keeps the complete one.
        EXPECT_TRUE(cell->titleLabel()->text().endsWith(QChar(0x2026)));
    }
}

TEST(SettingsRows, SwitchCellCallsOnlyTheShownRowAndIgnoresAnEmptyModel)
{
    auto cell = shownCell<BaseTextSwitchCell>();
    QStringList heard;
    const BaseCellSwitchModel first{QStringLiteral("Quotes"),
                                    false,
                                    QStringLiteral("BaseTextSwitchCell"),
                                    [&](bool on) { heard << QStringLiteral("first %1").arg(on); },
                                    {}};
    const BaseCellSwitchModel second{QStringLiteral("News"),
                                     true,
                                     QStringLiteral("BaseTextSwitchCell"),
                                     [&](bool on) { heard << QStringLiteral("second %1").arg(on); },
                                     {}};
    cell->setModel(first);
    // Replaces the first row without a tap in between, as when a cell is reused. The switch is now
    // on, so a tap reports false, which arg() prints as 0, and the first row's action must stay
    // silent.
    cell->setModel(second);
    QTest::mouseClick(cell->switchView()->button(), Qt::LeftButton);
    EXPECT_EQ(heard, QStringList{"second 0"});
    // The tap flips the switch but not the cell's model, so an owner that wants the new value kept
    // has to store it from the action.
    EXPECT_TRUE(cell->model()->on) << "the row is not written back";

    cell->setModel(std::nullopt);
    EXPECT_EQ(cell->titleLabel()->fullText(), "News");
    // The kept model still says on, yet the switch stays where the tap left it, so an empty model
    // does not redraw the row. That is why the next tap reports 1.
    EXPECT_FALSE(cell->switchView()->isOn());
    ASSERT_TRUE(cell->model());
    EXPECT_EQ(cell->model()->title, "News");
    QTest::mouseClick(cell->switchView()->button(), Qt::LeftButton);
    EXPECT_EQ(heard, (QStringList{"second 0", "second 1"})) << "the shown row's action stays";
}

TEST(TitleValueViews, ANewTextLaysTheLineOutAgain)
{
    QWidget card;
    card.resize(375, 100);
    auto *pair = new HorizonalTitleValueView(QStringLiteral("Margin"), QStringLiteral("1.5"), true, Palette::subText(),
                                             Palette::text(), Fonts::system(12), Fonts::din(14), 10, Qt::AlignLeft,
                                             Qt::AlignRight, std::nullopt, std::nullopt, &card);
    pair->setGeometry(15, 10, 345, 20);
    auto *hidden = new HorizonalTitleValueView(QStringLiteral("Used"), QStringLiteral("0"), true, Palette::subText(),
                                               Palette::text(), Fonts::system(12), Fonts::din(14), 10, Qt::AlignLeft,
                                               Qt::AlignRight, std::nullopt, std::nullopt, &card);
    hidden->setGeometry(15, 40, 345, 20);
    // Hidden explicitly before the card is shown, so showing the parent leaves it hidden and its
    // text changes while it is out of sight.
    hidden->hide();
    card.show();
    QApplication::processEvents();
    pair->rightLabel()->setText(QStringLiteral("1,234,567.89 USD"));
    hidden->rightLabel()->setText(QStringLiteral("98,765.43 USD"));
    QApplication::processEvents();
    // No event pass follows, so the line must already be laid out for its new text when show()
    // returns.
    hidden->show();
    for (HorizonalTitleValueView *view : {pair, hidden}) {
        SCOPED_TRACE(view == pair ? "shown" : "changed while hidden");
        const QRect value = view->rightLabel()->geometry();
        EXPECT_GE(value.width(), view->rightLabel()->sizeHint().width()) << "the longer value is not clipped";
        // The label's geometry is relative to its own view, so the right edge is the view's width,
        // 345, and not a position on the card.
        EXPECT_EQ(value.right() + 1, 345);
    }
}

TEST(KitScreen, AnOverrideReachesTheMetricsAndTheViews)
{
    KitScreen::setSizeOverride(320, 568);
    EXPECT_EQ(Metrics::kScreenWidth(), 320);
    EXPECT_EQ(Metrics::kScreenHeight(), 568);
    // The scale is measured against a width of 375: 320 / 375 is about 0.853, and without an
    // override it would be 1.
    EXPECT_NEAR(Metrics::kWidthScale(), 320 / 375.0, 1e-9);
    EXPECT_EQ(KitScreen::width(), Metrics::kScreenWidth());
    BaseSectionHeaderView header(QStringLiteral("Subscribe"), 26);
    EXPECT_EQ(header.width(), 320) << "a header spans the overridden screen";
    // Tests that run later in the same process expect 375. The checks above are EXPECTs, which do
    // not leave the test on failure, so this line is still reached.
    KitScreen::setSizeOverride(std::nullopt);
    EXPECT_EQ(Metrics::kScreenWidth(), 375);
    EXPECT_EQ(KitScreen::width(), 375);
}

TEST(TextFooterView, ATapOnTheLineRunsTheBlockWhenSet)
{
    TextFooterView footer;
    footer.resize(375, 44);
    footer.text = QStringLiteral("+ Add trading symbol");
    EXPECT_TRUE(footer.textL()->text().isEmpty()) << "the label read the text at set-up only";
    footer.textL()->setText(footer.text);
    footer.show();
    // A click without a position lands in the middle of the label, so the label needs its final
    // geometry first.
    QApplication::processEvents();
    EXPECT_EQ(footer.textL()->x(), 15);
    EXPECT_EQ(textColor(footer.textL()), Palette::subText());
    QTest::mouseClick(footer.textL(), Qt::LeftButton); // no block yet: nothing happens
    int taps = 0;
    footer.block = [&] { ++taps; };
    QTest::mouseClick(footer.textL(), Qt::LeftButton);
    // Exactly one: the click made before the block was set is lost, not kept and delivered later.
    EXPECT_EQ(taps, 1);
}
