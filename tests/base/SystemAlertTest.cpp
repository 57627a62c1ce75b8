/*
 * Drives alerts, the photo picker, badges, busy covers, toasts and shadow cells on real widgets.
 * The popup tests need a PhoneWindow with a root controller, since that root is what presents a
 * sheet. Presenting, closing and deleting can happen on a later turn of the event loop, so those
 * results are waited for or the deferred deletes are flushed before counting. Geometry is compared
 * with exact rectangles worked out from the inputs.
 */
#include "KitTestSupport.h"

#include "support/Screenshots.h"

#include "base/cell/BaseShadowTableViewCell.h"
#include "base/cell/BaseTableViewCell.h"
#include "base/controller/BaseViewController.h"
#include "base/navigation/BaseNavigationViewController.h"
#include "base/popup/AlertController.h"
#include "base/popup/PhotoPicker.h"
#include "base/view/ActivityIndicatorView.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "base/view/picker/PickerViewViewController.h"
#include "base/view/picker/PickerWheel.h"

#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

TEST(AlertController, ShowsOnTheRootAndRunsTheHandlerAfterClosing)
{
    PhoneWindow phone;
    auto *root = phone.setRoot(new BaseNavigationViewController(new BaseViewController()));
    QStringList log;
    auto *alert = AlertController::make(AlertController::Style::Alert, nullptr, "Open the page?", "example.com");
    alert->addAction({"Cancel", CommonAlertActionModel::Style::Cancel, {}});
    alert->addAction({"Open", CommonAlertActionModel::Style::Default, [&](const CommonAlertActionModel &a) {
                          // The suffix is added if the alert is still presented when its handler
                          // runs, so the exact match with Open below proves the order: close
                          // first, then the handler.
                          log << a.title + (root->presentedViewController() ? " while shown" : "");
                      }});
    const int before = AlertController::vibrationCount();
    alert->show(true, true);
    EXPECT_EQ(root->presentedViewController(), nullptr); // on a later turn
    WAIT_TRUE(root->presentedViewController() == alert);
    EXPECT_EQ(AlertController::vibrationCount(), before + 1);
    Screenshots::save(phone.window.get(), "system_alert");
    alert->tapAction(1);
    WAIT_TRUE(log == QStringList{"Open"});

    // Without a root nothing shows, but the vibration still plays.
    KeyWindow::setRootViewController(nullptr, nullptr);
    auto *lost = AlertController::make(AlertController::Style::ActionSheet, nullptr, "Account type", {});
    lost->show(false, true);
    // Counted from the reading before the first alert: one vibration for that one and one for
    // this.
    WAIT_TRUE(AlertController::vibrationCount() == before + 2);
}

TEST(PhotoPicker, HandsOverTheChosenImagesInOrderAndNothingWithoutAScreen)
{
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        // Widths 10, 11 and 12 tell the images apart, so their order can be read back from the
        // result.
        QImage img(10 + i, 10, QImage::Format_RGB32);
        img.fill(Qt::red);
        files << dir.filePath(QStringLiteral("p%1.png").arg(i));
        img.save(files.last());
    }
    std::vector<QImage> got;
    PhotoPicker::handlePhotoPickerResults(files, [&](const std::vector<QImage> &imgs) { got = imgs; });
    ASSERT_EQ(got.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(got[std::size_t(i)].width(), 10 + i);
    // The flag proves that the callback runs for an empty choice as well; the check inside the
    // lambda would go unnoticed if it were never called.
    bool called = false;
    PhotoPicker::handlePhotoPickerResults({}, [&](const std::vector<QImage> &imgs) {
        called = true;
        EXPECT_TRUE(imgs.empty());
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(PhotoPicker::showPhotoPicker(nullptr, 1, {}), nullptr);

    PhoneWindow phone;
    phone.setRoot(new BaseNavigationViewController(new BaseViewController()));
    got.clear();
    QFileDialog *dialog =
        PhotoPicker::showPhotoPicker(nullptr, 2, [&](const std::vector<QImage> &imgs) { got = imgs; });
    ASSERT_NE(dialog, nullptr);
    // Plays the user's choice in the dialog. Three files come in against a limit of 2, so one is
    // dropped.
    Q_EMIT dialog->filesSelected(files);
    EXPECT_EQ(got.size(), 2u);
    dialog->close();
}

TEST(ViewExtensions, OneBadgeOneBusyCoverAndToasts)
{
    QWidget host;
    host.resize(200, 100);
    auto *button = new QWidget(&host);
    button->setGeometry(100, 20, 40, 20);
    showBadge(button, Qt::red, 8, 2, -2);
    // The second call must leave one current badge. With the button's right edge at 100 + 40 = 140
    // and its top at 20, the dot lands at x 138, y 14.
    QWidget *dot = showBadge(button, Qt::red, 8, 2, -2);
    EXPECT_EQ(badgeView(button), dot);
    // Right edge = view's right + d/2 + dx; top = view's top + dy - d/2.
    EXPECT_EQ(dot->geometry(), QRect(140 + 4 + 2 - 8, 20 - 2 - 4, 8, 8));
    // A view laid out after its badge was shown takes the badge along.
    host.show();
    button->setGeometry(60, 30, 50, 20);
    EXPECT_EQ(dot->geometry(), QRect(110 + 4 + 2 - 8, 30 - 2 - 4, 8, 8));
    // Handed to a bar's small holder, the view takes its badge along, into the bar: the holder would cut it.
    auto *bar = new QWidget(&host);
    bar->setGeometry(0, 50, 200, 44);
    auto *holder = new QWidget(bar);
    holder->setGeometry(140, 0, 40, 44);
    bar->show();
    holder->show();
    button->setParent(holder);
    button->setGeometry(6, 10, 34, 24);
    button->show();
    EXPECT_EQ(dot->parentWidget(), bar);
    // In the bar's coordinates the view's right edge is 140 + 6 + 34 = 180 and its top is 10. The
    // dot therefore starts at 178, 4 and reaches past the holder's edge at 180.
    EXPECT_EQ(dot->geometry(), QRect(180 + 4 + 2 - 8, 10 - 2 - 4, 8, 8));
    EXPECT_TRUE(dot->isVisible());
    // Moving the holder leaves the button's own geometry as it was, so the dot has to follow its
    // view's parent too.
    holder->move(100, 10);
    EXPECT_EQ(dot->geometry(), QRect(140 + 4 + 2 - 8, 20 - 2 - 4, 8, 8));
    // The dot lives in the bar: it goes with its view when a pushed screen takes the view off the bar, and comes back
    // with it; one its owner hid stays hidden.
    const auto seen = [dot] { return dot->isVisible() && !dot->geometry().isEmpty(); };
    holder->hide();
    EXPECT_FALSE(seen());
    holder->show();
    EXPECT_TRUE(seen());
    button->hide();
    EXPECT_FALSE(seen());
    // The owner's hide must outlast the view's return: showing the button does not bring the dot
    // back, showing the dot does.
    dot->hide();
    button->show();
    EXPECT_FALSE(seen());
    dot->show();
    EXPECT_TRUE(seen());
    int visibleDots = 0;
    // Runs pending deferred deletes now, without an event loop, so a replaced badge does not enter
    // the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (KitView *v : host.findChildren<KitView *>())
        visibleDots += v->isVisibleTo(&host) ? 1 : 0;
    EXPECT_EQ(visibleDots, 1);

    showActivityIndicator(&host, Qt::white);
    ActivityIndicatorView *spinner = showActivityIndicator(&host, Qt::white);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host.findChildren<ActivityIndicatorView *>().size(), 1);
    EXPECT_TRUE(spinner->isAnimating());
    hideActivityIndicator(&host);
    hideActivityIndicator(&host);
    EXPECT_EQ(activityIndicator(&host), nullptr);

    QWidget *toast = Toast::show("Copied", &host, 0);
    ASSERT_NE(toast, nullptr);
    // The toast has to delete itself while its host still lives; this pointer turns null when it
    // does.
    QPointer<QWidget> guard(toast);
    WAIT_TRUE(guard.isNull());
}

namespace {
class TaskCell : public BaseShadowTableViewCell
{
public:
    ShadowStyle shadowStyle() const override
    {
        // Starts from the base style, so values not set here keep what the base gives them.
        ShadowStyle s = BaseShadowTableViewCell::shadowStyle();
        s.cornerRadius = 8;
        s.insets = QMarginsF(10, 5, 10, 5);
        s.shadowRadius = 4;
        return s;
    }
};
} // namespace

TEST(BaseCells, ShadowCardTakesItsStyleAndCellsDoNotHighlight)
{
    TaskCell cell;
    cell.setupIfNeeded();
    cell.resize(375, 80);
    cell.show();
    // Lays out now instead of waiting for an event. The card is the cell less its insets: 375 - 10
    // - 10 = 355 wide and 80 - 5 - 5 = 70 high.
    AnchorLayout::of(cell.contentView())->apply();
    ASSERT_NE(cell.shadowContent(), nullptr);
    EXPECT_EQ(cell.shadowContent()->geometry(), QRect(10, 5, 355, 70));
    EXPECT_EQ(cell.shadowContent()->cornerRadius(), 8);
    EXPECT_EQ(cell.shadowContent()->shadowRadius(), 4);
    EXPECT_EQ(cell.selectionStyle(), TableViewCell::SelectionStyle::None);
}

TEST(AlertController, PickerSheetConfirmsWhatTheWheelsShowAndCancelsOnATapOutside)
{
    PhoneWindow phone;
    auto *root = phone.setRoot(new BaseNavigationViewController(new BaseViewController()));
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    const QList<QStringList> values{{"2023", "2024", "2025", "2026"}, months};

    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirm" : "cancel");
        std::pair<int, int> picked{-1, -1};
        QStringList confirmed;
        auto *sheet = AlertController::make(AlertController::Style::ActionSheet, nullptr, "Please select the date", {});
        // The start pair is a column and a row, like the one the callback receives: column 1, the
        // months, begins at row 5, which is 06.
        PickerViewViewController *picker =
            sheet->setPickerContent(values, std::make_pair(1, 5),
                                    [&](PickerViewViewController *, QWidget *, std::pair<int, int> index,
                                        const QList<QStringList> &) { picked = index; });
        // Reads the wheels at the moment of the tap, so the month counts although nobody turned
        // its wheel.
        sheet->addAction({"Confirm", CommonAlertActionModel::Style::Default, [&](const CommonAlertActionModel &) {
                              confirmed << values[0][picker->selectedRow(0)] + "-" + values[1][picker->selectedRow(1)];
                          }});
        sheet->show(false);
        WAIT_TRUE(root->presentedViewController() == sheet);
        EXPECT_EQ(picker->height(), 216);
        EXPECT_EQ(picker->selectedRow(1), 5);
        PickerWheel *years = picker->column(0);
        // Two steps of 32 pixels below the centre of the selection band take the year wheel to row
        // 2, which is 2025; the callback reports column 0, row 2.
        QTest::mouseClick(years, Qt::LeftButton, {},
                          QPoint(years->width() / 2, years->selectionBand().center().y() + 2 * 32));
        EXPECT_EQ(picked, std::make_pair(0, 2));
        if (confirm)
            Screenshots::save(phone.window.get(), "kit_gallery_picker_sheet");
        auto *button = sheet->findChild<KitButton *>(QStringLiteral("alertAction0"));
        ASSERT_NE(button, nullptr);
        EXPECT_GT(button->y(), picker->geometry().bottom()) << "the confirm button sits under the wheels";
        if (confirm)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(20, 40));
        // The callbacks hold references to this round's locals, so the sheet has to be gone before
        // the round ends.
        WAIT_TRUE(root->presentedViewController() == nullptr);
        // The year wheel was turned in both rounds, yet the cancelled sheet must confirm nothing.
        EXPECT_EQ(confirmed, confirm ? QStringList{"2025-06"} : QStringList{});
    }
}
