#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/community/model/AnalyseModel.h"

#include <functional>
#include <optional>

class EdgeLabel;
class ImageTextView;
class QLabel;

// One market analysis: the symbol with its bullish or bearish tag and the subscribe control, the body text, the
// creation time, the like control and the view count. Taps on the two controls go to the list's blocks.
class AnalyseCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit AnalyseCell(const QString &reuseIdentifier = QStringLiteral("AnalyseCell"), QWidget *parent = nullptr);

    const std::optional<AnalyseModel> &model() const { return m_model; }
    // Renders the row; none leaves the previous contents.
    void setModel(const std::optional<AnalyseModel> &model);
    bool subscribeFlag() const { return m_subscribeFlag; }
    void setSubscribeFlag(bool subscribed);

    std::function<void()> likeBlock;
    std::function<void()> subscribeBlock;

    QLabel *titleLabel() const { return m_titleLabel; }
    EdgeLabel *typeLabel() const { return m_typeLabel; }
    ImageTextView *subcribeView() const { return m_subcribeView; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    ImageTextView *likeView() const { return m_likeView; }
    ImageTextView *seeView() const { return m_seeView; }
    // The image name each control shows now.
    QString likeImageName() const { return m_likeImage; }
    QString subscribeImageName() const { return m_subscribeImage; }

    // The row's height for an analysis at a table width.
    static double height(const AnalyseModel &model, double width);

protected:
    void setupUI() override;

private:
    void setCounter(ImageTextView *view, const QString &image, const QString &text);

    std::optional<AnalyseModel> m_model;
    bool m_subscribeFlag = false;
    QString m_likeImage;
    QString m_subscribeImage;
    QLabel *m_titleLabel = nullptr;
    EdgeLabel *m_typeLabel = nullptr;
    ImageTextView *m_subcribeView = nullptr;
    QLabel *m_contentLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    ImageTextView *m_likeView = nullptr;
    ImageTextView *m_seeView = nullptr;
};
