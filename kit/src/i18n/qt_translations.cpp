/*
 * Finds a qtbase catalogue on disk for a language code and keeps at most one translator of its own
 * installed in the application. A switch looks the file up first, leaves a translator that already
 * reads it alone, and otherwise takes the old one out before loading the next.
 */
#include "i18n/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {
std::unique_ptr<QTranslator>& installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}
} // namespace

QString tabroQtCatalogue(const QString& code) {
    // Kazakh falls back to Russian: Qt has no Kazakh catalogue of its own.
    const QStringList languages = code == u"kk" ? QStringList{u"kk"_qs, u"ru"_qs} : QStringList{code};
    const QStringList folders{QDir(QCoreApplication::applicationDirPath()).filePath(u"data/translations"_qs),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    // Language is the outer loop, so a Kazakh file in either folder would win over the Russian one
    // in the first.
    for (const QString& language : languages)
        for (const QString& folder : folders) {
            const QString file = QDir(folder).filePath(u"qtbase_"_qs + language + u".qm"_qs);
            if (QFileInfo::exists(file))
                return file;
        }
    return {};
}

void tabroUseQtTranslations(const QString& code) {
    if (!QCoreApplication::instance())
        return;
    std::unique_ptr<QTranslator>& current = installed();
    const QString file = tabroQtCatalogue(code);
    if (current && current->filePath() == file)
        return;
    if (current) {
        QCoreApplication::removeTranslator(current.get());
        current.reset();
    }
    if (file.isEmpty())
        return;
    auto next = std::make_unique<QTranslator>();
    // If loading fails, no translator stays: the previous one is already gone.
    if (next->load(file) && QCoreApplication::installTranslator(next.get()))
        current = std::move(next);
}
