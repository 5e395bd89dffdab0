#pragma once

#include "async/screen_calls.h"

#include <QCoro/QCoroTask>

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class TabroPinnedClient;

// Pictures from the addresses the server gives (dishes, banners, labels, receipts), fetched once
// per session, without the sign-in token, and shared by every screen. Only https, or http to this
// machine, and no more than the byte and pixel limits, both while downloading and before
// decoding; anything else is no picture.
class MenuPictures : public QObject {
    Q_OBJECT
public:
    static MenuPictures& instance();
    using Done = std::function<void(std::optional<QImage>)>;
    // Calls done (while context lives) with the picture, or none when it cannot be had.
    void load(const QString& address, QObject* context, Done done);
    // Forgets every picture: the next session fetches its own.
    void clear();
    void setLimit(qint64 bytes) { _limit = bytes; }
    qint64 limit() const { return _limit; }
    static bool allowed(const QUrl& url);

private:
    MenuPictures();
    struct Waiter {
        QPointer<QObject> context;
        Done done;
    };
    void finish(const QString& address, std::optional<QImage> image);

    QCoro::Task<void> fetch(TabroCallTicket& ticket, QString address, QUrl url);

    TabroPinnedClient* _net = nullptr; // made with the first picture
    qint64 _limit = 8 * 1024 * 1024;
    QHash<QString, std::optional<QImage>> _cache;
    QHash<QString, QList<Waiter>> _waiting;
    TabroScreenCalls _calls;
};
