// The native plug-in: the user's keyring through qtkeychain and the system voice.
#include "native_plugin.h"

#include <QLocale>
#include <QTextToSpeech>

#include <qt6keychain/keychain.h>

#include <memory>
#include <type_traits>

namespace {
const QString kService = QStringLiteral("ovelka_business");

// Where no keyring can be reached (no D-Bus session, no secret service, no KWallet), qtkeychain
// ends each job on the next turn of the event loop with an error: a failed call. Where a keyring
// waits on its own unlock prompt, a job may not end for minutes or days, and qtkeychain runs its
// jobs one after another, so the later ones wait behind it. The app gives up on such a call by
// itself; the job is left to run (the keyring libraries hold on to it until they answer) and its
// answer goes to a wait already given up.
template <typename Job> Job* keychainJob(const QString& key) {
    auto* job = new Job(kService);
    job->setKey(key);
    // Never qtkeychain's plain-text copy in the preferences: without a keyring nothing is kept.
    job->setInsecureFallback(false);
    return job;
}

// The user's credential store through qtkeychain, under one service name.
class KeychainSecureStorage : public TabroSecureStorage {
public:
    void read(const QString& key, std::function<void(bool, std::optional<QString>)> done) override {
        auto* job = keychainJob<QKeychain::ReadPasswordJob>(key);
        QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job* finished) {
            auto* reading = static_cast<QKeychain::ReadPasswordJob*>(finished);
            switch (reading->error()) {
            case QKeychain::NoError:
                done(true, reading->textData());
                break;
            case QKeychain::EntryNotFound:
                done(true, std::nullopt);
                break;
            default:
                done(false, std::nullopt);
            }
        });
        job->start();
    }

    void write(const QString& key, const QString& value, std::function<void(bool)> done) override {
        auto* job = keychainJob<QKeychain::WritePasswordJob>(key);
        job->setTextData(value);
        QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job* finished) {
            done(finished->error() == QKeychain::NoError);
        });
        job->start();
    }

    void remove(const QString& key, std::function<void(bool)> done) override {
        auto* job = keychainJob<QKeychain::DeletePasswordJob>(key);
        QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job* finished) {
            done(finished->error() == QKeychain::NoError || finished->error() == QKeychain::EntryNotFound);
        });
        job->start();
    }
};

// The system voice, its engine made on first use.
class SystemSpeech : public TabroSpeech {
public:
    bool available() const override { return engine()->state() != QTextToSpeech::Error; }

    void say(const QString& text, const QString& languageTag) override {
        QTextToSpeech* voice = engine();
        if (!languageTag.isEmpty())
            voice->setLocale(QLocale(languageTag));
        voice->say(text);
    }

private:
    QTextToSpeech* engine() const {
        if (!_engine)
            _engine = std::make_unique<QTextToSpeech>();
        return _engine.get();
    }

    mutable std::unique_ptr<QTextToSpeech> _engine;
};
} // namespace

extern "C" Q_DECL_EXPORT TabroSecureStorage* ovelkaNativeSecureStorage() {
    return new KeychainSecureStorage;
}

extern "C" Q_DECL_EXPORT TabroSpeech* ovelkaNativeSpeech() {
    return new SystemSpeech;
}

static_assert(std::is_same_v<decltype(&ovelkaNativeSecureStorage), OvelkaNativeStorageFn>);
static_assert(std::is_same_v<decltype(&ovelkaNativeSpeech), OvelkaNativeSpeechFn>);
