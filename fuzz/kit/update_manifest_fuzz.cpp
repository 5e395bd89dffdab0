// The update server's manifest: an entry is usable only when every member is well formed, and a
// usable entry has a lower-case 64-digit digest, a version of two or three numbers, a positive
// size, an absolute address, a plain installer name that cannot leave its folder, and reads back
// from its own JSON as the same entry. Version order is antisymmetric.
#include "fuzz_checks.h"

#include "update/app_version.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace {
bool whole(const QString& pattern, const QString& text) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

void entryHolds(const AppVersion& v, const QString& shown) {
    fuzzCheck(whole(QStringLiteral("[0-9a-f]{64}"), v.sha256), "the digest is 64 lower-case hex digits",
              shown + " " + fuzzShown(v.sha256));
    fuzzCheck(isAppVersionText(v.version) && whole(QStringLiteral("[0-9]+(\\.[0-9]+){1,2}"), v.version),
              "the version is two or three numbers", shown + " " + fuzzShown(v.version));
    fuzzCheck(v.size > 0, "the size is positive", shown);
    fuzzCheck(v.url.isValid() && !v.url.isRelative(), "the address is absolute", shown);
    const QString name = v.fileName();
    fuzzCheck(whole(QStringLiteral("[A-Za-z0-9_-][A-Za-z0-9._-]*"), name) &&
                  !name.contains(QStringLiteral("..")) &&
                  name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive) && name.size() <= 125,
              "the installer name is a plain .exe name", shown + " " + fuzzShown(name));
    fuzzCheck(!v.isNewerThan(v.version, v.build), "an entry is not newer than itself", shown);
    const std::optional<AppVersion> again = AppVersion::fromJson(v.toJson());
    fuzzCheck(again && again->toJson() == v.toJson(), "an entry written and read again is the same",
              shown + " " + QString::fromUtf8(QJsonDocument(v.toJson()).toJson(QJsonDocument::Compact)));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray manifest = fuzzBytes(data, size);
    const QString shown = fuzzShown(QString::fromUtf8(manifest));
    if (const std::optional<AppVersion> latest = AppVersion::latestOf(manifest, QStringLiteral("business")))
        entryHolds(*latest, shown);
    // The kept installer's description is one entry on its own.
    const QJsonDocument document = QJsonDocument::fromJson(manifest);
    if (const std::optional<AppVersion> entry = AppVersion::fromJson(document.object()))
        entryHolds(*entry, shown);

    FuzzedDataProvider input(data, size);
    const QString a = fuzzText(input, 24);
    const QString b = fuzzText(input, 24);
    fuzzCheck(compareAppVersions(a, b) == -compareAppVersions(b, a), "version order is antisymmetric",
              fuzzShown(a) + " " + fuzzShown(b));
    fuzzCheck(compareAppVersions(a, a) == 0, "a version equals itself", fuzzShown(a));
    return 0;
}
