#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPainter;

// The share card at the foot of a shared picture: the app's icon and name, and a QR code of the user's invitation
// page. Everything it shows is read when it is made; it reflects the session of that moment.
class QRCodeShareView : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kHeight = 72;
    static constexpr double kCodeSide = 32;

    explicit QRCodeShareView(QWidget *parent = nullptr);

    // Makes the QR code of a text (installed by the app; without it the code stays empty).
    using CodeMaker = std::function<std::optional<QImage>(const QString &text)>;
    static void setCodeMaker(CodeMaker maker);
    // Draws a new card, width wide and kHeight high, at a point of a shared picture.
    static void paintCard(QPainter &painter, QPointF at, double width);

    // The invitation link the code holds, empty when there is none.
    QString link() const { return m_link; }
    QImage codeImage() const { return m_code; }
    QLabel *appNameLabel() const { return m_appNameLabel; }

private:
    void setupUI();

    QWidget *m_logoImageView = nullptr;
    QLabel *m_appNameLabel = nullptr;
    QWidget *m_qrcodeImageView = nullptr;
    QString m_link;
    QImage m_code;
};
