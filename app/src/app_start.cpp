#include "app_start.h"

#include "api/core_api.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "business_app.h"
#include "connect/network_directory.h"
#include "connect/remember_me.h"
#include "i18n/tabro_language.h"
#include "state/common/business_controller.h"
#include "theme/network_theme.h"
#include "theme/theme_choice.h"
#include "ui/common/controller_texts.h"

#include <QDebug>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

TabroUpdateOptions releasedUpdateOptions() {
    TabroUpdateOptions options;
    const QString named = qEnvironmentVariable(kUpdateManifestVariable).trimmed();
    if (named.isEmpty())
        return options;
    const QUrl url(named, QUrl::StrictMode);
    if (url.isValid() && url.scheme() == u"https" && !url.host().isEmpty())
        options.manifestUrl = url;
    else
        qWarning("%s is not an https address; the built-in update server is used", kUpdateManifestVariable);
    return options;
}

QString directoryUrlOf(const std::optional<QString>& option) {
    if (option)
        return *option;
    const QString named = qEnvironmentVariable(kDirectoryVariable).trimmed();
    if (named.isEmpty())
        return QString::fromLatin1(kTabroDirectoryUrl);
    if (isTabroServerUrl(named))
        return named;
    qWarning("%s is not an https or local address; the built-in directory is used", kDirectoryVariable);
    return QString::fromLatin1(kTabroDirectoryUrl);
}

BusinessRoot::BusinessRoot(BusinessStartOptions options, QWidget* parent)
    : QWidget(parent), _options(std::move(options)) {
    setObjectName(QStringLiteral("businessRoot"));
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
}

BusinessRoot::~BusinessRoot() {
    // The view first: it looks at the central state and the updater until it is gone.
    delete _app;
    if (_update && _update->busy()) {
        // The program is ending with an update check in flight (it runs from the first frame
        // on). Its waits cannot be cut short, and freeing what they wait on would strand them:
        // the updater and the client it asks stay, as everything built at start does, until
        // the process ends.
        _update->dispose();
        static auto* const lasting = new std::vector<std::unique_ptr<QObject>>;
        lasting->emplace_back(_update.release());
        lasting->emplace_back(_controller);
        lasting->emplace_back(_themeController);
        return;
    }
    // The updater before the central state: its check goes through the central state's client.
    _update.reset();
    delete _controller;
    delete _themeController;
}

namespace {
// What the start restores may fail (a store that cannot be read, a value saved broken): the start
// goes on with the fallback, and the log says what was lost.
void logLost(const char* what, std::exception_ptr error) {
    qWarning("%s failed (%s); the start goes on without it", what, qPrintable(tabroFailureText(error)));
}

template <typename T, typename Fallback>
QCoro::Task<T> orFallback(QCoro::Task<T> task, const char* what, Fallback fallback) {
    std::optional<T> value;
    try {
        value = co_await std::move(task);
    } catch (...) {
        logLost(what, std::current_exception());
    }
    if (!value)
        value.emplace(fallback());
    co_return std::move(*value);
}

QCoro::Task<void> orGoOn(QCoro::Task<void> task, const char* what) {
    try {
        co_await std::move(task);
    } catch (...) {
        logLost(what, std::current_exception());
    }
}
} // namespace

QCoro::Task<void> BusinessRoot::start() {
#ifdef __GLIBC__
    // The program stays open all day. Each large block freed (a page's images and buffers)
    // raises glibc's size from which blocks are mapped apart, after which they are carved out
    // of the heap: freed there, they stay with the process between its longer-lived blocks,
    // and a day of switching sections and themes grows the heap. At a fixed size they go back
    // to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // Each wait resumes only while the root lives: the window may close during the start.
    const TabroOwnerWatch self(this);
    // One preferences store for the whole run.
    _store = _options.store ? _options.store : std::make_shared<PrefsStore>();
    const std::shared_ptr<SettingsStore> store = _store;
    const auto none = [] { return std::nullopt; };

    auto addressRead = orFallback<std::optional<QString>>(store->read(QStringLiteral("coreUrl")),
                                                          "reading the saved server address", none);
    const std::optional<QString> coreUrl = co_await self.step(addressRead);
    auto linkRead = orFallback<std::optional<NetworkLink>>(
        NetworkJoin::restore([store](QString key) { return store->read(std::move(key)); }),
        "reading the saved network link", none);
    const std::optional<NetworkLink> link = co_await self.step(linkRead);
    auto directory = std::make_shared<NetworkDirectory>(directoryUrlOf(_options.directoryUrl));
    auto join = std::make_unique<NetworkJoin>(
        directory,
        [store](QString key, std::optional<QString> value) {
            return store->write(std::move(key), std::move(value));
        },
        link);

    _themeController = new NetworkThemeController(*store);
    auto themeRestore = _themeController->restore();
    co_await self.step(themeRestore);

    const QString deviceLanguage = _options.deviceLanguage.value_or(TabroLanguage::deviceLanguageCode());
    auto languageRead = orFallback<std::unique_ptr<TabroLanguage>>(
        TabroLanguage::restore(*store, _options.deviceLanguage), "reading the saved language",
        [store, deviceLanguage] {
            return std::make_unique<TabroLanguage>(TabroLanguage::defaultFor(deviceLanguage), false, *store);
        });
    std::unique_ptr<TabroLanguage> language = co_await self.step(languageRead);
    auto themeChoiceRead = orFallback<std::unique_ptr<TabroThemeChoice>>(
        TabroThemeChoice::restore(*store), "reading the saved light or dark choice",
        [store] { return std::make_unique<TabroThemeChoice>(std::nullopt, *store); });
    std::unique_ptr<TabroThemeChoice> themeChoice = co_await self.step(themeChoiceRead);

    // The address as saved, unchanged: the link's server, else the saved address, else this machine.
    const QString address = link ? link->serverUrl : coreUrl ? *coreUrl : kFallbackServerUrl;
    auto* api = new CoreApi(address);
    std::unique_ptr<TabroRememberMe> rememberMe =
        TabroRememberMe::device(*_options.secureStorage, *store, _options.secureStoreWait);
    _controller = new BusinessController(api, std::move(language), std::move(join), std::move(rememberMe),
                                         store, std::move(themeChoice));
    giveStockQueueTexts(*_controller);
    if (_options.fileDialogs)
        _controller->setFileDialogs(_options.fileDialogs);
    auto rememberLoad = orGoOn(_controller->rememberMe().load(), "loading what remember-me keeps");
    co_await self.step(rememberLoad);

    auto infoRead = orFallback<TabroAppInfo>(TabroAppInfo::load(), "reading the installed version",
                                             [] { return TabroAppInfo::current(); });
    const TabroAppInfo info = co_await self.step(infoRead);
    BusinessController* controller = _controller;
    _update = TabroUpdate::released(
        info,
        [controller]() -> QCoro::Task<QJsonValue> {
            return controller->api().get(QStringLiteral("/version"));
        },
        _options.update ? *_options.update : releasedUpdateOptions());
    auto updatePrepared = _update->prepare();
    co_await self.step(updatePrepared);

    _app = new BusinessApp(*_controller, *_themeController, *_update, this);
    _layout->addWidget(_app);
    Q_EMIT shown();
    // Runs a kept installer or begins the periodic check; the start does not wait for it, and
    // the first frame does not carry its network work.
    startUpdateAfterFirstFrame();
}

void BusinessRoot::startUpdateAfterFirstFrame() {
    QWindow* frame = window()->windowHandle();
    // No window to wait for (the root is not shown, as in tests), or one already on screen.
    if (!frame || frame->isExposed()) {
        spawn(_update->start(), QStringLiteral("update start"));
        return;
    }
    _awaitedFrame = frame;
    frame->installEventFilter(this);
}

void BusinessRoot::startUpdateOnceSettled() {
    const auto start = [this] { spawn(_update->start(), QStringLiteral("update start")); };
    if (_update->launching() || _options.updateCheckDelay.count() <= 0) {
        start();
        return;
    }
    // Named, so that a test can say when the delay has passed.
    auto* delay = new QTimer(this);
    delay->setObjectName(QStringLiteral("updateCheckDelay"));
    delay->setSingleShot(true);
    connect(delay, &QTimer::timeout, this, [delay, start] {
        delay->deleteLater();
        start();
    });
    delay->start(_options.updateCheckDelay);
}

bool BusinessRoot::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _awaitedFrame && event->type() == QEvent::Expose && _awaitedFrame->isExposed()) {
        _awaitedFrame->removeEventFilter(this);
        _awaitedFrame.clear();
        // The widgets paint while the expose is handled; the turn after it has the frame on screen.
        QTimer::singleShot(0, this, [this] { startUpdateOnceSettled(); });
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_app_start.cpp"
