#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "base/view/BaseView.h"
#include "class/account/kyc/model/OpenLiveUserInfoModels.h"

#include <functional>
#include <optional>

class CocoaTextField;
class EdgeLabel;
class ImageTextView;
class OpenLiveUserInfoImageItemView;
class QLabel;

// One row of the real-account form: a field, and a tip line under it when the row has one.
class OpenLiveUserInfoCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit OpenLiveUserInfoCell(const QString &reuseIdentifier = QStringLiteral("OpenLiveUserInfoCell"),
                                  QWidget *parent = nullptr);

    const std::optional<OpenLiveUserInfoCellModel> &model() const { return m_model; }
    void setModel(const std::optional<OpenLiveUserInfoCellModel> &model);
    CocoaTextField *field() const { return m_field; }
    QLabel *tipLabel() const { return m_tipLabel; }
    // 80 points, plus the tip's height and 9 when there is a tip.
    static int heightFor(const QString &tip);

protected:
    void setupUI() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void textChanged(const QString &text);

    std::optional<OpenLiveUserInfoCellModel> m_model;
    CocoaTextField *m_field = nullptr;
    QLabel *m_tipLabel = nullptr;
    QWidget *m_line = nullptr;
};

// The form's title and subtitle.
class OpenLiveUserInfoHeaderView : public BaseView
{
    Q_OBJECT
public:
    explicit OpenLiveUserInfoHeaderView(QWidget *parent = nullptr);
};

// Under the rows: the country notice, the link to the upload instructions, the photo tiles the region asks for
// and the format notice.
class OpenLiveUserInfoFooterView : public BaseView
{
    Q_OBJECT
public:
    explicit OpenLiveUserInfoFooterView(QWidget *parent = nullptr);

    std::function<void(OpenLiveUserInfoImageItemType, const QString &)> imageUploadCompletion;
    std::function<void()> infoAction;
    bool needAddress = false;
    bool needSelfie = false;

    // Reads the two flags once: set them before.
    void setupUI();
    const QList<OpenLiveUserInfoImageItemView *> &items() const { return m_items; }
    ImageTextView *titleView() const { return m_titleView; }
    // The link's text, without a trailing " >>".
    static QString linkText(const QString &localizedText);

private:
    EdgeLabel *m_countryTipLabel = nullptr;
    ImageTextView *m_titleView = nullptr;
    QList<OpenLiveUserInfoImageItemView *> m_items;
    QLabel *m_imageTipLabel = nullptr;
};
