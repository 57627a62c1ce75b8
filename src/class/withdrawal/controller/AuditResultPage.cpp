/*
 * Runs the shared part of an audit page: navigation items, the table of steps and the ways out.
 * Once the view has loaded, a subclass passes its data through setSteps and setAmountHeader; the
 * row methods then read the stored steps. Both the back item and the back swipe depend on the
 * subclass's openedFromRecord, while the bottom button goes straight to the root.
 */
#include "AuditResultPage.h"

#include "base/KitScreen.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>

AuditResultPage::AuditResultPage(QWidget *parent)
    : BaseTableViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void AuditResultPage::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Audit_Title")));
    auto *back = new KitButton;
    back->setObjectName(QStringLiteral("backItem"));
    back->setImage(KitImage::named(QStringLiteral("icon_back")));
    back->setFixedSize(44, 44);
    // The button closures hold a QPointer, which turns null when the page is destroyed, so a late
    // tap does nothing instead of reaching a dead page.
    QPointer<AuditResultPage> self(this);
    back->addTapAction([self](KitButton *) {
        if (self)
            self->backAction();
    });
    navigationItem()->setLeftBarButtonItem(back);
    orv_table()->registerCell<AuditStepCell>();
    m_submitButton = addBottomButton(localized(QStringLiteral("Audit_BackToPlatform")), [self] {
        if (self)
            self->backToPlatform();
    });
}

QPixmap AuditResultPage::stepImage(const QString &name)
{
    // An empty name skips the lookup and gives a null pixmap, which stands for a step without an
    // image.
    return name.isEmpty() ? QPixmap() : KitImage::named(name);
}

QColor AuditResultPage::stepTextColor()
{
    return Palette::text();
}

void AuditResultPage::setAmountHeader(const QString &amount)
{
    auto *header = new QLabel;
    header->setObjectName(QStringLiteral("amountHeader"));
    header->setAlignment(Qt::AlignCenter);
    header->setTextFormat(Qt::RichText);
    // The amount is escaped because the label reads rich text, where a "<" would otherwise begin a
    // tag. Passing the four values to one arg call fills the markers in a single pass, so a "%1"
    // inside a value is not replaced again.
    header->setText(
        QStringLiteral("<span style=\"color:%1; font-size:24pt; font-weight:500\">USD </span>"
                       "<span style=\"color:%2; font-family:'%3'; font-size:24pt; font-weight:700\">%4</span>")
            .arg(Palette::text().name(), Palette::theme().name(), Fonts::din(24).family(), amount.toHtmlEscaped()));
    header->resize(int(KitScreen::width()), 54);
    orv_table()->setTableHeaderView(header);
}

TableViewCell *AuditResultPage::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<AuditStepCell *>(table->dequeueReusableCell(QStringLiteral("AuditStepCell")));
    cell->configure(indexPath.row, m_steps);
    return cell;
}

double AuditResultPage::heightForRow(TableView *table, IndexPath indexPath)
{
    // A row outside the stored steps gets height 0 instead of an invalid read. Before layout the
    // table's width may be 0, and the screen's width is then used for measuring.
    if (indexPath.row < 0 || indexPath.row >= int(m_steps.size()))
        return 0;
    return AuditStepCell::height(m_steps[size_t(indexPath.row)],
                                 table->width() > 0 ? table->width() : KitScreen::width());
}

void AuditResultPage::backAction()
{
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    // There are three cases: no order yet or opened from the records goes back one step, and
    // opened after a submission goes to the root. The empty case has to be tested before the value
    // is read.
    const std::optional<bool> fromRecord = openedFromRecord();
    if (!fromRecord || *fromRecord)
        nav->popViewController(true);
    else
        nav->popToRootViewController(true);
}

void AuditResultPage::backToPlatform()
{
    if (NavigationController *nav = navigationController())
        nav->popToRootViewController(true);
}
