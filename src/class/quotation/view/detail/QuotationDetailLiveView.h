#pragma once

#include "class/live/model/LiveListModel.h"

#include <QWidget>

#include <functional>
#include <optional>

class ImageView;
class KitView;
class QLabel;

// The card under the detail header that advertises a live broadcast of the symbol: cover, heading and title. A tap
// opens the broadcast's live room.
class QuotationDetailLiveView : public QWidget
{
    Q_OBJECT
public:
    explicit QuotationDetailLiveView(QWidget *parent = nullptr);

    // Opens an app link (the router).
    std::function<void(const QString &url)> openURL;

    // None keeps what the card shows.
    void setModel(const std::optional<LiveListModel> &model);
    const std::optional<LiveListModel> &model() const { return m_model; }
    QString descText() const;

    // "tallyvane://qmz/app/living?recordId=<id>".
    static QString liveURL(qint64 id);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::optional<LiveListModel> m_model;
    KitView *m_container = nullptr;
    ImageView *m_imageView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_descLabel = nullptr;
};
