#include "business_app.h"

#include "i18n/common/strings.h"
#include "i18n/tabro_language.h"
#include "state/common/business_controller.h"
#include "theme/network_theme.h"
#include "theme/network_theme_builder.h"
#include "theme/tabro_theme_data.h"
#include "theme/theme_choice.h"
#include "ui/common/branch_clock.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/chosen_branch_zone.h"
#include "ui/common/controller_texts.h"
#include "ui/data_policy/data_policy_screen.h"
#include "ui/entry/login_screen.h"
#include "ui/entry/onboarding_screen.h"
#include "ui/common/menu_pictures.h"
#include "ui/shell/home_screen.h"
#include "update/tabro_update.h"
#include "update/update_bar.h"
#include "widgets/discard_question.h"
#include "widgets/freed_memory.h"
#include "widgets/kit_control.h"

#include <QApplication>
#include <QVBoxLayout>

BusinessApp::BusinessApp(BusinessController& controller, NetworkThemeController& themeController,
                         TabroUpdate& update, QWidget* parent)
    : QWidget(parent), _controller(controller), _themeController(&themeController), _update(update),
      _systemDark(tabroSystemLooksDark()) {
    setObjectName(QStringLiteral("businessApp"));
    // The scope stays while the pages under it change, so a cover outlives a change of screen.
    auto* pages = new QWidget;
    _layout = new QVBoxLayout(pages);
    _layout->setContentsMargins(0, 0, 0, 0);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    _scope = new TabroUpdateScope(&update, pages, this);
    outer->addWidget(_scope);

    _controller.setThemeController(&themeController);
    BusinessController* c = &_controller;
    NetworkThemeBuilder::Params params;
    params.signedIn = [c] { return c->signedIn(); };
    params.load = [c]() -> QCoro::Task<QJsonValue> { return c->api().get(QStringLiteral("/network-theme")); };
    params.companyId = [c] { return c->companyId(); };
    params.build = [this](const NetworkTheme& theme) { _build(theme); };
    _builder = new NetworkThemeBuilder(themeController, std::move(params), this);

    // A new language: the catalogue first, then every control and screen re-texts itself.
    // The theme is not applied again: that would restyle, and so rebuild, every screen.
    connect(&_controller.language(), &TabroLanguage::changed, this, [this] {
        _applyLanguage();
        tabroAnnounceLanguage();
        Q_EMIT rebuilt();
        // Every screen re-worded itself: what the old words were laid out in is free now.
        tabroReleaseFreedMemory();
    });
    connect(&_controller.themeChoice(), &TabroThemeChoice::changed, this, &BusinessApp::_rebuild);
    connect(&_controller, &BusinessController::changed, this, &BusinessApp::_chooseScreen);
    connect(&_controller, &BusinessController::changed, _builder, &NetworkThemeBuilder::sessionChanged);
    // Dish pictures belong to one session: signing out, or another user signing in, drops them.
    connect(&_controller, &BusinessController::changed, this,
            [c = &_controller, seen = std::make_shared<std::optional<QString>>()] {
                const std::optional<QString> user = c->signedIn() ? c->userId() : std::nullopt;
                if (user == *seen)
                    return;
                if (!user || seen->has_value())
                    MenuPictures::instance().clear();
                *seen = user;
            });
    _builder->start();
    _chooseScreen();
    // The system's brightness is read again whenever the platform says its theme changed.
    qApp->installEventFilter(this);
    // Escape on a form with typed text asks before the text goes.
    tabroSetDiscardQuestion([](QWidget* context) { return confirmDiscard(context); });
}

bool BusinessApp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ThemeChange && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
        setSystemDark(tabroSystemLooksDark());
    return QWidget::eventFilter(watched, event);
}

BusinessApp::~BusinessApp() {
    if (_controller.themeController() == _themeController.data())
        _controller.setThemeController(nullptr);
    // The process-wide hooks read this controller: they must not outlive it.
    if (&appStrings() == &stringsOf(_controller)) {
        static const Strings fallback;
        setAppStrings(fallback);
    }
    chosenBranchZone() = nullptr;
    BranchClock::networkZone() = nullptr;
    tabroSetDiscardQuestion({});
}

void BusinessApp::setSystemDark(bool dark) {
    if (_systemDark == dark)
        return;
    _systemDark = dark;
    _rebuild();
}

void BusinessApp::_rebuild() {
    if (!_themeController)
        return;
    _build(_themeController->theme());
    // Every screen took the new colours: what was painted in the old ones is free now.
    tabroReleaseFreedMemory();
}

void BusinessApp::_applyLanguage() {
    setAppStrings(stringsOf(_controller));
    const QString title = stringsOf(_controller).appTitle();
    setWindowTitle(title);
    if (QWidget* top = window(); top && top != this)
        top->setWindowTitle(title);
    setLocale(_controller.language().locale());
}

void BusinessApp::_build(const NetworkTheme& theme) {
    setAppStrings(stringsOf(_controller));
    BusinessController* c = &_controller;
    chosenBranchZone() = [c]() -> std::optional<QString> {
        if (!c->currentBranch())
            return std::nullopt;
        return c->currentBranch()->timezone;
    };
    BranchClock::networkZone() = BranchClock::firstBranchZone(c);
    // The program's "today" is the chosen branch's (else the network's), never the machine's:
    // on a machine in another zone the periods would start a day off for hours every day.
    if (!c->viewClock)
        c->viewClock = [] { return chosenBranchClock().now(); };

    const bool dark = _controller.themeChoice().isDark(_systemDark);
    const TabroThemeData data = dark ? theme.dark(TabroDensity::mouse) : theme.light(TabroDensity::mouse);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        tabroApplyTheme(*app, data);
    _applyLanguage();
    Q_EMIT rebuilt();
}

BusinessApp::Screen BusinessApp::choose(const BusinessController& controller) {
    if (!controller.signedIn())
        return Screen::login;
    if (controller.dataPolicy() && !controller.dataPolicy()->accepted)
        return Screen::dataPolicy;
    if (controller.onboardingOpen())
        return Screen::onboarding;
    return Screen::home;
}

void BusinessApp::_chooseScreen() {
    const Screen next = choose(_controller);
    if (_hasScreen && next == _screen && _current)
        return;
    QWidget* screen = nullptr;
    switch (next) {
    case Screen::login:
        screen = new LoginScreen(_controller, _layout->parentWidget());
        break;
    case Screen::dataPolicy:
        screen = new DataPolicyScreen(_controller, _layout->parentWidget());
        break;
    case Screen::onboarding:
        screen = new OnboardingScreen(_controller, _layout->parentWidget());
        break;
    case Screen::home:
        screen = new HomeScreen(_controller, _layout->parentWidget());
        break;
    }
    if (_current) {
        _layout->removeWidget(_current);
        _current->deleteLater();
    }
    _current = screen;
    _screen = next;
    _hasScreen = true;
    _layout->addWidget(screen);
}

#include "moc_business_app.cpp"
