/*
 * Shows four title and value rows under a rich-text header and passes the press of a bottom button
 * to a callback. viewDidLoad copies name and cardNumber into the row pairs, so the owner must set
 * them before the view loads; a later change does not reach the rows. nextBlock is read at the
 * press and may be set at any time before it.
 */
#include "OpenLiveUserInfoViewController.h"

#include "base/cell/BaseTextCell.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "class/login/manager/UserManager.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>

OpenLiveUserInfoViewController::OpenLiveUserInfoViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("OpenLiveUserInfoViewController"));
    setHidesBottomBarWhenPushed(true);
}

void OpenLiveUserInfoViewController::setupUI()
{
    BaseTableViewController::setupUI();
    QWidget *header = orv_tableHeader();
    auto *label = new QLabel(header);
    label->setObjectName(QStringLiteral("infoHeader"));
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    // A font set in points reports pixelSize() as -1, so its point size is used instead: 14 points
    // become 14px. Weights fold to two steps, 500 from Medium up and 400 below. The text is
    // escaped, so an ampersand in a translation shows as itself, and it goes in with the colour in
    // one arg call, so a %1 inside it is not replaced.
    const auto span = [](const QString &text, const QFont &font, const QColor &color) {
        return QStringLiteral("<span style=\"font-size:%1px; font-weight:%2; color:%3\">%4</span>")
            .arg(font.pixelSize() > 0 ? font.pixelSize() : int(font.pointSizeF()))
            .arg(font.weight() >= QFont::Medium ? 500 : 400)
            .arg(color.name(), text.toHtmlEscaped());
    };
    label->setText(
        QStringLiteral("<div style=\"line-height:130%\">") +
        span(localized(QStringLiteral("Open_Data_Title")), Fonts::system(20, QFont::Medium), Palette::text()) +
        QStringLiteral("<br><br>") +
        span(localized(QStringLiteral("Open_Data_SubTitle")), Fonts::system(14), Palette::subText()) +
        QStringLiteral("</div>"));
    AnchorLayout::make(label)
        .left(leftOf(header), 15)
        .right(rightOf(header), -15)
        .top(topOf(header), 15)
        .bottom(bottomOf(header), -15);
}

void OpenLiveUserInfoViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    orv_table()->registerCell<BaseTextCell>();
    orv_table()->setRowHeight(65);
    orv_table()->setSeparatorStyle(TableView::SeparatorStyle::SingleLine);
    orv_table()->setSeparatorColor(Palette::line());
    orv_table()->setSeparatorInset(QMarginsF(15, 0, 15, 0));
    QPointer<OpenLiveUserInfoViewController> self(this);
    m_nextButton = addBottomButton(localized(QStringLiteral("Btn_Next")), [self] {
        if (self)
            self->goNext();
    });
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    const auto &user = UserManager::shared().userModel();
    // The order here is the row order; without a user, mobile and e-mail show as empty.
    m_pairs = {{localized(QStringLiteral("Open_Data_RealName")), name},
               {localized(QStringLiteral("Open_Data_Certificate")), cardNumber},
               {localized(QStringLiteral("Open_Data_Mobile")), user ? user->mobile : QString()},
               {localized(QStringLiteral("Open_Data_Email")), user ? user->email : QString()}};
    // One entry for each pair. cellForRow takes only the row index, so the numbers do not matter
    // there, but their count must follow m_pairs.
    setOrv_datas({0, 1, 2, 3});
    orv_table()->reloadData();
}

void OpenLiveUserInfoViewController::resizeEvent(QResizeEvent *event)
{
    BaseTableViewController::resizeEvent(event);
    if (isViewLoaded())
        layoutTableHeader();
}

TableViewCell *OpenLiveUserInfoViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<BaseTextCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextCell")));
    cell->setupIfNeeded();
    // value() gives an empty pair for a row out of range, and the const reference keeps the
    // returned temporary alive to the end of the method.
    const auto &pair = m_pairs.value(indexPath.row);
    cell->titleLabel()->setText(pair.first);
    cell->contentLabel()->setText(pair.second);
    QPalette title = cell->titleLabel()->palette();
    title.setColor(QPalette::WindowText, Palette::text());
    cell->titleLabel()->setPalette(title);
    QPalette content = cell->contentLabel()->palette();
    content.setColor(QPalette::WindowText, Palette::subText());
    cell->contentLabel()->setPalette(content);
    return cell;
}

void OpenLiveUserInfoViewController::goNext()
{
    // Calling an empty std::function throws, so without a callback the press does nothing.
    if (nextBlock)
        nextBlock();
}
