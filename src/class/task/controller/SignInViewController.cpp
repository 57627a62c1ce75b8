/*
 * Loads everything the sign-in page needs in parallel, builds the page when the replies are in,
 * and refreshes it after a sign-in. Replies are stored in m_signConfig, m_signProgress and
 * m_records, and a ReplyGroup runs the next step once each enter has had its leave. The first load
 * ends in setupPages, which creates the header; a sign-in notification reloads only progress and
 * records, then shows the result and updates the existing header in place.
 */
#include "SignInViewController.h"

#include "base/controller/NavigationItem.h"
#include "base/popup/AlertPopupView.h"
#include "base/view/KitImage.h"
#include "base/view/ScreenLock.h"
#include "base/view/loading/PageLoadView.h"
#include "class/task/model/ReplyGroup.h"
#include "class/task/model/SignInPopupContent.h"
#include "class/task/view/SignInView.h"
#include "class/task/view/TaskColors.h"
#include "class/task/view/TaskHeaderView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"
#include "tool/config/CommonFrontConfigType.h"
#include "tool/config/FrontConfigModel.h"

#include <QPointer>

namespace {

// Turns popup content into a view, joining the tip parts into one text where only the highlighted
// parts take the popup colour. It does not show the popup: the callers queue it with showInQueue.
AlertPopupView *makePopup(const SignInPopupContent &content)
{
    TextAttributes contentStyle;
    contentStyle.foregroundColor = TaskColors::popupText();
    contentStyle.font = Fonts::system(18, QFont::DemiBold);
    contentStyle.alignment = Qt::AlignCenter;
    contentStyle.lineSpacing = 3;
    AttributedString tips;
    for (const SignInPopupContent::Part &part : content.tips) {
        TextAttributes style;
        style.foregroundColor = part.highlighted ? TaskColors::popupText() : Palette::subText();
        style.font = Fonts::system(14);
        style.alignment = Qt::AlignCenter;
        style.lineSpacing = 3;
        tips.append(AttributedString(part.text, style));
    }
    auto *popup =
        new AlertPopupView(KitImage::named(content.image), AttributedString(content.content, contentStyle), tips);
    popup->setObjectName(content.image);
    popup->type = 0;
    popup->controller = nullptr;
    popup->config = nullptr;
    return popup;
}

} // namespace

SignInViewController::SignInViewController(QWidget *parent)
    : TaskPagingController(parent)
{
    setObjectName(QStringLiteral("SignInViewController"));
    NotificationCenter::addNotificationObserver(
        this, CommonNotificationType::signIn,
        [this](const Notification &notification) { requestSignInProgressAgain(notification); });
}

TaskHeaderView *SignInViewController::pointsCard() const
{
    const SignInHeaderView *page = signInHeader();
    return page ? page->header() : nullptr;
}

// Null until setupPages has put a SignInHeaderView into header, and null for a header of another
// type, so callers must test it.
SignInHeaderView *SignInViewController::signInHeader() const
{
    return qobject_cast<SignInHeaderView *>(header);
}

void SignInViewController::viewDidLoad()
{
    TaskPagingController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Home_Sign_In")));
    buildCategoryContent();
    loadData();
}

// Starts the requests together and builds the page once. A failed progress, records or config
// reply still leaves the group, so it keeps its field as it was and does not hold up the page.
void SignInViewController::loadData()
{
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    QPointer<SignInViewController> self(this);
    auto group = ReplyGroup::make([self] {
        if (!self)
            return;
        hidePageLoad(self);
        self->setupPages();
        if (self->m_signProgress && self->m_signProgress->interrupt)
            makePopup(SignInPopups::signInterruptContent())->showInQueue();
    });
    // This extra enter keeps the group open while the requests are being started. Without it, a
    // lookup that answers at once could finish the group before the later requests had entered.
    // The last leave of the method gives it back.
    group->enter();
    requestIntegral(group);
    requestCategories(group);
    group->enter();
    FrontConfigModel::lookup(CommonFrontConfigType::signConfig, [self, group](const std::optional<QString> &text) {
        if (!self)
            return;
        // Missing or unreadable text leaves m_signConfig unchanged, which is an empty list on the
        // first load.
        if (text) {
            if (auto config = SignInRules::parseSignConfig(*text))
                self->m_signConfig = *config;
        }
        group->leave();
    });
    requestProgress(group);
    requestRecords(group);
    group->leave();
}

// A null group means that nobody waits for the reply: it then only updates m_signProgress.
void SignInViewController::requestProgress(const std::shared_ptr<ReplyGroup> &group)
{
    if (group)
        group->enter();
    QPointer<SignInViewController> self(this);
    ORVNetworkProvider::request<SignProgressModel>(
        ORVNetwork::signInProgress(),
        [self, group](const ResponseData<SignProgressModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            if (code == 200 && data.model)
                self->m_signProgress = data.model;
            if (group)
                group->leave();
        });
}

void SignInViewController::requestRecords(const std::shared_ptr<ReplyGroup> &group)
{
    group->enter();
    QPointer<SignInViewController> self(this);
    ORVNetworkProvider::request<SignRecordModel>(
        ORVNetwork::signRecord(),
        [self, group](const ResponseData<SignRecordModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            if (code == 200 && data.kind == ResponseData<SignRecordModel>::Kind::List) {
                // The reply is const, so a copy is normalised before it is stored; m_records
                // therefore never holds raw records.
                QList<SignRecordModel> records = data.list;
                for (SignRecordModel &record : records)
                    record.normalize();
                self->m_records = records;
            }
            group->leave();
        });
}

void SignInViewController::setupPages()
{
    // Progress is the one thing the page cannot be built without. An empty config or record list
    // is passed on as it is.
    if (!m_signProgress)
        return;
    buildPages();
    auto *page = new SignInHeaderView(m_signConfig, SignInInfo{*m_signProgress, m_records});
    setupPointsCard(page->header());
    // header points at a deleted widget between these two lines, so nothing that reads it may come
    // between them, and the pager reloads only once it is set again.
    delete header;
    header = page;
    pager()->reloadData();
}

void SignInViewController::requestSignInProgressAgain(const Notification &notification)
{
    auto lock = ScreenLock::hold(this);
    QPointer<SignInViewController> self(this);
    // Copied because the replies come after this call, when the notification may be gone.
    const QVariantMap userInfo = notification.userInfo;
    auto group = ReplyGroup::make([self, lock, userInfo] {
        lock->release();
        if (!self)
            return;
        // Both grouped replies have been handled by now, so the popup and the calendar read the
        // new progress. If a request failed, they use the values from before.
        self->showSignResultPopup(userInfo);
        if (self->m_signProgress) {
            if (SignInHeaderView *page = self->signInHeader())
                page->setInfo(SignInInfo{*self->m_signProgress, self->m_records});
        }
    });
    group->enter();
    requestRecords(group);
    requestProgress(group);
    group->leave();
    requestProgress(nullptr);
}

void SignInViewController::showSignResultPopup(const QVariantMap &userInfo)
{
    // Shows nothing without progress, without a result of the right type, or with a type string
    // that signConfigTypeFromRaw does not know.
    if (!m_signProgress || !userInfo.value(QStringLiteral("result")).canConvert<SignResultModel>())
        return;
    const auto type = signConfigTypeFromRaw(userInfo.value(QStringLiteral("type")).toString());
    if (!type)
        return;
    const SignResultModel result = userInfo.value(QStringLiteral("result")).value<SignResultModel>();
    // The box type gets the opened-box text; the other known types share the plain sign-in text.
    const SignInPopupContent content =
        *type == SignConfigType::box
            ? SignInPopups::signOpenBoxContent(result.rewardCash, result.rewardIntegral, m_signConfig, *m_signProgress)
            : SignInPopups::signSuccessContent(result.rewardCash, result.rewardIntegral, m_signConfig, *m_signProgress);
    makePopup(content)->showInQueue();
}
