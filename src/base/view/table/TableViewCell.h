#pragma once

#include <QWidget>

class QLabel;

// A row of a table. Subclasses put their views into contentView. The plain cell can also show a title on the left
// and a detail text on the right (the value style).
class TableViewCell : public QWidget
{
    Q_OBJECT
public:
    enum class SelectionStyle { None, Default };

    explicit TableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    void setReuseIdentifier(const QString &id) { m_reuseIdentifier = id; }
    QWidget *contentView() const { return m_contentView; }
    SelectionStyle selectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(SelectionStyle style) { m_selectionStyle = style; }
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool on);

    // The value style: created on first use.
    QLabel *textLabel();
    QLabel *detailTextLabel();

    virtual void prepareForReuse() {}
    // Runs the cell's one-time set-up (called by the table when it makes the cell).
    void setupIfNeeded();

protected:
    virtual void setupUI() {}
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    void layoutValueLabels();

    QString m_reuseIdentifier;
    QWidget *m_contentView;
    QLabel *m_textLabel = nullptr;
    QLabel *m_detailTextLabel = nullptr;
    SelectionStyle m_selectionStyle = SelectionStyle::Default;
    bool m_highlighted = false;
    bool m_setUp = false;
};

// A section header or footer of a table.
class TableViewHeaderFooterView : public QWidget
{
    Q_OBJECT
public:
    explicit TableViewHeaderFooterView(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);
    QString reuseIdentifier() const { return m_reuseIdentifier; }
    void setReuseIdentifier(const QString &id) { m_reuseIdentifier = id; }
    QWidget *contentView() const { return m_contentView; }
    void setupIfNeeded();

protected:
    virtual void setupUI() {}
    void resizeEvent(QResizeEvent *) override;

private:
    QString m_reuseIdentifier;
    QWidget *m_contentView;
    bool m_setUp = false;
};
