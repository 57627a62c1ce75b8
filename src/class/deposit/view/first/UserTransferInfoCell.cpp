/*
 * Shows a transfer tip in a tinted bubble and rewrites its countdown every second. setModel()
 * hands over to configure(), which turns the model's time into seconds and restarts the timer;
 * each tick then lowers the count, redraws the text and resizes the bubble. The timer stops itself
 * once the count reaches zero or less.
 */
#include "UserTransferInfoCell.h"

#include "base/view/label/EdgeLabel.h"
#include "class/deposit/model/DepositAmounts.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"

#include <QPointer>

// Setup runs here rather than with the first model because text() and the update methods use the
// label without checking it.
UserTransferInfoCell::UserTransferInfoCell(QWidget *parent)
    : BaseCollectionViewCell(parent)
{
    setupIfNeeded();
}

UserTransferInfoCell::~UserTransferInfoCell()
{
    m_timer.stop();
}

void UserTransferInfoCell::setupUI()
{
    m_timer.setInterval(1000);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &UserTransferInfoCell::countdownTick);
    m_timer.start();
    m_titleLabel = new EdgeLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("transferTip"));
    m_titleLabel->setEdge(QMarginsF(10, 5, 10, 5));
    m_titleLabel->setTextColor(Palette::amber());
    // rgb() carries an alpha byte on top, and the mask leaves just the 24 colour bits.
    m_titleLabel->setBackgroundColor(Palette::rgb(Palette::amber().rgb() & 0xFFFFFF, 0.12));
    m_titleLabel->setFont(Fonts::system(10));
    m_titleLabel->setWordWrap(true);
    m_titleLabel->move(15, 0);
}

void UserTransferInfoCell::setModel(const std::optional<TransferInfoModel> &model)
{
    m_model = model;
    configure();
}

void UserTransferInfoCell::configure()
{
    if (!m_model)
        return;
    const QFontMetrics metrics(Fonts::system(10));
    const int textWidth = int(Metrics::kScreenWidth() - 50);
    const int h = metrics.boundingRect(QRect(0, 0, textWidth, 1000), Qt::TextWordWrap, m_model->transferTip()).height();
    // The 10 is the label's top and bottom edges of 5 each, so the radius is half the bubble's
    // height: 12 of text gives 11.
    m_titleLabel->setCornerRadius((h + 10) / 2.0);
    // Milliseconds to seconds: "90000" becomes 90.
    m_timeInterval = m_model->nextTime.toDouble() / 1000.0;
    updateCountdown();
    if (m_timeInterval > 0) {
        // Restarted: the first tick comes at once, then one a second.
        m_timer.start();
        QPointer<UserTransferInfoCell> self(this);
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (self)
                    self->countdownTick();
            },
            Qt::QueuedConnection);
    }
}

void UserTransferInfoCell::updateCountdown()
{
    if (!m_model)
        return;
    QString text = m_model->transferTip();
    // The tip carries a zero time as its placeholder, and the model's own text stays unchanged for
    // the next tick.
    text.replace(QLatin1String("0000:00:00"), DepositAmounts::countdownText(m_timeInterval));
    m_titleLabel->setText(text);
    // Wraps at the text width the user centre sizes the item for (the screen less 50), not the label's own guess.
    const int textWidth = int(Metrics::kScreenWidth() - 50);
    const QSize hint = m_titleLabel->sizeHint();
    // The 20 and 10 are the label's edges, left plus right and top plus bottom. A tip that fits on
    // one line keeps its natural size; a longer one gets the full text width and a measured
    // height.
    if (hint.width() - 20 <= textWidth && hint.height() <= QFontMetrics(m_titleLabel->font()).height() + 10) {
        m_titleLabel->resize(hint);
        return;
    }
    const int h =
        QFontMetrics(m_titleLabel->font()).boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, text).height();
    m_titleLabel->resize(textWidth + 20, h + 10);
}

// The text is updated before the check, so the final value is drawn too. From 2.5 the count goes
// 1.5, 0.5, -0.5 and then stops.
void UserTransferInfoCell::countdownTick()
{
    m_timeInterval -= 1;
    updateCountdown();
    if (m_timeInterval <= 0)
        m_timer.stop();
}

QString UserTransferInfoCell::text() const
{
    return m_titleLabel->text();
}
