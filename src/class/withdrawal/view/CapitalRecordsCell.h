#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/withdrawal/model/CommonOrderStatus.h"

#include <QList>
#include <QPair>

#include <functional>
#include <optional>

class BaseView;
class KitButton;
class QLabel;
class QVBoxLayout;

// A capital record: its title/value rows, the status name (red for failed orders) and, when allowed, Revoke.
class CapitalRecordsCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    struct Model
    {
        QList<QPair<QString, QString>> datas;
        std::optional<CommonOrderStatus> status;
        QString statusName;
        bool showCancel = false;
    };

    explicit CapitalRecordsCell(const QString &reuseIdentifier = QStringLiteral("CapitalRecordsCell"),
                                QWidget *parent = nullptr);

    void setModel(const std::optional<Model> &model);
    std::function<void()> undoBlock;
    // The action button's title (Revoke by default; the deposit records show Amend or Examine).
    void setUndoTitle(const QString &title);

    static double height(int rows) { return rows * 38 + 93; }

protected:
    void setupUI() override;

private:
    BaseView *m_container = nullptr;
    BaseView *m_separator = nullptr;
    QLabel *m_statusLabel = nullptr;
    KitButton *m_undoButton = nullptr;
    QWidget *m_rows = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
};
