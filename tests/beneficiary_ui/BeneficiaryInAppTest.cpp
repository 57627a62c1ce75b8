/*
 * Drives the beneficiary forms of the withdrawal flow by clicks and keys in the app's window,
 * against a sandbox server in the same process. A test sets the region, puts the sandbox desk in a
 * known state, opens the withdrawal page through a channel, and fills the form row by row. It then
 * compares the form's own record with what the desk received. The server, the sandbox and the desk
 * outlive a single test, so the fixture switches failing lists off again after each one. The
 * helpers build on one another: rows are found by kind, scrolled into view, then clicked or typed
 * into.
 */
#include "BeneficiaryOperations.h"
#include "KycOperations.h"
#include "app/router/Router.h"
#include "base/popup/AlertController.h"
#include "base/popup/TextSheetPopupView.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/picker/DatePickerViewController.h"
#include "base/view/picker/DateWheelPicker.h"
#include "base/view/picker/PickerWheel.h"
#include "base/view/textfield/CocoaTextField.h"
#include "base/view/textfield/CodeButton.h"
#include "class/login/controller/CountrySelectViewController.h"
#include "class/withdrawal/beneficiary/controller/WithdrawalEpayFillViewController.h"
#include "class/withdrawal/beneficiary/controller/WithdrawalSelectBankViewController.h"
#include "class/withdrawal/beneficiary/controller/WithdrawalZotaFillViewController.h"
#include "class/withdrawal/beneficiary/view/WithdrawalFillCells.h"
#include "class/withdrawal/controller/WithdrawalAuditResultViewController.h"
#include "class/withdrawal/controller/WithdrawalChannelViewController.h"
#include "class/withdrawal/controller/WithdrawalConfirmViewControllers.h"
#include "class/withdrawal/controller/WithdrawalViewController.h"
#include "platform/Logging.h"
#include "support/QStringPrinter.h"
#include "tool/config/RunInfo.h"
#include "withdraw_ui/WithdrawAppSandbox.h"

#include <QLineEdit>

namespace {

using T = WithdrawalEpayType;

// Filled by the log sink of the Japan test. That lambda captures nothing, so the list has to live
// outside the test body, and the test clears it before use.
QStringList logged;

// Holds the steps the form tests share. An ASSERT inside a helper ends that helper and not the
// test calling it, so a test can run on after a failed step and report follow-up failures; look at
// the first failure.
class BeneficiaryInAppTest : public WithdrawAppSandbox
{
protected:
    // Runs once per suite. The fixture derived from this one inherits it, so the two pointers
    // below are filled anew for that suite after the teardown has emptied them.
    static void SetUpTestSuite()
    {
        // The base goes first: the lines after it dereference the server, sandbox and withdraw
        // objects.
        WithdrawAppSandbox::SetUpTestSuite();
        beneficiaries = std::make_unique<BeneficiaryOperations>(*server, sandbox->api, *withdraw);
        kyc = std::make_unique<KycOperations>(*server, sandbox->api);
    }
    static void TearDownTestSuite()
    {
        // Released in reverse order and ahead of the base, because both objects were built from
        // things the base takes down.
        kyc.reset();
        beneficiaries.reset();
        WithdrawAppSandbox::TearDownTestSuite();
    }
    void TearDown() override
    {
        // A test that stops at an ASSERT may never reach its own switch-off request. Turning off
        // the four lists here, whether or not they were on, keeps one test's failure mode out of
        // the next.
        for (const char *list : {"banks", "zotaBanks", "accountTypes", "zotaAccountTypes"})
            desk(QStringLiteral("/sandbox/beneficiary/fail?on=0&list=") + QLatin1String(list));
        WithdrawAppSandbox::TearDown();
    }

    static void setRegion(const char *code)
    {
        // The country code fills the first two values, while "1" and false are the same for every
        // country. Tests therefore tell regions apart by the code alone. Set it before the form is
        // opened.
        RunInfo::shared().updateRegion(
            RegionModel(QLatin1String(code), QLatin1String(code), QStringLiteral("1"), false));
    }

    // The withdrawal page of a channel (0 Epay, 1 Zota) with an amount typed, and Withdraw tapped.
    void withdrawThrough(int row, const char *amount)
    {
        // Where Withdraw leads depends on the desk's state, so this helper returns nothing and the
        // caller waits for the page it expects: a fill form for state=none, a confirm page for
        // state=saved.
        Router::openURL(QStringLiteral("tallyvane://qmz/account/withdrawal"));
        auto *picker = waitForTop<WithdrawalChannelViewController>();
        ASSERT_NE(picker, nullptr);
        // Row 0 is not tapped: Sure alone has to lead on with the first channel, which therefore
        // counts as chosen already.
        if (row != 0) {
            picker->orv_table()->reloadData();
            tap(picker->orv_table()->cellForRow({0, row}));
        }
        tap(picker->sureBtn());
        auto *page = waitForTop<WithdrawalViewController>();
        ASSERT_NE(page, nullptr);
        // Both conditions are needed, since the page's data may be there while the loading view
        // still lies over the amount field.
        ASSERT_TRUE(QTest::qWaitFor(
            [page] { return page->pageInfoModel().has_value() && !PageLoadView::pageLoadView(page); }, 5000));
        // A popup still open over the page would stand between the clicks and the field or the
        // Withdraw button.
        for (BasePopupView *popup : wiring->window()->findChildren<BasePopupView *>())
            popup->hide();
        auto *field = page->findChild<QLineEdit *>(QStringLiteral("amountField"));
        // Without clearing, the typed amount would be joined to whatever text the field already
        // holds.
        field->clear();
        QTest::keyClicks(field, QLatin1String(amount));
        tap(page->withdrawButton());
    }

    // The row, the kind and the form type have to agree: 0 with "EPAY" and the Epay form, 1 with
    // "ZOTA" and the Zota form. If the rows don't load, the failure is recorded and the form is
    // still returned; null means that the page did not come up.
    template <typename Form> Form *openForm(int row, const char *kind)
    {
        // The saved beneficiary is removed before Withdraw is tapped, because that state is what
        // brings up the empty form instead of the confirm page.
        desk(QStringLiteral("/sandbox/withdraw/beneficiary?state=none&kind=") + QLatin1String(kind));
        withdrawThrough(row, "100");
        Form *form = waitForTop<Form>();
        if (form &&
            !QTest::qWaitFor([form] { return !form->datas().isEmpty() && !PageLoadView::pageLoadView(form); }, 5000))
            ADD_FAILURE() << "the form never loaded its rows";
        return form;
    }

    // Looks among the window's descendants, hidden ones included, and gives the first visible one.
    // Null means that none is showing, which callers also use to tell that a sheet has closed.
    template <typename W> W *shown() const
    {
        for (W *w : wiring->window()->findChildren<W *>())
            if (w->isVisible())
                return w;
        return nullptr;
    }

    // The cell of the first row of a kind, scrolled into view.
    static BaseCollectionViewCell *cell(WithdrawalFillFormViewController *form, T type)
    {
        // A form without a row of this kind gives null, which the callers assert against.
        const auto path = form->indexPathOfRow(type);
        if (!path)
            return nullptr;
        CollectionView *c = form->collection();
        const QRectF frame = c->frameForItem(*path);
        // Places the row 150 below the top edge where the scroll range allows: a row at 400 gives
        // the offset 250. A row at 100 would give -50, which the clamp raises to the smallest
        // offset if that is 0.
        c->setContentOffset(QPointF(0, std::clamp(frame.top() - 150, c->minOffsetY(), c->maxOffsetY())));
        // The event loop has to run once the offset has changed, so that the cell for the new
        // position exists when it is asked for.
        QTest::qWait(30);
        return c->cellForItem(*path);
    }
    static WithdrawalFillInfoCell *textCell(WithdrawalFillFormViewController *form, T type)
    {
        // Null both for a missing row and for a row drawn by a cell of another class.
        return qobject_cast<WithdrawalFillInfoCell *>(cell(form, type));
    }
    // Adds to the text already in the field and does not replace it. A caller that wants a new
    // value clears the old one first, as the Zota test does after the refused code.
    static void typeInto(WithdrawalFillFormViewController *form, T type, const QString &text)
    {
        WithdrawalFillInfoCell *c = textCell(form, type);
        ASSERT_NE(c, nullptr);
        QTest::mouseClick(c->field(), Qt::LeftButton);
        // Text beyond ASCII (katakana) arrives as one key event carrying it, as an input method sends it.
        QTest::sendKeyEvent(QTest::Press, c->field(), Qt::Key_unknown, text, Qt::NoModifier);
    }
    static void tapRow(WithdrawalFillFormViewController *form, T type)
    {
        BaseCollectionViewCell *c = cell(form, type);
        ASSERT_NE(c, nullptr);
        // Clicks at half the width and 40 down, the middle of a row without a tip, which is 80
        // high.
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() / 2, 40));
    }
    // Taps Submit and gives the row that gets marked.
    std::optional<T> submitAndMarked(WithdrawalFillFormViewController *form)
    {
        // A mark left from an earlier Submit would be found at once and taken for the new one. The
        // tests therefore fill in the marked row before they submit again, as an edit clears its
        // mark.
        tap(form->submitButton());
        // The form scrolls to the row first and marks it after; a slow run must not read the form before that.
        std::optional<T> marked;
        // No row marked in time gives no row, which the caller compares with the row it expects.
        if (QTest::qWaitFor([&] { return (marked = markedRow(form)).has_value(); }, 5000)) {
            // The kind came from a row of the form whose cell passed the same cast, so the index
            // path and the cell are both expected to be there.
            auto *c =
                qobject_cast<WithdrawalFillInfoCell *>(form->collection()->cellForItem(*form->indexPathOfRow(*marked)));
            // The mark is the red line and the shake alone: no message under the field.
            EXPECT_TRUE(!c->field()->errorLabel() || c->field()->errorLabel()->text().isEmpty());
        }
        return marked;
    }
    // Walks the sections from top to bottom and gives the first marked row. A row without a cell
    // at the moment counts as unmarked, which is why the form must have scrolled to the marked one
    // before this can find it.
    static std::optional<T> markedRow(WithdrawalFillFormViewController *form)
    {
        for (const auto &section : form->datas()) {
            for (const WithdrawalFillRow &row : section) {
                auto *c = qobject_cast<WithdrawalFillInfoCell *>(
                    form->collection()->cellForItem(*form->indexPathOfRow(row->type)));
                if (c && c->isMarkedWrong())
                    return row->type;
            }
        }
        return std::nullopt;
    }
    // Turns a date sheet's year wheel one step and confirms.
    void pickDate(bool turn = true)
    {
        AlertController *sheet = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (sheet = shown<AlertController>()) != nullptr; }, 3000));
        // With turn false the sheet is confirmed with its wheels as they opened.
        if (turn) {
            auto *picker = sheet->findChild<DatePickerViewController *>();
            ASSERT_NE(picker, nullptr);
            PickerWheel *year = picker->datePicker()->wheel(DateWheelPicker::Part::year);
            QTest::keyClick(year, Qt::Key_Up);
            // The wheel needs time to come to rest on the new year; confirming sooner could read
            // the date while it is still turning.
            QTest::qWait(600);
        }
        // Action 0 is the confirming one.
        sheet->tapAction(0);
        // Waiting for the sheet to go keeps the next call from finding this one and acting on it
        // again.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown<AlertController>() == nullptr; }, 3000));
    }
    // The search text may be loose while the name must match in full: " mizu", with its space and
    // small letter, has to bring up "Mizuho Bank", and "brasil" has to bring up "Banco do Brasil".
    void chooseBank(WithdrawalFillFormViewController *form, const char *search, const char *name)
    {
        tapRow(form, T::bank);
        auto *picker = waitForTop<WithdrawalSelectBankViewController>();
        ASSERT_NE(picker, nullptr);
        // Typing waits for the banks, because a search run before they arrive would have nothing
        // to look through.
        ASSERT_TRUE(QTest::qWaitFor([picker] { return !picker->banks().isEmpty(); }, 5000));
        QTest::keyClicks(picker->searchView(), QLatin1String(search));
        // Stays -1 when the search does not bring up the bank, so the assertion below stops before
        // a row is tapped. An index in resultDatas is also the row number in the result table.
        int row = -1;
        for (int i = 0; i < picker->resultDatas().size(); ++i)
            if (picker->resultDatas()[i].bankName == QLatin1String(name))
                row = i;
        ASSERT_GE(row, 0);
        picker->resultTable()->reloadData();
        tap(picker->resultTable()->cellForRow({0, row}));
        // The form on top is not enough: the page transition has to be over as well before rows
        // are clicked again.
        ASSERT_TRUE(QTest::qWaitFor([&] { return stack()->topViewController() == form && settle(); }, 3000));
    }
    // Asks for a code with the row's own Send button and types the code the broker sent.
    void sendAndTypeCode(WithdrawalFillFormViewController *form)
    {
        auto *codeCell = qobject_cast<WithdrawalFillCodeCell *>(cell(form, T::code));
        ASSERT_NE(codeCell, nullptr);
        CodeButton *send = codeCell->codeButton();
        QTest::mouseClick(send, Qt::LeftButton);
        // The button stays enabled while the request runs.
        EXPECT_TRUE(send->isEnabled());
        EXPECT_EQ(send->title(), QStringLiteral("Send"));
        // Counting marks the point where the request has succeeded, so the code can be read from
        // the sandbox's user store after this and not before.
        ASSERT_TRUE(QTest::qWaitFor([send] { return send->isCounting(); }, 5000));
        // The count opens at 59, and it is read straight away, within its first second.
        EXPECT_EQ(send->title(), QStringLiteral("59s"));
        const auto code =
            sandbox->api.users().lastCode(QLatin1String(ApiOperations::DemoMobile), QStringLiteral("PHONE"));
        ASSERT_TRUE(code.has_value());
        typeInto(form, T::code, *code);
    }
    // Works for Epay and Zota alike, as both info pages pass the cast to the common confirm class.
    // The confirm page must already be on top.
    void confirmWithdrawal()
    {
        auto *confirm = qobject_cast<WithdrawalConfirmViewController *>(stack()->topViewController());
        ASSERT_NE(confirm, nullptr);
        // Read before the tap, so that the check at the end shows that money left the account and
        // not just that the result page opened.
        const double before = balance();
        tap(confirm->confirmButton());
        BasePopupView *popup = shownPopup(QStringLiteral("confirmWithdrawalPopup"));
        ASSERT_NE(popup, nullptr);
        // Gives the popup time to come to rest before its button is looked up and tapped.
        QTest::qWait(800);
        tap(buttonTitled(popup, QStringLiteral("Confirm")));
        ASSERT_NE(waitForTop<WithdrawalAuditResultViewController>(), nullptr);
        EXPECT_LT(balance(), before);
    }
    void snap(QWidget *form, const char *name)
    {
        // Lets a running scroll or shake end, so that the picture shows the form at rest.
        QTest::qWait(300);
        shot(form, name);
    }

    // No test calls these two by name. They have to live from suite set-up to tear-down, for as
    // long as the server they were given answers the forms.
    static inline std::unique_ptr<BeneficiaryOperations> beneficiaries;
    static inline std::unique_ptr<KycOperations> kyc;
};

// Follows one Epay entry from the empty form to a finished withdrawal. The Submit taps in between
// check the order in which missing rows are marked: first name, issue date, bank, phone, branch,
// city, birth date, code.
TEST_F(BeneficiaryInAppTest, JapanAddsAnEpayBeneficiaryAndWithdrawsToIt)
{
    setRegion("JP");
    logged.clear();
    Logger::setSink([](LogLevel, const QString &line) { logged << line; });
    // The logger is shared by the whole program, so its level is kept here to be put back at the
    // end.
    const LogLevel minimum = Logger::minimumLevel();
    // At the lowest level nothing is filtered out ahead of the sink. With a higher minimum the
    // search for private values could pass simply because the lines were dropped.
    Logger::setMinimumLevel(LogLevel::Trace);

    auto *form = openForm<WithdrawalEpayFillViewController>(0, "EPAY");
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->isUpdate());
    // A first entry starts from the open-account information.
    ASSERT_TRUE(form->info.has_value());
    EXPECT_EQ(form->info->email, QLatin1String(ApiOperations::DemoEmail));
    EXPECT_EQ(form->info->gender, QStringLiteral("FEMALE"));
    // Three sections, not three rows: datas holds lists of rows.
    ASSERT_EQ(form->datas().size(), 3);

    // Each Submit marks the first missing row, in the form's order.
    EXPECT_EQ(submitAndMarked(form), T::firstName);
    snap(form, "beneficiary-epay-jp-errors");
    typeInto(form, T::firstName, QStringLiteral("Mia"));
    typeInto(form, T::lastName, QStringLiteral("Sato"));
    EXPECT_EQ(submitAndMarked(form), T::issueDate);
    // Confirming a date sheet without turning a wheel changes nothing.
    tapRow(form, T::issueDate);
    pickDate(false);
    EXPECT_TRUE(form->info->issueDate.isEmpty());
    tapRow(form, T::issueDate);
    pickDate();
    // Ten characters, as in 2019-04-01: four for the year, two each for month and day, and two
    // hyphens.
    EXPECT_EQ(form->info->issueDate.size(), 10);
    tapRow(form, T::expireDate);
    pickDate();
    EXPECT_EQ(submitAndMarked(form), T::bank);
    chooseBank(form, " mizu", "Mizuho Bank");
    // Epay keeps the bank id as text, whereas the Zota form keeps a number.
    EXPECT_EQ(form->info->bankId, QStringLiteral("101"));
    EXPECT_EQ(textCell(form, T::bank)->field()->text(), QStringLiteral("Mizuho Bank"));
    typeInto(form, T::cardNumber, QStringLiteral("1234567890123"));

    // The phone row: a code picked after the number is kept at once.
    typeInto(form, T::phone, QStringLiteral("9012345678"));
    // The code 81 was not typed; the row supplied it and joined it to the number with a hyphen.
    EXPECT_EQ(form->info->phone, QStringLiteral("81-9012345678"));
    auto *phone = qobject_cast<WithdrawalFillPhoneCell *>(cell(form, T::phone));
    ASSERT_NE(phone, nullptr);
    tap(phone->button());
    auto *codes = waitForTop<CountrySelectViewController>();
    ASSERT_NE(codes, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([codes] { return !codes->regions().isEmpty(); }, 5000));
    QTest::keyClicks(codes->searchView(), QStringLiteral("United"));
    // "United" can match several countries, so the row is found by its phone code, 44.
    int uk = -1;
    for (int i = 0; i < codes->resultDatas().size(); ++i)
        if (codes->resultDatas()[i].phoneCode == QStringLiteral("44"))
            uk = i;
    ASSERT_GE(uk, 0);
    codes->resultTable()->reloadData();
    tap(codes->resultTable()->cellForRow({0, uk}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stack()->topViewController() == form && settle(); }, 3000));
    EXPECT_EQ(form->info->phone, QStringLiteral("44-9012345678"));
    // The number erased, the code alone is no phone: the row is marked and nothing is sent.
    QTest::mouseClick(phone->field(), Qt::LeftButton);
    // Selecting the whole text and deleting it empties the number field but leaves the code button
    // alone, so the record keeps "44-" with nothing after the hyphen.
    QTest::keyClick(phone->field(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(phone->field(), Qt::Key_Backspace);
    EXPECT_EQ(form->info->phone, QStringLiteral("44-"));
    EXPECT_EQ(submitAndMarked(form), T::phone);
    // The desk still holds no Epay record, which shows that the refused Submit did not reach it.
    EXPECT_FALSE(demoDesk().epay.has_value());
    // The picked code outlives the erased number: typing the digits again gives 44 and not 81.
    typeInto(form, T::phone, QStringLiteral("9012345678"));
    EXPECT_EQ(form->info->phone, QStringLiteral("44-9012345678"));

    EXPECT_EQ(submitAndMarked(form), T::branch);
    typeInto(form, T::branch, QStringLiteral("Marunouchi"));
    EXPECT_EQ(submitAndMarked(form), T::city);
    typeInto(form, T::city, QStringLiteral("Tokyo"));
    typeInto(form, T::address, QStringLiteral("1-2-3 Chiyoda"));
    EXPECT_EQ(submitAndMarked(form), T::birth);
    tapRow(form, T::birth);
    pickDate();
    EXPECT_EQ(submitAndMarked(form), T::code);
    // The form opened with FEMALE, so tapping the male button is a real change. A tap on the
    // selected button would report nothing.
    auto *gender = qobject_cast<WithdrawalFillGenderCell *>(cell(form, T::gender));
    ASSERT_NE(gender, nullptr);
    tap(gender->maleButton());
    EXPECT_EQ(form->info->gender, QStringLiteral("MALE"));
    sendAndTypeCode(form);
    snap(form, "beneficiary-epay-jp-filled");

    // Tapped directly, not through submitAndMarked, which would wait five seconds for a mark that
    // must not come.
    tap(form->submitButton());
    auto *confirm = waitForTop<WithdrawalEpayInfoViewController>();
    ASSERT_NE(confirm, nullptr);
    // Back from the confirm page skips the form.
    for (ViewController *vc : stack()->viewControllers())
        EXPECT_EQ(qobject_cast<WithdrawalEpayFillViewController *>(vc), nullptr);
    ASSERT_TRUE(demoDesk().epay.has_value());
    EXPECT_EQ(demoDesk().epay->value(QStringLiteral("cardNumber")).toString(), QStringLiteral("1234567890123"));
    EXPECT_EQ(demoDesk().epay->value(QStringLiteral("branchName")).toString(), QStringLiteral("Marunouchi"));
    EXPECT_EQ(demoDesk().epay->value(QStringLiteral("gender")).toString(), QStringLiteral("MALE"));
    confirmWithdrawal();

    // Put back before the log is searched; otherwise later tests would go on filling the list at
    // the Trace level.
    Logger::setSink(nullptr);
    Logger::setMinimumLevel(minimum);
    // An empty log would pass the search below without proving anything.
    ASSERT_FALSE(logged.isEmpty());
    // The birth date came from a wheel, so its text is taken from what the desk received. It also
    // has to be non-empty, because filter matches an empty text against every line.
    const QString birth = demoDesk().epay->value(QStringLiteral("birthdayDate")).toString();
    // The phone number is searched for without its country code, so it is found after either "81-"
    // or "44-".
    for (const QString &secret : {QStringLiteral("1234567890123"), QStringLiteral("9012345678"),
                                  QStringLiteral("Marunouchi"), QStringLiteral("Sato"), birth})
        EXPECT_TRUE(logged.filter(secret).isEmpty()) << secret.toStdString();
}

// The same Epay form under another region: the CPF row is marked first, a bank code takes the
// place of the branch name, and an account type must be chosen from a list the server supplies.
TEST_F(BeneficiaryInAppTest, BrazilAsksForCpfBankCodeAndAccountType)
{
    setRegion("BR");
    auto *form = openForm<WithdrawalEpayFillViewController>(0, "EPAY");
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->accountTypes().size(), 2);
    EXPECT_EQ(submitAndMarked(form), T::cpf);
    snap(form, "beneficiary-epay-br-errors");
    // Typed with its dots and hyphen, and expected at the desk in exactly that form.
    typeInto(form, T::cpf, QStringLiteral("123.456.789-09"));
    typeInto(form, T::firstName, QStringLiteral("Ana"));
    typeInto(form, T::lastName, QStringLiteral("Souza"));
    tapRow(form, T::issueDate);
    pickDate();
    tapRow(form, T::expireDate);
    pickDate();
    chooseBank(form, "brasil", "Banco do Brasil");
    typeInto(form, T::cardNumber, QStringLiteral("0012345"));
    typeInto(form, T::phone, QStringLiteral("11987654321"));
    EXPECT_EQ(submitAndMarked(form), T::ifsc);
    // The value of this row reaches the desk under the name branchCode.
    typeInto(form, T::ifsc, QStringLiteral("0001"));
    EXPECT_EQ(submitAndMarked(form), T::accountType);
    tapRow(form, T::accountType);
    AlertController *sheet = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (sheet = shown<AlertController>()) != nullptr; }, 3000));
    ASSERT_EQ(sheet->actions().size(), 3u); // two types and Cancel
    // Actions follow the list of types, so 1 is the second type. The record keeps its code,
    // SAVINGS, while the row shows its title, "Savings account".
    sheet->tapAction(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown<AlertController>() == nullptr; }, 3000));
    EXPECT_EQ(form->info->accountType, QStringLiteral("SAVINGS"));
    EXPECT_EQ(textCell(form, T::accountType)->field()->text(), QStringLiteral("Savings account"));
    typeInto(form, T::city, QStringLiteral("Sao Paulo"));
    typeInto(form, T::address, QStringLiteral("Av. Paulista 1000"));
    tapRow(form, T::birth);
    pickDate();
    sendAndTypeCode(form);
    snap(form, "beneficiary-epay-br-filled");
    tap(form->submitButton());
    auto *confirm = waitForTop<WithdrawalEpayInfoViewController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(demoDesk().epay->value(QStringLiteral("cpf")).toString(), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(demoDesk().epay->value(QStringLiteral("branchCode")).toString(), QStringLiteral("0001"));
    confirmWithdrawal();
}

// Covers the Zota form: how bank ids become numbers, what the bank search looks at, the katakana
// name, and a code the server refuses before a good one goes through.
TEST_F(BeneficiaryInAppTest, ZotaBankAccountInJapanRefusesABankWithoutANumericId)
{
    setRegion("JP");
    auto *form = openForm<WithdrawalZotaFillViewController>(1, "ZOTA");
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->isUpdate());
    ASSERT_EQ(form->accountTypes().size(), 2);
    EXPECT_EQ(submitAndMarked(form), T::bank);
    snap(form, "beneficiary-zota-jp-errors");
    tapRow(form, T::bank);
    auto *picker = waitForTop<WithdrawalSelectBankViewController>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->searchView()->placeholderText(), QStringLiteral("Select area code"));
    // Waits for the exact number of banks, because the tap on row 3 further down relies on the
    // fourth one.
    ASSERT_TRUE(QTest::qWaitFor([picker] { return picker->banks().size() == 4; }, 5000));
    snap(picker, "beneficiary-bank-picker");
    // Only names are searched; a search without a match shows an empty result list, and clearing it the full list.
    QTest::keyClicks(picker->searchView(), QStringLiteral("33"));
    EXPECT_TRUE(picker->resultTable()->isVisible());
    EXPECT_TRUE(picker->resultDatas().isEmpty());
    picker->searchView()->selectAll();
    QTest::keyClick(picker->searchView(), Qt::Key_Backspace);
    EXPECT_FALSE(picker->resultTable()->isVisible());
    // A bank whose id does not start with a number is taken with the id 0.
    tap(picker->orv_table()->cellForRow({0, 3}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stack()->topViewController() == form && settle(); }, 3000));
    EXPECT_EQ(form->info->bankName, QStringLiteral("Japan Post Bank"));
    EXPECT_EQ(form->info->bankId, 0);
    // Picking again has to replace both the name and the id 0 kept from the first choice.
    chooseBank(form, "MUFG", "MUFG Bank");
    EXPECT_EQ(form->info->bankId, 33);
    typeInto(form, T::cardNumber, QStringLiteral("1122334455"));
    EXPECT_EQ(submitAndMarked(form), T::kanakata);
    typeInto(form, T::kanakata, QStringLiteral("デモ"));
    EXPECT_EQ(submitAndMarked(form), T::accountType);
    tapRow(form, T::accountType);
    // The Zota form offers its account types in a text sheet, where the Epay form uses an alert
    // sheet, so another class is looked for here.
    TextSheetPopupView *sheet = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (sheet = shown<TextSheetPopupView>()) != nullptr; }, 3000));
    QTest::qWait(350);
    tap(sheet->table()->cellForRow({0, 0}));
    // Waits for the record itself and not for the sheet to close, as the choice is what the next
    // Submit depends on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->info->bankAccountType == QStringLiteral("ORDINARY"); }, 3000));
    typeInto(form, T::branch, QStringLiteral("Shinjuku"));
    EXPECT_EQ(submitAndMarked(form), T::code);
    // A refused code: the server's message, and the form stays with everything typed, ready again.
    typeInto(form, T::code, QStringLiteral("0"));
    tap(form->submitButton());
    // Checked straight after the tap, while the answer is still to come; once the refusal has been
    // shown, the form must take clicks again.
    EXPECT_TRUE(form->testAttribute(Qt::WA_TransparentForMouseEvents)) << "no second Submit while sending";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return shownToasts().contains(QStringLiteral("Verification code is incorrect")); }, 5000));
    EXPECT_EQ(stack()->topViewController(), form);
    EXPECT_FALSE(form->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(demoDesk().zota.has_value());
    // typeInto adds to the field, so the refused "0" would otherwise remain part of the new code.
    textCell(form, T::code)->field()->clear();
    sendAndTypeCode(form);
    snap(form, "beneficiary-zota-jp-filled");
    tap(form->submitButton());
    ASSERT_NE(waitForTop<WithdrawalZotaInfoViewController>(), nullptr);
    ASSERT_TRUE(demoDesk().zota.has_value());
    // toInteger gives 0 for a JSON text, so this also checks that the id was sent as a number.
    EXPECT_EQ(demoDesk().zota->value(QStringLiteral("bankId")).toInteger(), 33);
    EXPECT_EQ(demoDesk().zota->value(QStringLiteral("nameInKatakana")).toString(), QStringLiteral("デモ"));
    confirmWithdrawal();
}

// Starts from a saved record, so Withdraw leads to the confirm page, and the form is reached from
// there by the modify button. Epay and Zota run through the same steps by way of their common form
// class.
TEST_F(BeneficiaryInAppTest, ModifyInformationUpdatesTheKeptRecord)
{
    setRegion("JP");
    struct Case
    {
        const char *label;
        int row;
        const char *kind;
    };
    const Case cases[] = {{"Epay", 0, "EPAY"}, {"Zota", 1, "ZOTA"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        desk(QStringLiteral("/sandbox/withdraw/beneficiary?state=saved&kind=") + QLatin1String(c.kind));
        withdrawThrough(c.row, "100");
        // Cleared after the withdrawal page has done its work, so that the checks on update and
        // add see just the requests of this case.
        sandbox->api.wire().clear();
        auto *confirm = qobject_cast<WithdrawalConfirmViewController *>(waitForTop<WithdrawalConfirmViewController>());
        ASSERT_NE(confirm, nullptr);
        tap(confirm->findChild<KitButton *>(QStringLiteral("modifyButton")));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return qobject_cast<WithdrawalFillFormViewController *>(stack()->topViewController()) && settle(); },
            3000));
        auto *form = qobject_cast<WithdrawalFillFormViewController *>(stack()->topViewController());
        ASSERT_TRUE(QTest::qWaitFor([form] { return !form->datas().isEmpty(); }, 5000));
        for (ViewController *vc : stack()->viewControllers())
            EXPECT_EQ(qobject_cast<WithdrawalConfirmViewController *>(vc), nullptr) << "the confirm page left";
        WithdrawalFillInfoCell *number = textCell(form, T::cardNumber);
        ASSERT_NE(number, nullptr);
        // The field opens with the kept number; selecting it makes the typed digits replace it.
        number->field()->selectAll();
        QTest::keyClicks(number->field(), QStringLiteral("5555666677"));
        if (c.row == 0) {
            // The kept record's document dates show in their rows, ready to be sent again.
            for (const auto &[row, date] :
                 {std::pair{T::issueDate, "2019-04-01"}, std::pair{T::expireDate, "2029-03-31"}}) {
                WithdrawalFillInfoCell *dateCell = textCell(form, row);
                ASSERT_NE(dateCell, nullptr);
                EXPECT_EQ(dateCell->field()->text(), QLatin1String(date));
            }
            // Its own bank stands: nothing to pick again.
        }
        // An update goes through the code step as well, with a newly sent code.
        sendAndTypeCode(form);
        tap(form->submitButton());
        ASSERT_NE(waitForTop<WithdrawalConfirmViewController>(), nullptr);
        // Opened with a record, the form updates it rather than adding a second one.
        EXPECT_TRUE(sandbox->api.wire().last(c.row == 0 ? QStringLiteral("/pay/withdraw/user/update")
                                                        : QStringLiteral("/pay/withdraw/zota/account/update")));
        EXPECT_FALSE(sandbox->api.wire().last(c.row == 0 ? QStringLiteral("/pay/withdraw/user/add")
                                                         : QStringLiteral("/pay/withdraw/zota/account/add")));
        // The two records name the account number differently: cardNumber for Epay,
        // bankAccountNumber for Zota.
        const QJsonObject kept = c.row == 0 ? *demoDesk().epay : *demoDesk().zota;
        EXPECT_EQ(
            kept.value(c.row == 0 ? QStringLiteral("cardNumber") : QStringLiteral("bankAccountNumber")).toString(),
            QStringLiteral("5555666677"));
        if (c.row == 0) {
            // The bank row was not touched, so the id 101 shows that the form sent back the
            // record's own bank.
            EXPECT_EQ(kept.value(QStringLiteral("bankId")).toString(), QStringLiteral("101"));
        }
        // The next case opens its pages from the root, without this case's controllers below them.
        stack()->popToRootViewController(false);
        ASSERT_TRUE(settle());
    }
}

// Covers both outcomes of a failed account type list: Japan's Zota form stays in the error state
// without rows, while the Epay forms of Argentina and Brazil are built and keep the account type
// row.
TEST_F(BeneficiaryInAppTest, AFailedListLeavesTheScreenWithoutARetry)
{
    struct Case
    {
        const char *label;
        const char *region;
        int row;
        const char *kind;
        const char *list;
        bool built; // the form is built with the list empty, or the network-error state stays
    };
    const Case cases[] = {
        {"Zota account types in Japan", "JP", 1, "ZOTA", "zotaAccountTypes", false},
        {"Epay account types in Argentina", "AR", 0, "EPAY", "accountTypes", true},
        {"Epay account types in Brazil", "BR", 0, "EPAY", "accountTypes", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        setRegion(c.region);
        // Switched on before the form opens, because the form asks for the list as it loads.
        desk(QStringLiteral("/sandbox/beneficiary/fail?on=1&list=") + QLatin1String(c.list));
        desk(QStringLiteral("/sandbox/withdraw/beneficiary?state=none&kind=") + QLatin1String(c.kind));
        withdrawThrough(c.row, "100");
        auto *form = qobject_cast<WithdrawalFillFormViewController *>(waitForTop<WithdrawalFillFormViewController>());
        ASSERT_NE(form, nullptr);
        PageLoadView *state = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Looked up anew on each pass. When the wait succeeds for a form that is not
                // built, state is set and no longer loading, so the checks below can use it.
                state = PageLoadView::pageLoadView(form);
                const bool failedShown = state && state->config() && !state->config()->isLoading;
                return c.built ? !state && !form->datas().isEmpty() : failedShown;
            },
            5000));
        if (c.built) {
            // The row has to be there even though its list of choices could not be loaded.
            EXPECT_TRUE(form->indexPathOfRow(T::accountType).has_value());
        } else {
            EXPECT_TRUE(form->datas().isEmpty());
            // Either no button was made or it is hidden: the error state offers no way to try
            // again.
            EXPECT_TRUE(!state->actionButton() || !state->actionButton()->isVisible());
            snap(form, "beneficiary-failed-account-types");
        }
        // Turned off here too and not just in TearDown, so that one case's failing list does not
        // carry over into the next.
        desk(QStringLiteral("/sandbox/beneficiary/fail?on=0&list=") + QLatin1String(c.list));
        stack()->popToRootViewController(false);
        ASSERT_TRUE(settle());
    }
}

} // namespace

namespace {

// The open-account information does not arrive with the launch.
class BeneficiaryWithoutOpenInfoTest : public BeneficiaryInAppTest
{
protected:
    void SetUp() override
    {
        // The flag and the handler have to be in place before the base set-up, during which the
        // app asks for this information.
        openInfoFails = true;
        server->setHandler(
            QStringLiteral("GET"), QStringLiteral("/trade/account/open/info"), [](const SandboxRequest &) {
                // Read at each request, so the installed handler changes from failing to answering
                // as soon as the flag is cleared.
                if (openInfoFails)
                    return SandboxReply::error(500, QStringLiteral("Open-account information unavailable"));
                return SandboxReply::envelope(
                    QJsonObject{{QStringLiteral("email"), QLatin1String(ApiOperations::DemoEmail)},
                                {QStringLiteral("underReview"), false}});
            });
        BeneficiaryInAppTest::SetUp();
    }
    void TearDown() override
    {
        // The handler is not removed, so the flag is cleared before the base tears down; requests
        // from then on get a normal answer.
        openInfoFails = false;
        BeneficiaryInAppTest::TearDown();
    }
    static inline bool openInfoFails = false;
};

TEST_F(BeneficiaryWithoutOpenInfoTest, AFirstEntryWithoutTheOpenAccountInformationHasNoRows)
{
    setRegion("US");
    // The test means nothing if the information did arrive, so that is ruled out first.
    ASSERT_FALSE(AccountManager::shared()->openInfo().has_value());
    // Done by hand and not through openForm, which waits for rows and would record a failure on a
    // form that has none.
    desk(QStringLiteral("/sandbox/withdraw/beneficiary?state=none&kind=EPAY"));
    withdrawThrough(0, "100");
    auto *form = waitForTop<WithdrawalEpayFillViewController>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([form] { return !PageLoadView::pageLoadView(form); }, 5000));
    EXPECT_TRUE(form->datas().isEmpty());
    // Submit on a form without rows sends nothing and stays.
    tap(form->submitButton());
    // Gives a page change started by mistake time to show before the top page is compared.
    QTest::qWait(300);
    EXPECT_EQ(stack()->topViewController(), form);
}

} // namespace
