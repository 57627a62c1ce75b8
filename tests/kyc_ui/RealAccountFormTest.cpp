/*
 * Drives the real-account form, its confirmation step, the MetaTrader 5 page and a change of user
 * through the app's own window, with clicks, typed keys and file dialogs. A test opens the form
 * from the withdrawal route, fills the text rows, uploads a photo for each tile and submits; the
 * record in the form's model and the submissions the broker side holds show what came of it. Work
 * finishes asynchronously, so nearly every step is followed by a wait for its visible effect
 * before the next one starts. The broker operations are shared by a whole suite, whereas the photo
 * folder belongs to a single test.
 */
#include "KycOperations.h"
#include "app/BaseTabBarController.h"
#include "app/CommonClass.h"
#include "app/TabBarItemButton.h"
#include "app/TradingAppSandbox.h"
#include "app/router/Router.h"
#include "base/cell/BaseTextCell.h"
#include "base/cell/setting/BaseTextIndicatorCell.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/popup/AlertController.h"
#include "base/popup/TextSheetPopupView.h"
#include "base/view/ImageTextView.h"
#include "base/view/KitButton.h"
#include "base/view/table/TableView.h"
#include "base/view/table/TableViewCell.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/account/kyc/controller/MetaTrader5ViewController.h"
#include "class/account/kyc/controller/OpenLiveUserInfoFillViewController.h"
#include "class/account/kyc/controller/OpenLiveUserInfoViewController.h"
#include "class/account/kyc/popup/KycSuccessAlert.h"
#include "class/account/kyc/view/OpenLiveUserInfoImageItemView.h"
#include "class/account/kyc/view/OpenLiveUserInfoViews.h"
#include "class/account/manager/AccountAnalytics.h"
#include "class/login/controller/EditPwdViewController.h"
#include "class/login/controller/SignInServices.h"
#include "network/H5Url.h"
#include "network/ORVNetwork.h"
#include "platform/Localization.h"
#include "platform/Logging.h"
#include "support/Screenshots.h"
#include "support/core/AwaitAnswer.h"
#include "tool/router/RouterType.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

using Kind = OpenLiveUserInfoCellType;
using Image = OpenLiveUserInfoImageItemType;

// The app signed in as the demo user, with the broker's real-account operations; the form opens from the
// withdrawal route, whose identity check sends a user without an approved identity there.
class RealAccountForm : public TradingAppSandbox
{
protected:
    void SetUp() override
    {
        TradingAppSandbox::SetUp();
        // Made once and kept in a static member, so its list of submissions carries over from one
        // test of the suite to the next. A test that expects nothing new has to compare with a
        // count taken at its start.
        if (!kyc)
            kyc = std::make_unique<KycOperations>(*server, sandbox->api);
        // Photos as a user keeps them: files in a folder, read by the picker.
        ASSERT_TRUE(photos.isValid());
        for (const QString &name :
             {QStringLiteral("front"), QStringLiteral("back"), QStringLiteral("address"), QStringLiteral("selfie")}) {
            QImage image(480, 300, QImage::Format_RGB32);
            image.fill(QColor(230, 236, 245));
            QPainter p(&image);
            p.setFont(QFont(QStringLiteral("Sans"), 40));
            p.drawText(image.rect(), Qt::AlignCenter, name.toUpper());
            // Painting has to end before the image is saved.
            p.end();
            ASSERT_TRUE(image.save(photos.filePath(name + QStringLiteral(".png"))));
        }
        // Kept because a test may replace this shared callback with one that captures its own
        // local variables; TearDown puts the old one back.
        previousOpenWebPage = SignInServices::shared().openWebPage;
    }
    void TearDown() override
    {
        SignInServices::shared().openWebPage = previousOpenWebPage;
        TradingAppSandbox::TearDown();
    }
    static void TearDownTestSuite()
    {
        // The operations were built on the suite's server, so they go before the base class takes
        // the suite down.
        kyc.reset();
        TradingAppSandbox::TearDownTestSuite();
    }

    // Having the form on top is not enough: its footer must exist and the form must be enabled
    // before a test may touch it. The pointer is null if another screen was on top at the last
    // poll, which is why callers check it with ASSERT_NE.
    OpenLiveUserInfoFillViewController *openForm()
    {
        Router::openType(RouterType::withdrawal, std::nullopt);
        OpenLiveUserInfoFillViewController *form = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                form = qobject_cast<OpenLiveUserInfoFillViewController *>(CommonClass::topViewController());
                return form && form->footer() && form->isEnabled() && settle();
            },
            5000));
        return form;
    }
    static TableView *table(QWidget *screen) { return screen->findChild<TableView *>(); }
    // A kind's place in the list of all cell types is also its row in section 0. The cast is
    // unchecked, so it holds only while each of these rows is an OpenLiveUserInfoCell. Callers ask
    // for the cell again each time instead of keeping the pointer.
    static OpenLiveUserInfoCell *row(OpenLiveUserInfoFillViewController *form, Kind kind)
    {
        const int index = int(allOpenLiveUserInfoCellTypes().indexOf(kind));
        return static_cast<OpenLiveUserInfoCell *>(table(form)->cellForRow(IndexPath{0, index}));
    }
    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // Searches the whole widget tree of the app window and skips hidden widgets, so a popup that
    // lingers unseen does not count. Null means none is visible, and tests use that to wait for a
    // popup to close.
    template <typename T> T *shown() const
    {
        for (T *w : wiring->window()->findChildren<T *>())
            if (w->isVisible())
                return w;
        return nullptr;
    }
    // Taps a row of the sheet that is open by its title.
    void chooseInSheet(const QString &title)
    {
        TextSheetPopupView *sheet = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (sheet = shown<TextSheetPopupView>()) != nullptr; }, 3000));
        // An action's index is also its row in the sheet's table, so the title is looked up in the
        // actions and the click goes to the cell at the same index.
        for (int i = 0; i < int(sheet->actions.size()); ++i) {
            if (cellTitle(sheet->actions.at(std::size_t(i))) == title) {
                QTest::qWait(350); // the sheet rises
                TableViewCell *cell = sheet->table()->cellForRow(IndexPath{0, i});
                ASSERT_NE(cell, nullptr);
                click(cell);
                return;
            }
        }
        // A fatal failure in a helper ends only the helper, not the test that called it. Callers
        // therefore wait for the effect of the choice, such as the new document type in the model.
        FAIL() << "no sheet row " << title.toStdString();
    }
    // Taps a tile and picks a photo file in the picker that opens.
    void pickPhoto(OpenLiveUserInfoImageItemView *tile, const QString &name)
    {
        // The click has to return while the picker is still open, since the code below finds the
        // dialog and answers it. A picker run through a blocking exec() would hold the test here.
        click(tile);
        QFileDialog *dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = shown<QFileDialog>()) != nullptr; }, 3000));
        // An empty name stands for a user who cancels the picker.
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(photos.filePath(name + QStringLiteral(".png")));
        // QFileDialog declares accept() as protected, while in QDialog it is public. The call
        // through the base is still virtual, so the file dialog's own handling of the selected
        // file runs.
        static_cast<QDialog *>(dialog)->accept();
    }
    // Null when the current region does not ask for this kind of photo.
    static OpenLiveUserInfoImageItemView *tile(OpenLiveUserInfoFillViewController *form, Image kind)
    {
        for (OpenLiveUserInfoImageItemView *item : form->footer()->items())
            if (item->type == kind)
                return item;
        return nullptr;
    }
    static QList<Image> tiles(OpenLiveUserInfoFillViewController *form)
    {
        QList<Image> kinds;
        for (OpenLiveUserInfoImageItemView *item : form->footer()->items())
            kinds << item->type;
        return kinds;
    }
    // Scrolls the table so that w shows.
    static void reveal(OpenLiveUserInfoFillViewController *form, QWidget *w)
    {
        TableView *t = table(form);
        // Puts the widget 200 pixels below the top of the table where the scroll range allows it.
        // A tile 700 down the content gives an offset of 500; a widget at 120 gives -80, which is
        // then limited to the smallest offset.
        const QPoint inTable = w->mapTo(t->contentView(), QPoint());
        t->setContentOffset(QPointF(0, std::clamp(inTable.y() - 200.0, t->minOffsetY(), t->maxOffsetY())));
        QTest::qWait(50);
    }
    // Fills the three text rows that a fresh form leaves open: name, birth date and document
    // number. Country and document kind already have values when the form opens. The photos are
    // left to uploadAll.
    void fillIdentity(OpenLiveUserInfoFillViewController *form, const QString &number)
    {
        row(form, Kind::name)->field()->setFocus();
        QTest::keyClicks(row(form, Kind::name)->field(), QStringLiteral("Mia Sato"));
        click(row(form, Kind::birth));
        AlertController *picker = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (picker = shown<AlertController>()) != nullptr; }, 3000));
        // The action is tapped without turning the picker, so the row takes the date the picker
        // starts on.
        picker->tapAction(0);
        // The picker covers the form, so typing goes on only once it is gone.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown<AlertController>() == nullptr; }, 3000));
        row(form, Kind::number)->field()->setFocus();
        QTest::keyClicks(row(form, Kind::number)->field(), number);
    }
    void uploadAll(OpenLiveUserInfoFillViewController *form)
    {
        for (OpenLiveUserInfoImageItemView *item : form->footer()->items()) {
            reveal(form, item);
            // The kind's numeric value picks the file name, so this list must keep the order of
            // the enum. A new kind needs a name here and a photo of that name in SetUp.
            const QString name = QStringList{"front", "back", "address", "selfie"}.at(int(item->type));
            pickPhoto(item, name);
            // Waits for the uploaded address in the form's record, not for the picture on the
            // tile: a tile shows its photo even when the upload fails. One tile is finished before
            // the next is opened.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return !const_cast<OpenLiveUserInfoDataModel &>(form->model()).imageUrl(item->type).isEmpty(); },
                5000))
                << name.toStdString();
        }
    }

    static inline std::unique_ptr<KycOperations> kyc;
    QTemporaryDir photos;
    std::function<void(const QString &)> previousOpenWebPage;
};

TEST_F(RealAccountForm, FilledInAndConfirmedItGoesForReviewAndTheSuccessAlertFollows)
{
    QStringList events;
    AccountAnalytics::install({[&](const QString &name, const QVariantMap &) { events << name; }, {}});
    // The sink is a lambda without captures, so the list it writes to has to be static. It is
    // cleared because a static list would keep its lines if the test ran again in the same
    // process.
    static QStringList logged;
    logged.clear();
    Logger::setSink([](LogLevel, const QString &line) { logged << line; });
    // Every level, so that the request road's own lines are seen too.
    const LogLevel minimum = Logger::minimumLevel();
    Logger::setMinimumLevel(LogLevel::Trace);
    // Opened only after the log sink and analytics are in place, so the lines and events of
    // opening the form are collected too.
    OpenLiveUserInfoFillViewController *form = openForm();
    ASSERT_NE(form, nullptr);
    // No user region in this session: the first region of the list, Japan, which asks for an address proof.
    EXPECT_EQ(form->model().countryCode, QStringLiteral("JP"));
    EXPECT_EQ(row(form, Kind::country)->field()->text(), QStringLiteral("Japan"));
    EXPECT_EQ(row(form, Kind::cert)->field()->text(), QStringLiteral("ID card"));
    EXPECT_EQ(form->model().certType, QStringLiteral("ID_CARD"));
    EXPECT_EQ(tiles(form), (QList<Image>{Image::front, Image::back, Image::address}));
    EXPECT_FALSE(row(form, Kind::birth)->field()->isEnabled()) << "picked, not typed";

    // Submit points at what is missing first.
    click(form->submitButton());
    EXPECT_TRUE(row(form, Kind::name)->field()->isErrorShown());

    fillIdentity(form, QStringLiteral("TK1234567"));
    const QDate latest = QDate::currentDate().addYears(-20);
    EXPECT_EQ(form->model().birthString, latest.toString(QStringLiteral("yyyy-MM-dd")))
        << "the picker reports its first date: the latest allowed for an adult age of 18";
    EXPECT_EQ(row(form, Kind::birth)->field()->text(), form->model().birthString);
    // Copied now because the form closes after the submission, and the log check at the end still
    // needs the date.
    const QString birth = form->model().birthString;

    // A passport, chosen from the broker's list.
    click(row(form, Kind::cert));
    chooseInSheet(QStringLiteral("Passport"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->model().certType == QLatin1String("PASSPORT"); }, 3000));
    EXPECT_EQ(row(form, Kind::cert)->field()->text(), QStringLiteral("Passport"));

    click(form->submitButton());
    // The text rows are complete by now, so the search for gaps moves on to the photos and stops
    // at the first tile.
    EXPECT_EQ(firstMissing(form->model()), OpenLiveUserInfoMissing(Image::front));
    EXPECT_EQ(CommonClass::topViewController(), form) << "nothing goes on without the photos";

    // A cancelled picker leaves the tile as it was.
    reveal(form, tile(form, Image::front));
    pickPhoto(tile(form, Image::front), QString());
    // Nothing is expected to change, so there is no condition to wait for; a short fixed pause
    // gives a wrong change time to show.
    QTest::qWait(100);
    EXPECT_FALSE(tile(form, Image::front)->showsPhoto());
    uploadAll(form);
    EXPECT_TRUE(tile(form, Image::address)->showsPhoto());
    Screenshots::save(wiring->window(), QStringLiteral("kyc-form-photos"));
    // The uploads left the table scrolled down to the last tile; the second picture is of the text
    // rows at the top.
    table(form)->setContentOffset(QPointF(0, table(form)->minOffsetY()));
    QTest::qWait(100);
    Screenshots::save(wiring->window(), QStringLiteral("kyc-form-filled"));

    click(form->submitButton());
    OpenLiveUserInfoViewController *step = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            step = qobject_cast<OpenLiveUserInfoViewController *>(CommonClass::topViewController());
            return step && settle();
        },
        3000));
    EXPECT_EQ(step->name, QStringLiteral("Mia Sato"));
    // The number was typed before the document kind changed to a passport, so this also shows that
    // changing the kind keeps it.
    EXPECT_EQ(step->cardNumber, QStringLiteral("TK1234567"));
    QStringList rowTexts;
    for (QLabel *l : step->findChildren<QLabel *>())
        if (l->isVisible())
            rowTexts << l->text();
    EXPECT_TRUE(rowTexts.contains(QStringLiteral("TK1234567")));
    Screenshots::save(wiring->window(), QStringLiteral("kyc-personal-information"));

    click(step->findChild<KitButton *>(QStringLiteral("nextButton")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !kyc->submissions().isEmpty(); }, 5000));
    const QJsonObject sent = kyc->submissions().last();
    EXPECT_EQ(sent.value(QStringLiteral("name")).toString(), QStringLiteral("Mia Sato"));
    EXPECT_EQ(sent.value(QStringLiteral("documentType")).toString(), QStringLiteral("PASSPORT"));
    EXPECT_EQ(sent.value(QStringLiteral("region")).toString(), QStringLiteral("JP"));
    // The photo addresses travel as one string joined by commas. Japan asks for front, back and
    // address proof, hence three parts.
    EXPECT_EQ(sent.value(QStringLiteral("photos")).toString().split(QLatin1Char(',')).size(), 3);
    // Both screens close; the alert follows half a second later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown<KycSuccessAlert>() != nullptr; }, 3000));
    // Only the root is left on the first tab's stack, so the form and the confirmation step have
    // both been closed.
    EXPECT_EQ(tabs->viewControllers().at(0)->viewControllers().size(), 1u);
    {
        // Built without a parent, so no surrounding window can have influenced its width.
        KycSuccessAlert spare;
        EXPECT_EQ(spare.width(), 280) << "the alert's own width, whatever the screen";
    }
    EXPECT_TRUE(events.contains(QStringLiteral("kyc")));
    QTest::qWait(400);
    Screenshots::save(wiring->window(), QStringLiteral("kyc-success"));
    click(shown<KycSuccessAlert>()->button());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown<KycSuccessAlert>() == nullptr; }, 3000));
    // Both hooks are process-wide, and the analytics one refers to the local list of events, so it
    // has to be removed before that list goes away. The log level found at the start is put back
    // as well.
    AccountAnalytics::install({});
    Logger::setSink(nullptr);
    Logger::setMinimumLevel(minimum);
    // Identity data stays out of the log.
    ASSERT_FALSE(logged.isEmpty());
    // The birth date is searched for in the form the model keeps it, year first with dashes.
    for (const QString &secret : {QStringLiteral("Mia Sato"), QStringLiteral("TK1234567"), birth})
        EXPECT_TRUE(logged.filter(secret).isEmpty()) << secret.toStdString();
}

TEST_F(RealAccountForm, ABoundDocumentNumberShowsItsAlertAndKeepsBothScreens)
{
    // Other tests of the suite may have submitted already, so the check at the end compares with
    // this count and not with zero.
    const qsizetype submittedBefore = kyc->submissions().size();
    OpenLiveUserInfoFillViewController *form = openForm();
    ASSERT_NE(form, nullptr);
    // The broker side treats this number as already bound to someone, so the refusal comes only
    // after the confirmation step, not while the form is being filled.
    fillIdentity(form, QStringLiteral("BOUND-77"));
    uploadAll(form);
    click(form->submitButton());
    OpenLiveUserInfoViewController *step = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (step = qobject_cast<OpenLiveUserInfoViewController *>(CommonClass::topViewController())) &&
                   settle();
        },
        3000));
    click(step->findChild<KitButton *>(QStringLiteral("nextButton")));
    AlertActionPopupView *alert = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (alert = shown<AlertActionPopupView>()) != nullptr; }, 3000));
    EXPECT_EQ(alert->objectName(), QStringLiteral("documentBoundAlert"));
    // The refusal leaves the user on the confirmation step, which must be usable again, and the
    // broker side records no submission.
    EXPECT_EQ(CommonClass::topViewController(), step);
    EXPECT_TRUE(step->isEnabled()) << "the step takes touches again";
    EXPECT_EQ(kyc->submissions().size(), submittedBefore);
    QTest::qWait(300);
    Screenshots::save(wiring->window(), QStringLiteral("kyc-document-bound"));
}

TEST_F(RealAccountForm, ANewRegionShowsEmptyTilesKeepsTheUploadsAndTheSampleLinkIsOneEncodedValue)
{
    OpenLiveUserInfoFillViewController *form = openForm();
    ASSERT_NE(form, nullptr);
    fillIdentity(form, QStringLiteral("TK1234567"));
    uploadAll(form);
    // The record must be complete for Japan first; only then can the gap found after the switch be
    // put down to the new region.
    ASSERT_EQ(firstMissing(form->model()), std::nullopt);

    // Germany asks for the address proof and a selfie: four empty tiles; the photos taken for Japan stay in the
    // record and still count (Japan asked for the address proof too), so the selfie is what is missing.
    click(row(form, Kind::country));
    chooseInSheet(QStringLiteral("Germany"));
    // The footer of the old region has three tiles and may still be there when the wait starts, so
    // the count of four is what proves that Germany's footer has replaced it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->footer() && tiles(form).size() == 4 && form->isEnabled(); }, 5000));
    EXPECT_EQ(row(form, Kind::country)->field()->text(), QStringLiteral("Germany"));
    EXPECT_EQ(tiles(form), (QList<Image>{Image::front, Image::back, Image::address, Image::selfie}));
    for (OpenLiveUserInfoImageItemView *item : form->footer()->items())
        EXPECT_FALSE(item->showsPhoto());
    reveal(form, tile(form, Image::front));
    Screenshots::save(wiring->window(), QStringLiteral("kyc-form-new-region"));
    EXPECT_EQ(firstMissing(form->model()), OpenLiveUserInfoMissing(Image::selfie));
    click(form->submitButton());
    EXPECT_EQ(CommonClass::topViewController(), form);

    // The instructions page of the chosen region goes to the web route as one value.
    QString opened;
    // This callback refers to the local variable above, so it must not stay installed after the
    // test; TearDown restores the earlier one.
    SignInServices::shared().openWebPage = [&](const QString &url) { opened = url; };
    reveal(form, form->footer()->titleView());
    click(form->footer()->titleView());
    const std::optional<QUrl> page = H5Url::certificate(QStringLiteral("DE")).url();
    ASSERT_TRUE(page.has_value());
    // Compared in fully encoded form, so a character that was escaped differently on the way would
    // show up as a difference.
    EXPECT_EQ(opened, page->toString(QUrl::FullyEncoded));
    EXPECT_TRUE(opened.contains(QStringLiteral("&region=DE"))) << "the page's own query travels whole";
}

using MetaTrader5Page = RealAccountForm;

TEST_F(MetaTrader5Page, RowsComeFromTheFirstAccountAndEachActionReachesTheBroker)
{
    // The page is reached through its route, and the signed-in user must have at least one
    // account, because the rows are checked against the first in the manager's list.
    Router::openType(RouterType::mt5, std::nullopt);
    MetaTrader5ViewController *page = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (page = qobject_cast<MetaTrader5ViewController *>(CommonClass::topViewController())) && settle();
        },
        3000));
    const AccountModel first = manager().accountList().first();
    const struct
    {
        const char *label;
        int row;
        // The mobile and e-mail come from the manager's open info; when there is none, the row is
        // expected to be empty.
        QString content;
        const char *marker; // "dot", "arrow", or none
    } rows[] = {
        {"account number", 0, first.mtId, nullptr},
        {"password by SMS", 1, manager().openInfo() ? manager().openInfo()->mobile : QString(), "dot"},
        {"password by e-mail", 2, manager().openInfo() ? manager().openInfo()->email : QString(), "dot"},
        {"modify password", 3, QString(), "arrow"},
        {"download link", 4, QString(), "dot"},
    };
    for (const auto &row : rows) {
        // The indicator cell is a kind of text cell, so this cast accepts both; the second cast
        // below tells them apart. A row without a marker must be the plain kind, not an indicator
        // cell with its marker left blank.
        auto *cell = qobject_cast<BaseTextCell *>(table(page)->cellForRow(IndexPath{0, row.row}));
        ASSERT_NE(cell, nullptr) << row.label;
        EXPECT_EQ(cell->contentLabel()->text(), row.content) << row.label;
        auto *indicator = qobject_cast<BaseTextIndicatorCell *>(cell);
        EXPECT_EQ(indicator != nullptr, row.marker != nullptr) << row.label;
        if (indicator && row.marker) {
            EXPECT_EQ(indicator->arrowImageView()->property("orvMarker").toString(), QLatin1String(row.marker))
                << row.label;
        }
    }
    EXPECT_FALSE(first.mtId.isEmpty());
    Screenshots::save(wiring->window(), QStringLiteral("kyc-mt5"));

    // SMS: a confirmation, then the broker's answer as a toast.
    click(table(page)->cellForRow(IndexPath{0, 1}));
    AlertActionPopupView *alert = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (alert = shown<AlertActionPopupView>()) != nullptr; }, 3000));
    QTest::qWait(300);
    ASSERT_EQ(alert->actionButtons().size(), 1u);
    click(alert->actionButtons().front());
    // The toast is recognised by its exact text on a visible label, so a change of wording has to
    // be made here too.
    const auto toastShows = [this](const QString &text) {
        for (QLabel *l : wiring->window()->findChildren<QLabel *>())
            if (l->isVisible() && l->text() == text)
                return true;
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return toastShows(QStringLiteral("The password has been sent by SMS")); }, 3000));

    // Modify password: the trading account's password change, for that account.
    QTest::qWait(300);
    click(table(page)->cellForRow(IndexPath{0, 3}));
    EditPwdViewController *edit = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (edit = qobject_cast<EditPwdViewController *>(CommonClass::topViewController())) && settle(); },
        3000));
    // The same screen class also changes the sign-in password, as in the user switch test below,
    // so the flag matters as much as the type.
    EXPECT_TRUE(edit->isMt5());
    edit->navigationController()->popViewController(false);
    // The row click and the confirm button are separate ways off the page, so it has to be on top
    // and settled again before the second is tried.
    ASSERT_TRUE(QTest::qWaitFor([&] { return CommonClass::topViewController() == page && settle(); }, 3000));
    click(page->findChild<KitButton *>(QStringLiteral("confirmButton")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return CommonClass::topViewController() != page && settle(); }, 3000));
}

// A user who signs out by changing the password leaves nothing for the next one: a new suite, with a broker of its
// own, since the demo user's password changes.
class UserSwitch : public RealAccountForm
{
protected:
    // Logs a user in through the real request road; the session token, or empty.
    static QString tokenOf(const QString &email, const QString &password)
    {
        // No answer and an answer without a token both end as an empty string, so the caller has a
        // single case to check.
        const auto answer = awaitAnswer<CommonResponse>(ORVNetwork::login(QString(), email, password));
        return answer ? answer->data.envelope.data.toObject().value(QStringLiteral("token")).toString() : QString();
    }
    // Every text field on any screen of the window that shows the text.
    QStringList fieldsShowing(const QString &text) const
    {
        QStringList out;
        for (QLineEdit *edit : wiring->window()->findChildren<QLineEdit *>()) {
            // Hidden fields are searched as well, since a form on another tab's stack still holds
            // its text. The match is on part of the text, and the returned names say which field
            // kept it and whether it could be seen.
            if (edit->text().contains(text))
                out.append(edit->objectName() + (edit->isVisible() ? QStringLiteral(" (visible)") : QString()));
        }
        return out;
    }
};

TEST_F(UserSwitch, ThePasswordChangeSignsOutAndTheNextUserFindsNothingOfTheFirst)
{
    OpenLiveUserInfoFillViewController *form = openForm();
    ASSERT_NE(form, nullptr);
    // Signing out may destroy the form, and this guarded pointer then turns null instead of
    // dangling.
    const QPointer<OpenLiveUserInfoFillViewController> held(form);
    fillIdentity(form, QStringLiteral("TK4410982"));
    // Proves that the search finds the name while the form is alive, so the empty result at the
    // end carries weight.
    EXPECT_EQ(fieldsShowing(QStringLiteral("Mia Sato")).size(), 1);

    // Signed out by the password change, on the Me tab: the form waits on the Home tab's stack.
    QTest::mouseClick(tabs->items().at(4), Qt::LeftButton);
    // The tab must have settled first, so that the password screen opens here and not on top of
    // the form.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabs->selectedIndex() == 4 && settle(); }, 3000));
    Router::openType(RouterType::setpwd, std::nullopt);
    EditPwdViewController *edit = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (edit = qobject_cast<EditPwdViewController *>(CommonClass::topViewController())) && settle(); },
        3000));
    // The old password, then the new one twice. The order matches the field names below, which are
    // paired with these values by index.
    const QStringList values{QStringLiteral("Demo&Pass1"), QStringLiteral("Fresh&Pass2"),
                             QStringLiteral("Fresh&Pass2")};
    const char *names[3] = {"oldPwdField", "newPwdField", "repeatPwdField"};
    for (int i = 0; i < 3; ++i) {
        auto *field = edit->findChild<CocoaTextField *>(QLatin1String(names[i]));
        ASSERT_NE(field, nullptr);
        field->setFocus();
        QTest::keyClicks(field, values.at(i));
    }
    click(edit->findChild<KitButton *>(QStringLiteral("saveButton")));
    // Saving is only the trigger; the test may go on once the session itself says that nobody is
    // signed in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !session->isLoggedIn(); }, 5000));

    // B signs in.
    sandbox->api.users().addUser({QStringLiteral("2002"), QStringLiteral("44-7700900123"),
                                  QStringLiteral("bea@veltra.test"), QStringLiteral("Bea&Pass1"),
                                  QStringLiteral("Bea")});
    // The token is set before the notification is posted, so whoever reacts to the change already
    // sees the second user as signed in.
    session->tokenValue = tokenOf(QStringLiteral("bea@veltra.test"), QStringLiteral("Bea&Pass1"));
    ASSERT_FALSE(session->tokenValue.isEmpty());
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    ASSERT_TRUE(settle());
    QTest::qWait(100);

    // Either outcome will do: the form may have been destroyed, or it may still exist as long as
    // it is hidden.
    EXPECT_TRUE(held.isNull() || !held->isVisible()) << "A's form is gone";
    for (NavigationController *stack : tabs->viewControllers()) {
        // This shell gives some tabs no root at all.
        EXPECT_LE(stack->viewControllers().size(), 1u) << "every tab is back on its root";
        // Also rules out a screen presented over a root, which the length of the stack would not
        // reveal.
        for (ViewController *screen : stack->viewControllers())
            EXPECT_EQ(screen->presentedViewController(), nullptr);
    }
    // Comparing with an empty list, not just its size, makes a failure print the names of the
    // fields that kept the text.
    EXPECT_EQ(fieldsShowing(QStringLiteral("Mia Sato")), QStringList());
    EXPECT_EQ(fieldsShowing(QStringLiteral("TK4410982")), QStringList());
}
