/*
 * Reads the description of a downloadable release from a JSON manifest, and works out whether it
 * is newer than the running program and what file name it gets. latestOf finds one application's
 * entry and hands it to fromJson, which gives a value only when version, build, URL, size and hash
 * pass their checks; a bad date alone does not reject it. sha256Hex returns lower-case hex, the
 * form fromJson stores, so the two can be compared as plain text.
 */
#include "update/app_version.h"

#include "format/json_number.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>

int compareAppVersions(const QString& a, const QString& b) {
    const QStringList left = a.split(u'.');
    const QStringList right = b.split(u'.');
    const qsizetype count = std::max(left.size(), right.size());
    const auto part = [](const QStringList& parts, qsizetype i) -> qulonglong {
        if (i >= parts.size())
            return 0;
        const QString& text = parts[i];
        // Only plain digits count; "+1" or " 1" are not whole numbers here.
        for (const QChar c : text) {
            if (c < u'0' || c > u'9')
                return 0;
        }
        bool ok = false;
        const qulonglong value = text.toULongLong(&ok);
        // An empty part passes the digit loop and fails the conversion, as does a number too large
        // for 64 bits; both count as 0.
        return ok ? value : 0;
    };
    for (qsizetype i = 0; i < count; ++i) {
        const qulonglong x = part(left, i);
        const qulonglong y = part(right, i);
        if (x != y)
            return x > y ? 1 : -1;
    }
    return 0;
}

bool isAppVersionText(const QString& text) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(\\.[0-9]+){1,2}")));
    return pattern.match(text).hasMatch();
}

QString sha256Hex(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

namespace {

const QStringList& reservedWindowsNames() {
    static const QStringList names = {
        QStringLiteral("CON"),  QStringLiteral("PRN"),  QStringLiteral("AUX"),  QStringLiteral("NUL"),
        QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"), QStringLiteral("COM4"),
        QStringLiteral("COM5"), QStringLiteral("COM6"), QStringLiteral("COM7"), QStringLiteral("COM8"),
        QStringLiteral("COM9"), QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3"),
        QStringLiteral("LPT4"), QStringLiteral("LPT5"), QStringLiteral("LPT6"), QStringLiteral("LPT7"),
        QStringLiteral("LPT8"), QStringLiteral("LPT9")};
    return names;
}

} // namespace

std::optional<AppVersion> AppVersion::fromJson(const QJsonValue& json) {
    if (!json.isObject())
        return std::nullopt;
    const QJsonObject o = json.toObject();
    AppVersion v;
    if (!o.value(u"version").isString() || !isAppVersionText(o.value(u"version").toString()))
        return std::nullopt;
    v.version = o.value(u"version").toString();
    const std::optional<qint64> build = jsonInteger(o.value(u"build"));
    if (!build)
        return std::nullopt;
    v.build = *build;
    if (!o.value(u"url").isString())
        return std::nullopt;
    v.url = QUrl(o.value(u"url").toString(), QUrl::StrictMode);
    // A URL without a scheme is relative, so a bare path such as files/app.exe is refused although
    // it parses.
    if (!v.url.isValid() || v.url.isRelative())
        return std::nullopt;
    const std::optional<qint64> size = jsonInteger(o.value(u"size"));
    if (!size || *size <= 0)
        return std::nullopt;
    v.size = *size;
    static const QRegularExpression hex(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-fA-F]{64}")));
    const QString sha = o.value(u"sha256").toString();
    if (!o.value(u"sha256").isString() || !hex.match(sha).hasMatch())
        return std::nullopt;
    v.sha256 = sha.toLower();
    QDateTime date;
    if (o.value(u"date").isString())
        date = QDateTime::fromString(o.value(u"date").toString(), Qt::ISODateWithMs);
    // A missing or unreadable date becomes the start of 1970 in UTC, so the result holds a valid
    // date that toJson can write.
    v.date = date.isValid() ? date.toUTC() : QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc());
    return v;
}

QJsonObject AppVersion::toJson() const {
    return QJsonObject{
        {QStringLiteral("version"), version},
        {QStringLiteral("build"), build},
        {QStringLiteral("url"), url.toString(QUrl::FullyEncoded)},
        {QStringLiteral("size"), size},
        {QStringLiteral("sha256"), sha256},
        {QStringLiteral("date"), date.toUTC().toString(Qt::ISODateWithMs)},
    };
}

QString AppVersion::fileName() const {
    const QString fallback = QStringLiteral("setup.exe");
    const QString encoded = url.path(QUrl::FullyEncoded);
    // Split while still encoded, so an encoded slash stays inside the last segment: a..%2Fb is
    // decoded to a../b, cleaned to a._b and returned as a._b.exe.
    const QString last = encoded.section(u'/', -1);
    if (last.isEmpty())
        return fallback;
    // Decode first, so "%2F" and "%5C" turn into the separators they hide, then keep only
    // characters that are plain in a file name on every platform.
    const QString decoded = QUrl::fromPercentEncoding(last.toUtf8());
    QString name;
    for (const QChar c : decoded) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                           c == u'.' || c == u'-' || c == u'_';
        name.append(plain ? c : u'_');
    }
    // One pass turns four dots into two, so it repeats until no pair is left.
    while (name.contains(QStringLiteral("..")))
        name.replace(QStringLiteral(".."), QStringLiteral("."));
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    // A name that loses its extension to this cut gets .exe again below, so the result can reach
    // 124 characters, or 125 with the underscore.
    name = name.left(120);
    if (!name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        name = (name.endsWith(u'.') ? name.chopped(1) : name) + QStringLiteral(".exe");
    // A name emptied by the steps above is just .exe by now, so its stem is empty and the fallback
    // is used.
    const QString stem = name.section(u'.', 0, 0);
    if (stem.isEmpty())
        return fallback;
    // Windows can take a device name for the device even with an extension, so the part before the
    // first dot is checked: con.txt.exe becomes _con.txt.exe.
    if (reservedWindowsNames().contains(stem.toUpper()))
        name.prepend(u'_');
    return name;
}

bool AppVersion::isNewerThan(const QString& runningVersion, qint64 runningBuild) const {
    const int order = compareAppVersions(version, runningVersion);
    // The build decides only between equal versions: 1.3 with build 1 is newer than 1.2 with build
    // 50.
    if (order == 0)
        return build > runningBuild;
    return order > 0;
}

std::optional<AppVersion> AppVersion::latestOf(const QByteArray& manifest, const QString& key) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(manifest, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonValue apps = doc.object().value(u"apps");
    if (!apps.isObject())
        return std::nullopt;
    const QJsonValue entry = apps.toObject().value(key);
    if (!entry.isObject())
        return std::nullopt;
    // A missing latest gives an undefined value, which fromJson refuses because it is not an
    // object.
    return fromJson(entry.toObject().value(u"latest"));
}
