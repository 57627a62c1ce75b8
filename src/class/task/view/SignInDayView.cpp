/*
 * Draws one calendar day and, for today's day, sends the sign-in request. configure() turns a
 * model into colours, picture and texts and can be called again for a new state. The word under
 * the day is normally a sibling widget, so each move of the day has to be followed by
 * placeTitle(). A successful sign-in is only posted as a notification; the day keeps its look
 * until someone calls configure() again.
 */
#include "SignInDayView.h"

#include "TaskColors.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ScreenLock.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/NotificationCenter.h"

#include <QLabel>
#include <QPointer>

SignInDayView::SignInDayView(const SignInDayModel &model, QWidget *parent)
    : QWidget(parent)
{
    resize(int(SignInRules::dayWidth), int(SignInRules::dayHeight));
    m_container = new KitView(this);
    m_container->setCornerRadius(5);
    m_container->setClipsChildren(true);
    m_container->setGeometry(0, 0, width(), 43);
    m_imageView = new QLabel(m_container);
    m_imageView->setScaledContents(true);
    // Half of the remaining width on each side centres the 15-wide picture.
    m_imageView->setGeometry((width() - 15) / 2, 5, 15, 15);
    QFont amountFont = Fonts::din(10);
    amountFont.setBold(true);
    m_amountL = makeLabel(QString(), amountFont, TaskColors::dayAmount(), m_container);
    m_amountL->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_amountL->setWordWrap(false);
    m_amountL->setGeometry(0, 23, width(), 14);
    // A day's word can be wider than the day: the label hangs over the gaps on either side, so it sits in the
    // calendar card beside the day rather than inside it (a child is cut at its parent's edges), and lets taps
    // through to the day under it.
    m_titleL = makeLabel(QString(), Fonts::system(10, QFont::Medium), TaskColors::dayTitle(), parent ? parent : this);
    m_titleL->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_titleL->setWordWrap(false);
    m_titleL->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeTitle();
    configure(model);
    // The tap action holds a guarded pointer, so it does nothing once the day is gone.
    QPointer<SignInDayView> self(this);
    addTapAction(this, [self](QWidget *) {
        if (self)
            self->signIn();
    });
}

SignInDayView::~SignInDayView()
{
    // A label in the parent would outlive the day, so it is deleted here. If the parent has
    // already destroyed it, the guarded pointer is null; a label inside the day is left to Qt's
    // child cleanup.
    if (m_titleL && m_titleL->parent() != this)
        delete m_titleL.data();
}

void SignInDayView::placeTitle()
{
    if (!m_titleL)
        return;
    // Geometry is relative to the label's parent: inside the day the origin is zero, beside it the
    // day's own position. A day at x = 20 gets a label from x = 10 that is 20 wider than the day.
    const QPoint origin = m_titleL->parentWidget() == this ? QPoint() : pos();
    m_titleL->setGeometry(origin.x() - kTitleOverhang, origin.y() + 43, width() + 2 * kTitleOverhang,
                          int(SignInRules::dayHeight) - 43);
}

void SignInDayView::moveTo(const QPoint &position)
{
    // Qt holds back the move event of a hidden widget until it is shown, so the label is placed
    // here without waiting for moveEvent().
    move(position);
    placeTitle();
}

void SignInDayView::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    placeTitle();
}

void SignInDayView::configure(const SignInDayModel &model)
{
    m_title = model.title;
    m_amount = model.amount;
    m_isBox = model.isBox;
    m_style = model.style;
    // Only a selected day gets the orange box, the white amount and the opened or completed
    // picture. Today's day keeps the pale box and differs from a normal one just by its orange
    // word.
    const bool selected = m_style == SignInDayStyle::selected;
    m_container->setBackgroundColor(selected ? TaskColors::signOrange() : TaskColors::dayPale());
    if (selected)
        m_imageName = m_isBox ? QStringLiteral("icon_task_box_open") : QStringLiteral("icon_signin_coin_completed");
    else
        m_imageName = m_isBox ? QStringLiteral("icon_task_box") : QStringLiteral("icon_task_coin");
    m_imageView->setPixmap(KitImage::named(m_imageName));
    setLabelColor(m_amountL, selected ? Palette::whiteText() : TaskColors::dayAmount());
    setLabelColor(m_titleL, m_style == SignInDayStyle::normal ? TaskColors::dayTitle() : TaskColors::signOrange());
    m_amountL->setText(m_amount);
    m_titleL->setText(m_title);
}

void SignInDayView::signIn()
{
    // Taps on days that are normal or already selected end here without a request.
    if (m_style != SignInDayStyle::today)
        return;
    auto lock = ScreenLock::hold(KeyWindow::topViewController());
    QPointer<SignInDayView> self(this);
    // The kind is read before the request goes out, so a configure() call while it runs cannot
    // change what is announced.
    const SignConfigType type = m_isBox ? SignConfigType::box : SignConfigType::integral;
    ORVNetworkProvider::request<SignResultModel>(
        ORVNetwork::signIn(),
        [lock, self, type](const ResponseData<SignResultModel> &data, qint64 code, const QString &) {
            // The lock is released before any check, so a failed reply or a day destroyed
            // meanwhile still frees the screen.
            lock->release();
            if (!self || code != 200 || !data.model)
                return;
            NotificationCenter::shared().post(CommonNotificationType::signIn,
                                              {{QStringLiteral("type"), rawValue(type)},
                                               {QStringLiteral("result"), QVariant::fromValue(*data.model)}});
        });
}
