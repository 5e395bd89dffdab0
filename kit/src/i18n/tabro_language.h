#pragma once
// The interface language, "ru" or "kk": kept on this machine at once and, for a signed-in
// user, on the server. A choice the server has not taken yet stays pending and is pushed at
// the next sign-in.

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringView>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class SettingsStore;

class TabroLanguage : public QObject {
    Q_OBJECT
public:
    using Saver = std::function<QCoro::Task<void>(QString code)>;

    static const QString langKey;
    static const QString pendingKey;

    TabroLanguage(QString code, bool pending, SettingsStore& store, QObject* parent = nullptr);

    // From the preferences, or from the device's language when nothing valid was saved.
    static QCoro::Task<std::unique_ptr<TabroLanguage>> restore(SettingsStore& store,
                                                               std::optional<QString> deviceCode = std::nullopt);
    static QString defaultFor(const QString& code);
    // Whether a code names Kazakh. The app's first frame asks through here: the kit's texts lie
    // beside that frame's own, where the app's may be merged into a page it never reads.
    static bool isKazakh(QStringView code);
    static QString deviceLanguageCode();

    QString value() const { return _value; }
    bool pending() const { return _pending; }
    void setSaver(Saver saver) { _saver = std::move(saver); }
    void clearSaver() { _saver = nullptr; }
    bool hasSaver() const { return bool(_saver); }

    QCoro::Task<void> choose(QString code);
    // After sign-in: a pending choice goes to the server, else the account's language applies.
    QCoro::Task<void> signedIn(std::optional<QString> userLanguage, Saver saver);
    QCoro::Task<void> applyUser(std::optional<QString> code);

    QString acceptLanguage() const;
    QLocale locale() const;

Q_SIGNALS:
    void changed();

private:
    void setValue(const QString& code);
    QCoro::Task<void> _save(QString code);
    QCoro::Task<void> _setPending(bool pending);

    QString _value;
    bool _pending = false;
    SettingsStore& _store;
    Saver _saver;
};
