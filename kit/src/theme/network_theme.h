#pragma once
// A restaurant network's brand: palette and logo, fetched from the server after sign-in and
// kept in the preferences so the next start shows the network's colours at once.

#include "async/screen_calls.h"
#include "theme/brand_palette.h"
#include "theme/tabro_theme_data.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class SettingsStore;

struct NetworkTheme {
    std::optional<QString> companyId;
    std::optional<QString> brandColor;
    BrandPalette palette;
    std::optional<QString> logoUrl;
    QString version;

    // The kit's own theme: its palette, no company and no logo.
    static const NetworkTheme& tabro();
    static std::optional<NetworkTheme> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    TabroThemeData light(TabroDensity density) const;
    TabroThemeData dark(TabroDensity density) const;
};

class NetworkThemeController : public QObject {
    Q_OBJECT
public:
    using Load = std::function<QCoro::Task<QJsonValue>()>;

    // Defined once in the source: an inline one is built in every file that includes this.
    static const QString themeKey;
    static const QString logoKey;
    // A network's logo larger than this is not taken.
    static constexpr qint64 logoSizeCap = 4 * 1024 * 1024;

    explicit NetworkThemeController(SettingsStore& store, QObject* parent = nullptr);

    const NetworkTheme& theme() const { return _theme; }
    const std::optional<QByteArray>& logo() const { return _logo; }

    QCoro::Task<void> restore();
    QCoro::Task<void> apply(NetworkTheme theme);
    QCoro::Task<void> refresh(Load load, std::optional<QString> companyId);
    QCoro::Task<void> reset();

    // Whether a logo address may be fetched: https, or plain http to this machine or the local network.
    static bool logoUrlAllowed(const QUrl& url);
    // For tests: the logo download's time limit.
    void setLogoTimeoutMs(int ms) { _logoTimeoutMs = ms; }

Q_SIGNALS:
    void changed();

private:
    // session: the refresh's watch on the signed-in session; none for a theme applied directly.
    QCoro::Task<void> applyFrom(NetworkTheme theme, std::optional<TabroCallTicket> session);
    QCoro::Task<std::optional<QByteArray>> download(QString url);

    SettingsStore& _store;
    NetworkTheme _theme;
    std::optional<QByteArray> _logo;
    int _logoTimeoutMs = 15000;
    // Every reset drops the session's calls, so a refresh begun before it is dropped.
    TabroScreenCalls _calls;
};
