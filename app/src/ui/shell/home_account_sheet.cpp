#include "ui/shell/home_account_sheet.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/staff/roles_api.h"
#include "theme/theme_switch.h"
#include "ui/common/bound_texts.h"
#include "ui/common/controller_texts.h"
#include "ui/common/error_message.h"
#include "ui/common/role_label.h"
#include "ui/common/theme_inks.h"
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
#include <QVBoxLayout>

HomeAccountSheet::HomeAccountSheet(BusinessController& controller, QWidget* screen, bool wide,
                                   TabroRoute* route, HomeAccountActions actions)
    : _c(controller), _screen(screen), _wide(wide), _route(route), _actions(std::move(actions)) {
    setObjectName(QStringLiteral("accountSheet"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    if (!screen)
        return;
    // A new language re-words the body where it stands (its texts are bound) and a new theme
    // re-colours it there (its parts follow the theme), so the place the user scrolled to stays.
    setWidget(body());
}

QWidget* HomeAccountSheet::body() {
    const QPointer<QWidget> screen = _screen;
    if (!screen)
        return new QWidget;
    BusinessController& c = _c;
    const bool wide = _wide;
    TabroRoute* route = _route;
    const Strings& s = Strings::of(screen);
    BoundTexts& texts = boundTexts(this);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setSpacing(12);

    const QString name = c.displayName().value_or(QString());
    auto* header = new QHBoxLayout;
    header->addWidget(new TabroAvatar(name, 44, false));
    auto* names = new QVBoxLayout;
    QLabel* nameLabel = tabroMakeLabel(body, name, false);
    nameLabel->setObjectName(QStringLiteral("accountName"));
    inkLabel(nameLabel, 16, 700, LabelInk::text);
    names->addWidget(nameLabel);
    if (const auto role = roleTitle(c, s); role && !role->isEmpty()) {
        QLabel* roleLabelWidget = tabroMakeLabel(body, *role, false);
        texts.text(roleLabelWidget, [&c](const Strings& in) { return roleTitle(c, in).value_or(QString()); });
        roleLabelWidget->setObjectName(QStringLiteral("accountRole"));
        inkLabel(roleLabelWidget, 13, 400, LabelInk::muted);
        names->addWidget(roleLabelWidget);
    }
    header->addLayout(names, 1);
    column->addLayout(header);

    const auto aboutRows = [&c](const Strings& in) {
        QStringList roles;
        for (const RoleRecord& role : c.roles())
            roles.append(roleLabel(role, in));
        return std::vector<TabroAboutRow>{
            {in.common().aboutRole(int(roles.size())),
             roles.isEmpty() ? std::nullopt : std::optional<QString>(roles.join(u", "))},
            {in.branchWord(), c.currentBranch() ? std::optional<QString>(c.currentBranch()->name) : std::nullopt}};
    };
    auto* about = new TabroAboutCard(aboutRows(s), body);
    about->setObjectName(QStringLiteral("accountAbout"));
    texts.bind(about, [about, aboutRows](const Strings& in) { about->setRows(aboutRows(in)); });
    column->addWidget(about);

    column->addWidget(texts.text(tabroMakeLabel(body, {}, false), &TabroStrings::language));
    column->addWidget(new TabroLanguageSwitch(c.language(), true, body));
    column->addWidget(texts.text(tabroMakeLabel(body, {}, false), &TabroStrings::theme));
    auto* themeSwitch = new TabroThemeSwitch(c.themeChoice(), body);
    texts.bind(themeSwitch, [themeSwitch](const Strings&) { themeSwitch->retranslate(); });
    column->addWidget(themeSwitch);

    std::vector<QWidget*> rows;
    const auto row = [&](const QString& key, TextOf label, std::function<void()> action, bool danger = false) {
        auto* widget = new TabroNavRow(label(s),
                                       action ? std::function<void()>([route, action] {
                                           route->dismiss();
                                           action();
                                       })
                                              : std::function<void()>(),
                                       danger);
        widget->setObjectName(key);
        widget->setEnabled(bool(action));
        texts.text(widget, std::move(label));
        rows.push_back(widget);
    };
    row(QStringLiteral("menuSections"), wide ? &Strings::navSetUp : &Strings::navSetUpPhone, _actions.setUpMenu);
    if (wide)
        row(QStringLiteral("openOnPhone"), &Strings::openOnPhone, [screen, controller = &c] {
            if (screen)
                spawn(showPhoneQr(screen, *controller), QStringLiteral("phone code"));
        });
    row(QStringLiteral("changePassword"), &Strings::changePassword, _actions.changePassword);
    CoreApi* api = &c.api();
    const QPointer<CoreApi> client(api);
    BusinessController* controller = &c;
    const auto messageOf = [controller](std::exception_ptr error) {
        return errorMessage(error, stringsOf(*controller));
    };
    row(QStringLiteral("secondFactor"), &TabroStrings::secondFactor, [screen, client, messageOf] {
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
    row(QStringLiteral("changeNetwork"), &TabroStrings::changeNetwork, [screen, controller] {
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
    row(QStringLiteral("logout"), &Strings::logout, _actions.logout, true);
    column->addWidget(new TabroNavGroup(rows, body));
    column->addStretch(1);
    return body;
}
