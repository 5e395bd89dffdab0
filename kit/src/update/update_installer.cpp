/*
 * Stores one downloaded installer per app key on disk and starts installers from a separate copy.
 * A key's folder holds the installer bytes and a JSON record with the version fields and a tried
 * flag; keep writes the record last and kept reads it first, so a record means the bytes before it
 * were written. run never looks into that folder: it takes bytes from its caller, writes them to a
 * new folder, checks the digest there and hands the program to the starter. Write and start
 * failures surface as UpdateInstallerError.
 */
#include "update/update_installer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

const QString aboutName = QStringLiteral("update.json");

void writeWhole(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw UpdateInstallerError("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    // QFile buffers writes, so a full disk may show only at the flush; checking it here reports
    // the failure before close, whose outcome is not looked at.
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw UpdateInstallerError("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    file.close();
}

// QSaveFile writes to a temporary file and replaces the target at commit, so a failed rewrite
// leaves the earlier record whole. An earlier write error also makes commit return false, which is
// why the write itself is not checked.
void writeAbout(const QString& path, const QJsonObject& about) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw UpdateInstallerError("cannot write " + path.toStdString());
    file.write(QJsonDocument(about).toJson(QJsonDocument::Compact));
    if (!file.commit())
        throw UpdateInstallerError("cannot write " + path.toStdString());
}

// A missing file, broken JSON and valid JSON that is not an object (such as a list) all give the
// same empty result, so callers treat each as "nothing kept".
std::optional<QJsonObject> readAbout(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

} // namespace

UpdateInstallerPlaces windowsUpdatePlaces(const QString& localAppData, const QString& tempFolder) {
    QString base = localAppData.isEmpty() ? tempFolder : localAppData;
    while (base.endsWith(u'\\') || base.endsWith(u'/'))
        base.chop(1);
    const QString ovelka = base + QStringLiteral("\\Ovelka");
    return UpdateInstallerPlaces{ovelka + QStringLiteral("\\updates"), ovelka + QStringLiteral("\\logs"), tempFolder};
}

FolderUpdateInstaller::FolderUpdateInstaller(UpdateInstallerPlaces places, Starter starter)
    : _places(std::move(places)), _starter(std::move(starter)) {}

QString FolderUpdateInstaller::folder(const QString& appKey) const {
    return QDir(_places.updatesFolder).filePath(appKey);
}

void FolderUpdateInstaller::keep(const QString& appKey, const AppVersion& version, const QByteArray& bytes) {
    // Clearing the folder first drops the old record, so it can't describe the new bytes, and
    // makes room for the rename below, since QFile::rename does not overwrite an existing file.
    forget(appKey);
    const QString dir = folder(appKey);
    if (!QDir().mkpath(dir))
        throw UpdateInstallerError("cannot make the folder " + dir.toStdString());
    const QString target = QDir(dir).filePath(version.fileName());
    // The bytes get their final name only once written in full; a write cut short leaves a ".part"
    // file that kept never opens.
    const QString part = target + QStringLiteral(".part");
    writeWhole(part, bytes);
    if (!QFile::rename(part, target))
        throw UpdateInstallerError("cannot rename " + part.toStdString());
    QJsonObject about = version.toJson();
    // A newly kept installer starts as not tried, even if the same version was kept and tried
    // before.
    about.insert(QStringLiteral("tried"), false);
    writeAbout(QDir(dir).filePath(aboutName), about);
}

std::optional<KeptUpdate> FolderUpdateInstaller::kept(const QString& appKey) const {
    const QDir dir(folder(appKey));
    const std::optional<QJsonObject> about = readAbout(dir.filePath(aboutName));
    if (!about)
        return std::nullopt;
    std::optional<AppVersion> version = AppVersion::fromJson(*about);
    if (!version)
        return std::nullopt;
    // The record alone is not enough: when the installer file it names can't be opened, nothing
    // counts as kept. The digest is not compared here; run does that on its own copy.
    QFile file(dir.filePath(version->fileName()));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    KeptUpdate out;
    out.version = std::move(*version);
    out.bytes = file.readAll();
    const QJsonValue tried = about->value(u"tried");
    // A missing flag or one that is not a boolean counts as not tried.
    out.tried = tried.isBool() && tried.toBool();
    return out;
}

void FolderUpdateInstaller::tried(const QString& appKey) {
    const QString path = QDir(folder(appKey)).filePath(aboutName);
    std::optional<QJsonObject> about = readAbout(path);
    // Without a readable record there is nothing to mark, and none is created.
    if (!about)
        return;
    about->insert(QStringLiteral("tried"), true);
    try {
        writeAbout(path, *about);
    } catch (const UpdateInstallerError&) {
        // Not marked: the worst case is one more start-up launch.
    }
}

void FolderUpdateInstaller::forget(const QString& appKey) {
    QDir dir(folder(appKey));
    if (dir.exists())
        dir.removeRecursively();
}

// Names the log after the installer: folder "C:\logs\" and file "app-1.2.EXE" give
// "/LOG=C:\logs\app-1.2.log". A name without the .exe ending is kept whole.
QStringList FolderUpdateInstaller::installerArguments(const QString& logFolder, const QString& fileName) {
    QString logName = fileName;
    if (logName.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        logName.chop(4);
    QString folder = logFolder;
    while (folder.endsWith(u'\\') || folder.endsWith(u'/'))
        folder.chop(1);
    return {QStringLiteral("/SILENT"), QStringLiteral("/SUPPRESSMSGBOXES"), QStringLiteral("/NORESTART"),
            QStringLiteral("/CLOSEAPPLICATIONS"),
            QStringLiteral("/LOG=") + folder + QStringLiteral("\\") + logName + QStringLiteral(".log")};
}

void FolderUpdateInstaller::run(const QByteArray& bytes, const QString& fileName, const QString& sha256) {
    // The name comes from a download address: only a plain name may join the folder.
    if (fileName.isEmpty() || fileName.contains(u'/') || fileName.contains(u'\\') || fileName.contains(QStringLiteral("..")))
        throw UpdateInstallerError("not a plain installer file name");
    QDir().mkpath(_places.tempFolder);
    QTemporaryDir copyDir(QDir(_places.tempFolder).filePath(QStringLiteral("ovelka-update-XXXXXX")));
    if (!copyDir.isValid())
        throw UpdateInstallerError("cannot make a folder for the installer");
    // The copy must outlive this function, because the started process runs from it after the
    // return; automatic removal would delete it when copyDir goes out of scope.
    copyDir.setAutoRemove(false);
    const QString program = copyDir.filePath(fileName);
    writeWhole(program, bytes);
    // Check what will actually run, not only what was downloaded.
    QFile written(program);
    // Lowering the expected digest lets one written in capitals compare equal to the same digest
    // in small letters.
    if (!written.open(QIODevice::ReadOnly) || sha256Hex(written.readAll()) != sha256.toLower()) {
        // Windows won't delete a file that is still open, so the file is closed before its folder
        // is removed.
        written.close();
        copyDir.remove();
        throw UpdateInstallerError("the installer copy does not match its digest");
    }
    written.close();
    // A newly written file has no execute permission on Unix-like systems, so it is granted before
    // the start.
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir().mkpath(_places.logFolder);
    _starter(program, installerArguments(_places.logFolder, fileName));
}

void FolderUpdateInstaller::startDetached(const QString& program, const QStringList& arguments) {
    // Returns as soon as the process has started, without waiting for it to end. Its working
    // directory is the folder that holds the program.
    if (!QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath()))
        throw UpdateInstallerError("cannot start the installer");
}

#ifdef Q_OS_WIN
WindowsUpdateInstaller::WindowsUpdateInstaller()
    : FolderUpdateInstaller(windowsUpdatePlaces(qEnvironmentVariable("LOCALAPPDATA"), QDir::toNativeSeparators(QDir::tempPath())),
                            &FolderUpdateInstaller::startDetached) {}
#endif

std::shared_ptr<UpdateInstaller> platformUpdateInstaller() {
#ifdef Q_OS_WIN
    return std::make_shared<WindowsUpdateInstaller>();
#else
    // Other platforms keep the same files under the temporary folder; an installer made for
    // Windows then fails to start and the updater reports the failure.
    const QString temp = QDir::tempPath();
    return std::make_shared<FolderUpdateInstaller>(
        UpdateInstallerPlaces{temp + QStringLiteral("/Ovelka/updates"), temp + QStringLiteral("/Ovelka/logs"), temp},
        &FolderUpdateInstaller::startDetached);
#endif
}
