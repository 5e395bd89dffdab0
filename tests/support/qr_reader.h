#pragma once
// Reads a painted QR code back with a real decoder (zbarimg): the widget's picture scaled up
// without smoothing, on a wide white margin, as a phone camera would see it.

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QString>
#include <QWidget>

inline QString readQrCode(QWidget* qr, const QString& folder) {
    const QImage shot = qr->grab().toImage();
    const QImage big = shot.scaled(shot.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage page(big.size() + QSize(80, 80), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawImage(40, 40, big);
    const QString file = folder + QStringLiteral("/qr.png");
    if (!page.save(file))
        return QStringLiteral("<not saved>");
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    if (!zbar.waitForFinished(30000))
        return QStringLiteral("<zbarimg did not end>");
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}
