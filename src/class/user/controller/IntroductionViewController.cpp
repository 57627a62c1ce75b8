/*
 * Turns a parsed rule text into a scrolling page. pushIntroductionPage() parses the text and
 * creates the page only when that succeeds; viewDidLoad() then walks the blocks in order and
 * stacks labels and tables in one column. The blocks are kept as a copy and read once, at load.
 */
#include "IntroductionViewController.h"

#include "UserScreens.h"
#include "base/KitScreen.h"
#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/ViewExtensions.h"
#include "base/view/form/FormView.h"
#include "base/view/scroll/ScrollView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/RequestContext.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QVBoxLayout>

IntroductionViewController::IntroductionViewController(const QList<IntroductionText::Block> &blocks, bool showTables,
                                                       QWidget *parent)
    : BaseViewController(parent)
    , m_blocks(blocks)
    , m_showTables(showTables)
{
    setObjectName(QStringLiteral("IntroductionViewController"));
    setHidesBottomBarWhenPushed(true);
}

void IntroductionViewController::pushIntroductionPage(const std::optional<QString> &text, bool showTables)
{
    if (!text)
        return;
    // The parser picks the text by the stored app language. A text that cannot be parsed ends
    // here, so no empty page is pushed.
    const auto blocks = IntroductionText::parse(*text, RequestContext::shared().storedAppLanguage());
    if (!blocks)
        return;
    UserScreens::pushOnTop(new IntroductionViewController(*blocks, showTables));
}

QWidget *IntroductionViewController::content() const
{
    // Null until viewDidLoad() has created the scroll view.
    return m_scroll ? m_scroll->contentView() : nullptr;
}

void IntroductionViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Introduction")));
    m_scroll = new ScrollView(this);
    AnchorLayout::make(m_scroll).edges(this);
    QWidget *content = m_scroll->contentView();
    const double W = KitScreen::width();
    // The page shows a list of pieces one under another; a box column is all it needs.
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(15, 15, 15, 15);
    column->setSpacing(0);
    const auto paragraph = [content, column](const QString &text, const QFont &font) {
        // The added line break leaves an empty line under each paragraph, which does the work of
        // the column's spacing of 0.
        QLabel *label = makeLabel(text + QStringLiteral("\n"), font, Palette::text(), content);
        label->setWordWrap(true);
        column->addWidget(label);
    };
    for (const IntroductionText::Block &block : m_blocks) {
        if (block.table) {
            if (!m_showTables || block.rows.isEmpty())
                continue;
            auto *form = new FormView(content);
            form->setObjectName(QStringLiteral("ruleTable"));
            form->datas = block.rows;
            // The width left between the two margins of 15: a screen of 375 gives a table of 345.
            form->viewWidth = W - 30;
            // The rows and the width are set before measuring, and the size is fixed last, once
            // measuring and building are done and size() can be read.
            form->measure();
            form->buildViews();
            form->drawGrid();
            form->setFixedSize(form->size());
            column->addWidget(form);
            column->addSpacing(20);
            // A table block ends here, so a title or content it may carry is not shown.
            continue;
        }
        if (!block.title.isEmpty())
            paragraph(block.title, Fonts::system(14, QFont::DemiBold));
        if (!block.content.isEmpty())
            paragraph(block.content, Fonts::system(14));
    }
    column->addStretch();
    // The content and the scroll area take the same screen width, so the page scrolls up and down
    // only.
    content->setFixedWidth(int(W));
    content->adjustSize();
    m_scroll->setContentSize(QSizeF(W, content->sizeHint().height()));
}
