/*
 * Holds the chosen language and passes a change on in a fixed order: the kit's texts, Qt's
 * catalogue, then changed(), so listeners already read the new language. restore() builds the
 * object from the store; choose() and signedIn() then settle the local choice with the account
 * through a saver callback and the pending mark. Failed store writes are swallowed, so the
 * language shown does not depend on them.
 */
#include "i18n/tabro_language.h"

#include "i18n/qt_translations.h"
#include "i18n/tabro_strings.h"
#include "store/settings_store.h"

namespace {
bool supported(const QString& code) { return code == u"ru" || code == u"kk"; }
} // namespace

TabroLanguage::TabroLanguage(QString code, bool pending, SettingsStore& store, QObject* parent)
    : QObject(parent), _value(supported(code) ? code : QStringLiteral("ru")), _pending(pending), _store(store) {
    tabroSetStringsLanguage(_value);
    tabroUseQtTranslations(_value);
}

const QString TabroLanguage::langKey = QStringLiteral("tabro.lang");
const QString TabroLanguage::pendingKey = QStringLiteral("tabro.lang.pending");

QString TabroLanguage::defaultFor(const QString& code) { return code == u"kk" ? u"kk"_qs : u"ru"_qs; }

bool TabroLanguage::isKazakh(QStringView code) { return code == u"kk"; }

QString TabroLanguage::deviceLanguageCode() {
    const QString name = QLocale::system().name();  // "kk_KZ"
    return name.section(u'_', 0, 0);
}

QCoro::Task<std::unique_ptr<TabroLanguage>> TabroLanguage::restore(SettingsStore& store,
                                                                   std::optional<QString> deviceCode) {
    std::optional<QString> saved;
    bool pending = false;
    bool readFailed = false;
    try {
        saved = co_await store.read(langKey);
    } catch (const std::exception&) {
        readFailed = true;
    }
    // After a failed language read there is no choice to push, so the pending mark is not asked
    // for.
    if (!readFailed) {
        try {
            pending = (co_await store.read(pendingKey)).has_value();
        } catch (const std::exception&) {
            pending = false;
        }
    }
    if (saved && supported(*saved))
        co_return std::make_unique<TabroLanguage>(*saved, pending, store);
    // A language taken from the device starts as not pending, even if a mark was read, so
    // signedIn() lets the account's language replace it.
    const QString device = deviceCode ? *deviceCode : deviceLanguageCode();
    co_return std::make_unique<TabroLanguage>(defaultFor(device), false, store);
}

void TabroLanguage::setValue(const QString& code) {
    if (code == _value)
        return;
    _value = code;
    tabroSetStringsLanguage(code);
    tabroUseQtTranslations(code);
    Q_EMIT changed();
}

QCoro::Task<void> TabroLanguage::_save(QString code) {
    try {
        co_await _store.write(langKey, code);
    } catch (const std::exception&) {
        // The in-memory choice stays in force.
    }
}

QCoro::Task<void> TabroLanguage::_setPending(bool pending) {
    // Set before the write, so pending() is right at once. restore() tests only for presence: "1"
    // marks a pending choice, an empty optional none.
    _pending = pending;
    try {
        std::optional<QString> mark;
        if (pending)
            mark = QStringLiteral("1");
        co_await _store.write(pendingKey, mark);
    } catch (const std::exception&) {
    }
}

QCoro::Task<void> TabroLanguage::choose(QString code) {
    if (!supported(code))
        co_return;
    setValue(code);
    co_await _save(code);
    // Without a saver the choice waits for signedIn(), which pushes _value.
    if (!_saver) {
        co_await _setPending(true);
        co_return;
    }
    const Saver saver = _saver;  // the saver may be cleared by a sign-out while it runs
    bool saved = true;
    try {
        co_await saver(code);
    } catch (...) {
        saved = false;
    }
    co_await _setPending(!saved);
}

QCoro::Task<void> TabroLanguage::signedIn(std::optional<QString> userLanguage, Saver saver) {
    if (!_pending) {
        co_await applyUser(userLanguage);
        co_return;
    }
    bool saved = true;
    try {
        // This saver serves the one push and is not kept in _saver. If it is empty or throws, the
        // mark stays for the next sign-in.
        if (saver)
            co_await saver(_value);
        else
            saved = false;
    } catch (...) {
        saved = false;
    }
    if (saved)
        co_await _setPending(false);
}

QCoro::Task<void> TabroLanguage::applyUser(std::optional<QString> code) {
    if (!code || !supported(*code))
        co_return;
    setValue(*code);
    co_await _save(*code);
    co_await _setPending(false);
}

QString TabroLanguage::acceptLanguage() const { return _value == u"kk" ? u"kk, ru;q=0.5"_qs : u"ru"_qs; }

QLocale TabroLanguage::locale() const { return QLocale(_value); }

#include "moc_tabro_language.cpp"
