/*
 * Builds the account sheet: a head that stays in place and, under it, a scrolling column with the
 * about card, the language and theme switches and the action rows. The constructor makes the head,
 * then the body, and placeHead reserves the strip the head covers, again after each resize or
 * layout change. Texts are bound to the sheet, so they follow the language without a rebuild. A
 * row closes the sheet before it acts, so the actions work on the screen behind it and check
 * guarded pointers to that screen or to the API client when they run.
 */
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

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

HomeAccountSheet::HomeAccountSheet(BusinessController& controller, QWidget* screen, bool wide,
                                   TabroRoute* route, HomeAccountActions actions)
    : _c(controller), _screen(screen), _wide(wide), _route(route), _actions(std::move(actions)) {
    setObjectName(QStringLiteral("accountSheet"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // Both parts take their words from the screen, so without one the sheet stays empty; placeHead
    // therefore has to cope with a missing head.
    if (!screen)
        return;
    // The head is a child of the scroll area itself, not of the scrolled widget, which is why it
    // does not move with the rows. No layout manages it there, so its own layout requests are
    // watched to know when to place it again.
    _head = head();
    _head->installEventFilter(this);
    // A new language re-words the body where it stands (its texts are bound) and a new theme
    // re-colours it there (its parts follow the theme), so the place the user scrolled to stays.
    setWidget(body());
    placeHead();
}

void HomeAccountSheet::resizeEvent(QResizeEvent* event) {
    // The width decides how many lines the name and role take, so the head's height and the margin
    // under it are settled before the base class handles the new size.
    placeHead();
    QScrollArea::resizeEvent(event);
}

bool HomeAccountSheet::eventFilter(QObject* watched, QEvent* event) {
    // A new language may word the role on more lines: the head takes the height it now needs.
    if (watched == _head && event->type() == QEvent::LayoutRequest)
        placeHead();
    // The event is only observed, not consumed. QScrollArea uses this same filter to follow the
    // size of its scrolled widget, so everything has to be passed on.
    return QScrollArea::eventFilter(watched, event);
}

void HomeAccountSheet::placeHead() {
    if (!_head)
        return;
    // Wrapped labels make the height depend on the width; the size hint serves only a layout
    // without that dependence. The margin and the head must get the same height: if 360 wide needs
    // 72, the viewport starts at 72 and the head fills 0 to 72. A smaller margin would hide the
    // first rows under the head.
    const int height = _head->hasHeightForWidth() ? _head->heightForWidth(width()) : _head->sizeHint().height();
    setViewportMargins(0, height, 0, 0);
    _head->setGeometry(0, 0, width(), height);
}

QWidget* HomeAccountSheet::head() {
    BusinessController& c = _c;
    const Strings& s = Strings::of(_screen);
    BoundTexts& texts = boundTexts(this);
    auto* head = new QWidget(this);
    head->setObjectName(QStringLiteral("accountHead"));
    auto* row = new QHBoxLayout(head);
    const QMargins margins = row->contentsMargins();
    // Half the sheet's spacing under the head, half over the rows: the rows scrolled up to it
    // stay clear of the role line.
    row->setContentsMargins(margins.left(), margins.top(), margins.right(), 6);
    // An account without a display name still gets its avatar and label, made from an empty text.
    const QString name = c.displayName().value_or(QString());
    row->addWidget(new TabroAvatar(name, 44, false, head));
    auto* names = new QVBoxLayout;
    // A long name or role goes on in further lines; the head takes their height.
    QLabel* nameLabel = tabroMakeLabel(head, name);
    nameLabel->setObjectName(QStringLiteral("accountName"));
    inkLabel(nameLabel, 16, 700, LabelInk::text);
    names->addWidget(nameLabel);
    // Whether there is a role line is decided once, here. Later language changes only re-word it,
    // reading the role from the controller again.
    if (const auto role = roleTitle(c, s); role && !role->isEmpty()) {
        QLabel* roleLabelWidget = tabroMakeLabel(head, *role);
        texts.text(roleLabelWidget, [&c](const Strings& in) { return roleTitle(c, in).value_or(QString()); });
        roleLabelWidget->setObjectName(QStringLiteral("accountRole"));
        inkLabel(roleLabelWidget, 13, 400, LabelInk::muted);
        names->addWidget(roleLabelWidget);
    }
    row->addLayout(names, 1);
    // The side panel's own corner button would lie over the rows as they scroll: the sheet
    // closes from its head instead, marked as the body's own so the panel shows no second one.
    if (_route && _route->kind() == TabroRoute::Kind::sidePanel) {
        TabroRoute* route = _route;
        auto* close = new TabroCloseButton([route] { route->dismiss(); }, head);
        tabroMarkOwnClose(close);
        texts.tip(close, &TabroStrings::close);
        // The stretch on the names pushes the button to the far edge, and the top alignment keeps
        // it there when a long name makes the row taller.
        row->addWidget(close, 0, Qt::AlignTop);
    }
    return head;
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
    const QMargins margins = column->contentsMargins();
    // The 6 here and the 6 under the head add up to 12, the column's own spacing.
    column->setContentsMargins(margins.left(), 6, margins.right(), margins.bottom());

    // Used for the first rows and again at each language change, so it reads the roles and the
    // branch anew. Two roles give a caption for 2 and both labels joined by a comma; no roles give
    // a caption for 0 and no value.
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
    // Adds a row that dismisses the sheet and then acts. An empty action gives a disabled row
    // rather than none, so an entry the caller left unset still shows. The label is called for the
    // first text before it is moved into the binding; the other way round it would be called
    // empty.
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
    // The second factor page and the deletion row keep this pointer beyond this method. It turns
    // null when the client is destroyed, so each request checks it and throws instead of calling a
    // client that is gone.
    const QPointer<CoreApi> client(api);
    BusinessController* controller = &c;
    // The strings are looked up when an error is worded, not now, so the message is in the
    // language of that moment.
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
        // The page opens over the screen, as this sheet is already dismissed; the builder holds
        // its own copy of core, which is local to the click.
        showTabroSheet(screen, [core](TabroRoute*) -> QWidget* { return new TabroSecondFactorPage(core); });
    });
    // This row and the deletion row are not made by the helper above, so they are handed the
    // dismissal themselves.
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
    // The group takes the finished list, so a row has to be pushed before this line to appear in
    // it.
    column->addWidget(new TabroNavGroup(rows, body));
    // Takes up the spare height, so the parts keep together at the top of a tall sheet.
    column->addStretch(1);
    return body;
}
