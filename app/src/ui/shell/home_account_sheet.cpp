#include "ui/shell/home_account_sheet.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/staff/roles_api.h"
#include "theme/tabro_theme.h"
#include "theme/theme_switch.h"
#include "ui/common/controller_texts.h"
#include "ui/common/error_message.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/role_label.h"
#include "ui/entry/till_pin.h"
#include "ui/settings/phone_qr_sheet.h"
#include "ui/shell/workplace.h"
#include "widgets/about_card.h"
#include "widgets/account_deletion.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"
#include "widgets/second_factor.h"
#include "widgets/workspace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

HomeAccountSheet::HomeAccountSheet(BusinessController& controller, QWidget* screen, bool wide,
                                   TabroRoute* route, HomeAccountActions actions)
    : _c(controller), _screen(screen), _wide(wide), _route(route), _actions(std::move(actions)) {
    setObjectName(QStringLiteral("accountSheet"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    if (!screen)
        return;
    setWidget(body());
    // Once the switch that changed them has returned: it lives in the body made anew.
    const auto again = [this] { QTimer::singleShot(0, this, [this] { setWidget(body()); }); };
    new ReloadOnLanguage(this, _c.language(), again);
    QObject::connect(TabroThemeNotifier::instance(), &TabroThemeNotifier::changed, this, again);
}

QWidget* HomeAccountSheet::body() {
    const QPointer<QWidget> screen = _screen;
    if (!screen)
        return new QWidget;
    BusinessController& c = _c;
    const bool wide = _wide;
    TabroRoute* route = _route;
    const Strings& s = Strings::of(screen);
    const TabroStrings& k = TabroStrings::of(screen);
    const TabroTheme& theme = TabroTheme::of(screen);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setSpacing(12);

    const QString name = c.displayName().value_or(QString());
    auto* header = new QHBoxLayout;
    header->addWidget(new TabroAvatar(name, 44, false));
    auto* names = new QVBoxLayout;
    QLabel* nameLabel = tabroMakeLabel(body, name, false);
    nameLabel->setObjectName(QStringLiteral("accountName"));
    tabroStyleLabel(nameLabel, 16, 700, theme.neutrals.text);
    names->addWidget(nameLabel);
    if (const auto role = roleTitle(c, s); role && !role->isEmpty()) {
        QLabel* roleLabelWidget = tabroMakeLabel(body, *role, false);
        roleLabelWidget->setObjectName(QStringLiteral("accountRole"));
        tabroStyleLabel(roleLabelWidget, 13, 400, theme.neutrals.muted);
        names->addWidget(roleLabelWidget);
    }
    header->addLayout(names, 1);
    column->addLayout(header);

    QStringList roles;
    for (const RoleRecord& role : c.roles())
        roles.append(roleLabel(role, s));
    auto* about = new TabroAboutCard(
        {{k.aboutRole(int(roles.size())),
          roles.isEmpty() ? std::nullopt : std::optional<QString>(roles.join(u", "))},
         {s.branchWord(),
          c.currentBranch() ? std::optional<QString>(c.currentBranch()->name) : std::nullopt}},
        body);
    about->setObjectName(QStringLiteral("accountAbout"));
    column->addWidget(about);

    QLabel* languageCaption = tabroMakeLabel(body, k.language(), false);
    column->addWidget(languageCaption);
    column->addWidget(new TabroLanguageSwitch(c.language(), true, body));
    QLabel* themeCaption = tabroMakeLabel(body, k.theme(), false);
    column->addWidget(themeCaption);
    column->addWidget(new TabroThemeSwitch(c.themeChoice(), body));

    std::vector<QWidget*> rows;
    const auto row = [&](const QString& key, const QString& label, std::function<void()> action,
                         bool danger = false) {
        auto* widget = new TabroNavRow(label,
                                       action ? std::function<void()>([route, action] {
                                           route->dismiss();
                                           action();
                                       })
                                              : std::function<void()>(),
                                       danger);
        widget->setObjectName(key);
        widget->setEnabled(bool(action));
        rows.push_back(widget);
    };
    row(QStringLiteral("menuSections"), wide ? s.navSetUp() : s.navSetUpPhone(), _actions.setUpMenu);
    if (wide)
        row(QStringLiteral("openOnPhone"), s.openOnPhone(), [screen, controller = &c] {
            if (screen)
                spawn(showPhoneQr(screen, *controller), QStringLiteral("phone code"));
        });
    row(QStringLiteral("changePassword"), s.changePassword(), _actions.changePassword);
    CoreApi* api = &c.api();
    const QPointer<CoreApi> client(api);
    BusinessController* controller = &c;
    const auto messageOf = [controller](std::exception_ptr error) {
        return errorMessage(error, stringsOf(*controller));
    };
    row(QStringLiteral("secondFactor"), k.secondFactor(), [screen, client, messageOf] {
        if (!screen || !client)
            return;
        TabroCoreSecondFactor core(
            [client](const QString& path) -> QCoro::Task<QJsonValue> {
                if (!client)
                    throw std::runtime_error("signed out");
                return client->get(path);
            },
            [client](const QString& path, const QJsonObject& body) -> QCoro::Task<QJsonValue> {
                if (!client)
                    throw std::runtime_error("signed out");
                return client->post(path, body);
            },
            messageOf);
        showTabroSheet(screen, [core](TabroRoute*) -> QWidget* { return new TabroSecondFactorPage(core); });
    });
    rows.push_back(new TillPinRow(c, [screen, route, controller](bool isSet) {
        route->dismiss();
        if (screen)
            spawn(editOwnTillPin(screen, *controller, isSet), QStringLiteral("till PIN"));
    }));
    row(QStringLiteral("changeNetwork"), k.changeNetwork(), [screen, controller] {
        if (screen)
            spawn(changeNetwork(screen, *controller), QStringLiteral("change network"));
    });
    rows.push_back(new TabroAccountDeletionRow(
        {.post = [client](const QString& path, const QJsonObject& body) -> QCoro::Task<QJsonValue> {
             if (!client)
                 throw std::runtime_error("signed out");
             return client->post(path, body);
         },
         .messageOf = messageOf,
         .now = [] { return QDateTime::currentDateTime(); }},
        [route] { route->dismiss(); }));
    row(QStringLiteral("logout"), s.logout(), _actions.logout, true);
    column->addWidget(new TabroNavGroup(rows, body));
    column->addStretch(1);
    return body;
}
