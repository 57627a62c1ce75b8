#include "base/cell/form/BaseHintOnBorderFieldCell.h"

#include "base/view/ViewExtensions.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/textfield/CocoaTextField.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

namespace {

// The 1-point rounded ring just outside the field.
class OutlineView : public QWidget
{
public:
    using QWidget::QWidget;
    QColor color = Palette::lightBorder();
    double radius = 15;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(color, 1));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
};

constexpr int fieldHeight = 56;
constexpr int kFieldTop = 11;

} // namespace

BaseHintOnBorderFieldCell::BaseHintOnBorderFieldCell(QWidget *parent)
    : BaseTableViewCell(QStringLiteral("BaseHintOnBorderFieldCell"), parent)
{}

void BaseHintOnBorderFieldCell::setupUI()
{
    auto *outline = new OutlineView(contentView());
    m_bottomView = outline;
    m_field = CocoaTextField::makeStandardField();
    m_field->hintOnBorder = true;
    m_field->setActiveHintColor(Palette::theme());
    m_field->setBorderColor(Qt::transparent);
    m_field->setParent(contentView());
    m_field->setGeometry(15, kFieldTop, int(Metrics::kScreenWidth()) - 30, fieldHeight);
    outline->radius = m_field->cornerRadius();
    connect(m_field, &QLineEdit::textEdited, this, &BaseHintOnBorderFieldCell::textChanged);
    QResizeEvent laidOut(size(), size());
    resizeEvent(&laidOut);
}

QColor BaseHintOnBorderFieldCell::outlineColor() const
{
    return static_cast<OutlineView *>(m_bottomView)->color;
}

int BaseHintOnBorderFieldCell::heightWithErrorLine()
{
    // The field, then the error line padding / 4 under it (see CocoaTextField::layoutErrorLabel), then a margin.
    const double errorLine = QFontMetricsF(Fonts::system(12)).height();
    return kFieldTop + fieldHeight + int(std::ceil(CocoaTextField::kDefaultPadding / 4 + errorLine)) + 6;
}

void BaseHintOnBorderFieldCell::resizeEvent(QResizeEvent *event)
{
    BaseTableViewCell::resizeEvent(event);
    if (!m_field)
        return;
    // Centred in a row of the usual 78 points; a taller row keeps the field at the top and the room below for the
    // error line.
    const int top = std::min(kFieldTop, (height() - fieldHeight) / 2);
    m_field->setGeometry(15, top, width() - 30, fieldHeight);
    m_bottomView->setGeometry(m_field->geometry().adjusted(-1, -1, 1, 1));
    if (m_rightLabel)
        m_rightLabel->move(m_field->width() - m_rightLabel->width(), (fieldHeight - m_rightLabel->height()) / 2);
}

void BaseHintOnBorderFieldCell::setModel(const std::optional<BaseFieldCellModel> &model)
{
    if (!model)
        return;
    setupIfNeeded();
    m_model = model;
    delete m_rightLabel;
    m_rightLabel = nullptr;
    int rightInset = 0;
    if (model->rightText) {
        m_rightLabel = new EdgeLabel(m_field);
        m_rightLabel->setEdge(QMarginsF(0, 0, 15, 0));
        m_rightLabel->setText(*model->rightText);
        m_rightLabel->setTextColor(Palette::text());
        m_rightLabel->setFont(Fonts::system(14));
        m_rightLabel->sizeToFit();
        m_rightLabel->move(m_field->width() - m_rightLabel->width(), (fieldHeight - m_rightLabel->height()) / 2);
        m_rightLabel->show();
        rightInset = m_rightLabel->width();
    }
    m_field->setRightInset(rightInset);
    m_field->setPlaceholder(model->placeholder);
    m_field->setText(model->title);
}

void BaseHintOnBorderFieldCell::textChanged(const QString &text)
{
    // An edit fades only the field's error line out (the field does that); the red outline stays.
    if (m_model && m_model->textChangedBlock)
        m_model->textChangedBlock(text);
}

void BaseHintOnBorderFieldCell::showError(const QString &message)
{
    setupIfNeeded();
    // Form errors take the fixed red, not the scheme's fall colour.
    static_cast<OutlineView *>(m_bottomView)->color = Palette::red();
    m_bottomView->update();
    m_field->showError(message);
    shake(m_field, 5);
}
