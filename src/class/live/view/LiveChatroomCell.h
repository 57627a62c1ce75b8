#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/live/model/LiveChatRoom.h"

#include <optional>

class QLabel;

// A chat message: the nickname with ": " and, on the same first line, the text, which wraps under the nickname
// to the row's full width; a message that is exactly one custom expression shows its image. The tagged kinds put
// the level badge (and the master's crown) in front of the nickname.
class LiveChatroomCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit LiveChatroomCell(const QString &reuseIdentifier = QStringLiteral("LiveChatroomCell"),
                              QWidget *parent = nullptr);

    std::optional<LiveChatModel> model;
    virtual void reloadContent();
    virtual double tagIndent() const { return 0; }
    // The row height of a message in a cell kind.
    static double rowHeight(const LiveChatModel &message, LiveChatRoom::CellKind kind);
    static double tagIndentOf(LiveChatRoom::CellKind kind);
    static QString reuseIdentifierOf(LiveChatRoom::CellKind kind);

    QLabel *nicknameLabel() const { return m_nicknameLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    // The expression drawn for the message, or -1 for text.
    int expressionShown() const { return m_expression; }

protected:
    void setupUI() override;
    virtual void layoutContent();
    QLabel *m_nicknameLabel = nullptr;
    QLabel *m_contentLabel = nullptr;

private:
    int m_expression = -1;
};

class LiveChatroomCellWithTag : public LiveChatroomCell
{
    Q_OBJECT
public:
    explicit LiveChatroomCellWithTag(const QString &reuseIdentifier = QStringLiteral("LiveChatroomCellWithTag"),
                                     QWidget *parent = nullptr);
    void reloadContent() override;
    double tagIndent() const override { return 30; }
    QLabel *levelImageView() const { return m_levelImageView; }

protected:
    void setupUI() override;
    void layoutContent() override;
    QLabel *m_levelImageView = nullptr;
};

class LiveChatroomCellWithTagAndMaster : public LiveChatroomCellWithTag
{
    Q_OBJECT
public:
    explicit LiveChatroomCellWithTagAndMaster(
        const QString &reuseIdentifier = QStringLiteral("LiveChatroomCellWithTagAndMaster"), QWidget *parent = nullptr);
    double tagIndent() const override { return 60; }
    QLabel *masterImageView() const { return m_masterImageView; }

protected:
    void setupUI() override;
    void layoutContent() override;

private:
    QLabel *m_masterImageView = nullptr;
};
