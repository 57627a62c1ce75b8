/*
 * Lays out the feedback form in a scrolling column and ties its fields to two controllers held in
 * the page's registry. Edits flow from the fields into FeedBackController as they happen, so
 * confirming only has to call commit(), which reads the stored texts and the pictures from
 * UploadController. The outcome returns as signals: a toast, then on success a request to leave.
 * Widgets are created empty, and retranslate() fills in their wording, both at the end of
 * construction and on each locale change.
 */
#include "FeedBackPage.h"

#include "pages/config/AppTheme.h"
#include "pages/global/ModuleContext.h"
#include "pages/tools/StringUtils.h"
#include "pages/ui/page/feedback/FeedBackController.h"
#include "pages/ui/page/feedback/ImageAddWidget.h"
#include "pages/widget/DesignScale.h"
#include "pages/widget/DragScroll.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lumen {

namespace {

// Leaves the text format to the caller: the two headings that carry a note are switched to rich
// text afterwards.
QLabel *heading()
{
    auto *label = new QLabel;
    label->setStyleSheet(
        QStringLiteral("color: %1; font-size: 16px; font-weight: 700;").arg(AppTheme::css(AppTheme::titleText)));
    return label;
}

// Bare declarations without a selector, so callers can append their own or wrap them in one, as
// the picture box does.
QString boxStyle()
{
    return QStringLiteral("background: %1; border: none; border-radius: 8px;").arg(AppTheme::css(AppTheme::inputFill));
}

// "Heading (note)" on one line: the heading bold, the note small and grey.
QString headingWithNote(const QString &heading, const QString &note)
{
    // The texts are escaped because the result is read as HTML: "A & B" becomes "A &amp; B". The
    // three values go in with a single arg() call, so a "%1" inside a translated text is not taken
    // for a placeholder.
    return QStringLiteral("%1<span style=\"color: %2; font-size: 12px; font-weight: 400;\">%3</span>")
        .arg(heading.toHtmlEscaped(), AppTheme::css(AppTheme::subText), note.toHtmlEscaped());
}

} // namespace

// The order matters here: controllers first, then the widgets that use them, then the connections,
// and retranslate() last. m_controller and m_upload hold no usable value until they are looked up
// in the body.
FeedBackPage::FeedBackPage(ModuleContext *context, QWidget *parent)
    : ModulePage(context, QStringLiteral("Me_FeedBack"), parent)
    , m_problem(new QPlainTextEdit)
    , m_contact(new QLineEdit)
    , m_problemTitle(heading())
    , m_uploadTitle(heading())
    , m_contactTitle(heading())
    , m_adopt(new QLabel)
    , m_confirm(new QPushButton)
{
    setObjectName(QStringLiteral("feedBackPage"));
    // The palette's Window colour is painted only when this is on.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, AppTheme::color(AppTheme::white));
    setPalette(pal);

    // The route's controllers, made on first lookup and gone with the page.
    controllers().lazyPut<UploadController>(
        [context] { return std::make_unique<UploadController>(context->channel()); });
    // The factory looks up the upload controller instead of making one, so the pictures sent are
    // the ones the grid shows. The upload controller's registration must therefore be in place
    // before this one is first looked up.
    controllers().lazyPut<FeedBackController>([this, context] {
        return std::make_unique<FeedBackController>(context->http(), controllers().find<UploadController>(),
                                                    [context](const QString &key) { return context->tr(key); });
    });
    // Plain pointers kept for the connections below; the registry keeps ownership, so the page
    // must not delete them.
    m_upload = controllers().find<UploadController>();
    m_controller = controllers().find<FeedBackController>();

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("feedBackScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the body take the viewport's width and wrap its texts, which is why no horizontal bar
    // is needed.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("feedBackBody"));
    // Named by id so that the background stays on the body and is not inherited by the fields and
    // labels inside it.
    body->setStyleSheet(QStringLiteral("#feedBackBody { background: %1; }").arg(AppTheme::css(AppTheme::white)));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(15, 15, 15, 15);
    column->setSpacing(0);

    column->addWidget(m_problemTitle);
    column->addSpacing(8);
    m_problem->setObjectName(QStringLiteral("feedBackProblem"));
    m_problem->setFixedHeight(152);
    m_problem->setStyleSheet(
        boxStyle() +
        QStringLiteral(" padding: 6px; color: %1; font-size: 14px;").arg(AppTheme::css(AppTheme::titleText)));
    // Tab moves on to the next field instead of typing a tab into the text.
    m_problem->setTabChangesFocus(true);
    QPalette hint = m_problem->palette();
    hint.setColor(QPalette::PlaceholderText, AppTheme::color(AppTheme::subText));
    m_problem->setPalette(hint);
    column->addWidget(m_problem);
    column->addSpacing(12);

    m_uploadTitle->setObjectName(QStringLiteral("feedBackUploadTitle"));
    m_uploadTitle->setTextFormat(Qt::RichText);
    column->addWidget(m_uploadTitle);
    column->addSpacing(8);
    auto *pictureBox = new QWidget;
    pictureBox->setObjectName(QStringLiteral("pictureBox"));
    pictureBox->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the rounded fill off the tiles inside the box.
    pictureBox->setStyleSheet(QStringLiteral("#pictureBox { %1 }").arg(boxStyle()));
    auto *pictureLayout = new QVBoxLayout(pictureBox);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    // The grid and UploadController::openGallery() work from the same limit, so the add tile
    // disappears exactly when the controller would refuse another picture.
    pictureLayout->addWidget(new ImageAddWidget(context, m_upload, FeedBackRules::maxImages));
    column->addWidget(pictureBox);
    column->addSpacing(12);

    m_contactTitle->setTextFormat(Qt::RichText);
    column->addWidget(m_contactTitle);
    column->addSpacing(8);
    m_contact->setObjectName(QStringLiteral("feedBackContact"));
    m_contact->setFixedHeight(36);
    // The line edit enforces its own limit. QPlainTextEdit has no such setting, so the problem
    // text is cut in the textChanged handler below.
    m_contact->setMaxLength(FeedBackRules::maxContact);
    m_contact->setStyleSheet(boxStyle() + QStringLiteral(" padding: 8px 15px; color: %1; font-size: 12px; "
                                                         "font-weight: 700;")
                                              .arg(AppTheme::css(AppTheme::titleText)));
    column->addWidget(m_contact);
    column->addSpacing(12);

    m_adopt->setObjectName(QStringLiteral("feedBackAdopt"));
    m_adopt->setTextFormat(Qt::RichText);
    m_adopt->setWordWrap(true);
    column->addWidget(m_adopt);
    column->addSpacing(12);

    m_confirm->setObjectName(QStringLiteral("feedBackConfirm"));
    m_confirm->setCursor(Qt::PointingHandCursor);
    m_confirm->setMinimumHeight(40);
    m_confirm->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: "
                                            "20px; padding: 4px 12px; font-size: 14px; }")
                                 .arg(AppTheme::css(AppTheme::theme), AppTheme::css(AppTheme::white)));
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(12, 12, 12, 12);
    buttonRow->addWidget(m_confirm);
    column->addLayout(buttonRow);
    column->addStretch(1);
    // The scroll area takes ownership of the body, and with it everything in the column.
    scroll->setWidget(body);
    DragScroll::install(scroll);
    content()->addWidget(scroll);

    // The problem text stops at its 200th character; every edit is kept in the controller.
    connect(m_problem, &QPlainTextEdit::textChanged, this, [this] {
        QString text = m_problem->toPlainText();
        // Pasting 50 characters into a text of 180 gives 230, and the last 30 are dropped, even
        // when the paste went into the middle.
        if (text.size() > FeedBackRules::maxContent) {
            text.truncate(FeedBackRules::maxContent);
            // Without the blocker setPlainText() would emit textChanged and run this handler again
            // from within itself. It lasts to the end of this block.
            const QSignalBlocker block(m_problem);
            m_problem->setPlainText(text);
            // setPlainText() puts the cursor back at the start, so typing on would otherwise
            // insert before the text.
            m_problem->moveCursor(QTextCursor::End);
        }
        // Stored after the cut, so the controller gets at most maxContent characters from here.
        m_controller->setContent(text);
    });
    connect(m_contact, &QLineEdit::textChanged, this, [this](const QString &text) { m_controller->setContact(text); });
    connect(m_confirm, &QPushButton::clicked, m_controller, &FeedBackController::commit);
    connect(m_controller, &FeedBackController::toast, this, &ModulePage::showToast);
    connect(m_controller, &FeedBackController::sent, this, [this] {
        // The answer can come after the page has gone from view; leave() asks the root to go back,
        // which should not happen on behalf of a page no longer on show.
        if (isVisible())
            leave();
    });
    // Needs every label above to exist. Inside the constructor the call runs this class's version.
    retranslate();
}

void FeedBackPage::retranslate()
{
    ModulePage::retranslate();
    const ModuleContext *c = context();
    m_problemTitle->setText(c->tr(QStringLiteral("FeedBack_Problem_Description")));
    m_problem->setPlaceholderText(c->tr(QStringLiteral("FeedBack_Problem_Placeholder")));
    DesignScale::setRichText(m_uploadTitle, headingWithNote(c->tr(QStringLiteral("FeedBack_Upload_Image")),
                                                            c->tr(QStringLiteral("FeedBack_Image_Tip"))));
    DesignScale::setRichText(m_contactTitle, headingWithNote(c->tr(QStringLiteral("FeedBack_Contact")),
                                                             c->tr(QStringLiteral("FeedBack_Contact_Tip"))));
    QString adopt;
    // The tip is one translated string split into runs; each run becomes its own span, highlighted
    // ones in the theme colour and the others grey. Escaping is done per run, so only the spans
    // added here act as markup.
    for (const StringUtils::TextRun &run : StringUtils::resStringSpan(c->tr(QStringLiteral("FeedBack_Adopt_Tip"))))
        adopt +=
            QStringLiteral("<span style=\"color: %1; font-size: 12px;\">%2</span>")
                .arg(AppTheme::css(run.highlighted ? AppTheme::theme : AppTheme::subText), run.text.toHtmlEscaped());
    DesignScale::setRichText(m_adopt, adopt);
    m_confirm->setText(c->tr(QStringLiteral("Btn_Confirm")));
}

} // namespace lumen
