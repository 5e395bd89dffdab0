#pragma once
// One installer entry of the update manifest, the kept installer, and version order.

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUrl>

#include <optional>

// Compares dot-separated version texts part by part as whole numbers; a missing part or one
// that is not a whole number counts as 0. Gives -1, 0 or 1.
int compareAppVersions(const QString& a, const QString& b);

// Two or three dot-separated numbers, as in "1.0" or "1.0.2".
bool isAppVersionText(const QString& text);

// Lower-case hex SHA-256 of the bytes.
QString sha256Hex(const QByteArray& bytes);

struct AppVersion {
    QString version;
    qint64 build = 0;
    QUrl url;
    qint64 size = 0;
    QString sha256;  // lower case
    QDateTime date;  // UTC

    // None unless every required member is present, of its type and well formed.
    static std::optional<AppVersion> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;

    // A plain file name made from the last segment of the address: it never holds a separator
    // or "..", even percent-encoded, and always ends in ".exe", so it cannot leave the folder
    // it is put in.
    QString fileName() const;

    bool isNewerThan(const QString& runningVersion, qint64 runningBuild) const;

    // The "latest" entry of the key in the manifest's "apps"; none when any step is missing.
    static std::optional<AppVersion> latestOf(const QByteArray& manifest, const QString& key);
};

// An installer on disk: its entry, its bytes, and whether it was started once at start-up.
struct KeptUpdate {
    AppVersion version;
    QByteArray bytes;
    bool tried = false;
};
