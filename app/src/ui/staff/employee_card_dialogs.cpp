/*
 * Builds the employee card's dialogs: granting a role, revoking one, and showing a temporary
 * password. The two role dialogs only put together a FormDialogParams and hand back formDialog's
 * task: body draws the fields, valid decides whether the form may be sent, submit makes the
 * StaffApi call. These callbacks can run after open has returned, so they share the typed state
 * through a shared_ptr and hold copies, never the dialog object. Both ask offersAction first and
 * answer false without opening anything. The password dialog sends nothing to the server: it opens
 * its own route and waits until that closes.
 */
#include "ui/staff/employee_card_dialogs.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "i18n/staff/roles_texts.h"
#include "i18n/staff/staff_texts.h"
#include "native/tabro_clipboard.h"
#include "state/common/business_controller.h"
#include "state/staff/staff_api.h"
#include "theme/tabro_style.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_errors.h"
#include "ui/common/message_area.h"
#include "ui/common/offered_action.h"
#include "ui/common/retext.h"
#include "ui/common/role_label.h"
#include "ui/common/when_empty.h"
#include "ui/staff/employee_card_parts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/workspace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace employee_card_parts;

namespace {

// Upper bound of the revocation reason, set on the field itself, so longer typing or pasting is
// cut there. The lower bound of 3 sits in the dialog's valid.
constexpr int kReasonMax = 500;

} // namespace

// ---- Giving a role ---------------------------------------------------------------------------

GiveRoleDialog::GiveRoleDialog(BusinessController& controller, QString userId, QList<RoleRecord> roles,
                               QStringList branchIds, QList<City> cities)
    : _controller(&controller), _userId(std::move(userId)), _roles(std::move(roles)),
      _branches(std::move(branchIds)), _cities(std::move(cities)) {}

// An ordinary function, not a coroutine: it copies what the callbacks need out of the members, so
// the GiveRoleDialog may be gone while the task still runs. The controller is passed on as a bare
// pointer and must outlive the dialog.
QCoro::Task<bool> GiveRoleDialog::open(QWidget* context) const {
    BusinessController* c = _controller;
    if (!offersAction(*c, u"employee/roles"_s))
        return []() -> QCoro::Task<bool> { co_return false; }();
    const QList<City> cities = _cities;
    const Strings* s = &Strings::of(context);
    const StaffTexts* texts = &s->staff();
    const RolesTexts* rolesTexts = &s->roles();

    // The choices made so far, shared by body, valid and submit. An unset field means nothing is
    // chosen yet; branch and city keep their values while another scope is selected, so switching
    // back brings them up again.
    struct Form {
        std::optional<QString> role;
        std::optional<QString> scope;
        std::optional<QString> branch;
        std::optional<QString> city;
    };
    auto form = std::make_shared<Form>();
    QList<RoleRecord> offered;
    // Switched-off roles are left out here, and scopesOf searches this same filtered list, so the
    // scopes always belong to a role on offer.
    for (const RoleRecord& role : _roles)
        if (role.active)
            offered.append(role);
    // One copy of the branches serves both the prefill and the select, so the two cannot differ
    // while the dialog is open.
    const QList<Branch> branches = c->branches();
    // Prefills the targets from the card's first branch, and the city from that branch's record.
    // If the branch is not found or has no city, the first city of the list stands in; with no
    // cities either, the city stays unset.
    if (!_branches.isEmpty()) {
        form->branch = _branches.first();
        for (const Branch& branch : branches)
            if (branch.id == *form->branch && branch.cityId)
                form->city = branch.cityId;
    }
    if (!form->city && !cities.isEmpty())
        form->city = cities.first().id;
    // Gives an empty list while no role is chosen or the id is not on offer; the redraw then shows
    // an empty, disabled scope select.
    const auto scopesOf = [offered](const std::optional<QString>& id) {
        for (const RoleRecord& role : offered)
            if (id && role.id == *id)
                return role.allowedScopes;
        return QStringList();
    };
    const QString userId = _userId;
    auto errors = std::make_shared<FormErrors>();
    FormDialogParams params{
        .actionKey = u"giveRoleSubmit"_s,
        .body = [form, offered, branches, cities, scopesOf, s, texts,
                 rolesTexts](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
            auto* roleSelect = new TabroSelect({});
            roleSelect->setObjectName(u"giveRoleRole"_s);
            auto* scopeSelect = new TabroSelect({});
            scopeSelect->setObjectName(u"giveRoleScope"_s);
            auto* branchSelect = new TabroSelect({});
            branchSelect->setObjectName(u"giveRoleBranch"_s);
            auto* citySelect = new TabroSelect({});
            citySelect->setObjectName(u"giveRoleCity"_s);
            // The field box further down takes the widget whenEmpty returns, not the bare select.
            // The count passed must be that of the list the select is filled from.
            WhenEmpty* branchNote =
                whenEmpty(branchSelect, qsizetype(branches.size()), s->emptyChoice(u"branches"_s));
            WhenEmpty* cityNote =
                whenEmpty(citySelect, qsizetype(cities.size()), s->emptyChoice(u"cities"_s));
            const FieldBox role = fieldBox(texts->programsAccess(), roleSelect, texts->roleHelp());
            const FieldBox scope = fieldBox(rolesTexts->whereSection(), scopeSelect, QString());
            const FieldBox branch = fieldBox(rolesTexts->scopeName(u"RESTAURANT"_s), branchNote);
            const FieldBox city = fieldBox(rolesTexts->scopeName(u"CITY"_s), cityNote);
            retextOnLanguage(role.box, [role, scope, branch, city] {
                const Strings& now = Strings::of(role.box);
                role.caption->setText(now.staff().programsAccess());
                role.hint->setText(now.staff().roleHelp());
                scope.caption->setText(now.roles().whereSection());
                branch.caption->setText(now.roles().scopeName(u"RESTAURANT"_s));
                city.caption->setText(now.roles().scopeName(u"CITY"_s));
            });
            // Every choice draws the fields again from the form.
            auto redraw = std::make_shared<std::function<void()>>();
            *redraw = [=, weak = std::weak_ptr<std::function<void()>>(redraw)] {
                // Wraps a change so that it and the redraw after it run inside one edit. The
                // function refers to itself weakly, because a strong pointer would make it own
                // itself and never be freed. The inner lambda captures by reference, so edit has
                // to run it before returning.
                const auto again = [edit, weak](std::function<void()> change) {
                    edit([&] {
                        change();
                        if (const auto draw = weak.lock())
                            (*draw)();
                    });
                };
                std::vector<std::pair<QVariant, QString>> roleOptions;
                for (const RoleRecord& r : offered)
                    roleOptions.emplace_back(r.id, roleLabel(r, *s));
                roleSelect->setParams(
                    {.value = form->role ? std::optional<QVariant>(*form->role) : std::nullopt,
                     .options = std::move(roleOptions),
                     .onChanged =
                         [form, again, scopesOf](const QVariant& value) {
                             // A role decides which scopes are possible, so the earlier scope is
                             // replaced with every choice. A role that allows just CITY gets it at
                             // once and the city field appears; one that allows RESTAURANT and
                             // CITY leaves the scope unset, and valid stays false until the user
                             // picks.
                             again([form, value, scopesOf] {
                                 form->role = value.toString();
                                 const QStringList scopes = scopesOf(form->role);
                                 form->scope = scopes.size() == 1 ? std::optional<QString>(scopes.first())
                                                                  : std::nullopt;
                             });
                         },
                     .label = texts->programsAccess()});
                const QStringList scopes = scopesOf(form->role);
                std::vector<std::pair<QVariant, QString>> scopeOptions;
                for (const QString& type : scopes)
                    scopeOptions.emplace_back(type, rolesTexts->scopeName(type));
                scopeSelect->setParams(
                    {.value = form->scope ? std::optional<QVariant>(*form->scope) : std::nullopt,
                     .options = std::move(scopeOptions),
                     .onChanged =
                         [form, again](const QVariant& value) {
                             again([form, value] { form->scope = value.toString(); });
                         },
                     .label = rolesTexts->whereSection()});
                // With a single scope there is nothing to choose, as the role's handler has
                // already set it; the select then only shows it.
                scopeSelect->setEnabled(scopes.size() >= 2);
                scope.box->setVisible(form->role.has_value());
                // The scope's hint follows the chosen scope, so it is written here on each redraw.
                // It was built with an empty text only to have the label in place.
                scope.hint->setText(form->scope ? rolesTexts->scopeHint(*form->scope) : QString());
                scope.hint->setVisible(form->scope.has_value());

                std::vector<std::pair<QVariant, QString>> branchOptions;
                for (const Branch& b : branches)
                    branchOptions.emplace_back(b.id, b.name);
                branchSelect->setParams(
                    {.value = form->branch ? std::optional<QVariant>(*form->branch) : std::nullopt,
                     .options = std::move(branchOptions),
                     .onChanged =
                         [form, again](const QVariant& value) {
                             again([form, value] { form->branch = value.toString(); });
                         },
                     .label = rolesTexts->scopeName(u"RESTAURANT"_s)});
                // An unset scope compares unequal to any name, so both the branch and the city
                // field stay hidden until a scope is chosen.
                branch.box->setVisible(form->scope == u"RESTAURANT"_s);

                std::vector<std::pair<QVariant, QString>> cityOptions;
                bool cityListed = false;
                for (const City& ct : cities) {
                    cityOptions.emplace_back(ct.id, ct.name);
                    cityListed = cityListed || (form->city && ct.id == *form->city);
                }
                // The prefilled city comes from a branch and may be absent from the list given to
                // the dialog. With cities c1 and c2 and a branch in c9, the city is cleared, so
                // valid cannot pass on a value the select does not show. This must come before
                // setParams reads the city.
                if (!cityListed)
                    form->city.reset();
                citySelect->setParams(
                    {.value = form->city ? std::optional<QVariant>(*form->city) : std::nullopt,
                     .options = std::move(cityOptions),
                     .onChanged =
                         [form, again](const QVariant& value) {
                             again([form, value] { form->city = value.toString(); });
                         },
                     .label = rolesTexts->scopeName(u"CITY"_s)});
                city.box->setVisible(form->scope == u"CITY"_s);
            };
            (*redraw)();
            // The fields hold the drawing for as long as they live.
            QObject::connect(roleSelect, &QObject::destroyed, roleSelect, [redraw] {});
            // Hidden fields are handed over too: later redraws only toggle the visibility of these
            // same widgets and never add or remove one.
            return {role.box, scope.box, branch.box, city.box};
        },
        .valid =
            [form] {
                // The needed target depends on the scope: a RESTAURANT scope wants a branch, a
                // CITY scope a city. Any other scope is complete with the role alone.
                if (!form->role || !form->scope)
                    return false;
                if (*form->scope == u"RESTAURANT")
                    return form->branch.has_value();
                if (*form->scope == u"CITY")
                    return form->city.has_value();
                return true;
            },
        .errors = errors,
        .submit =
            [c, userId, form] {
                // Branch and city are both taken from the form whatever the scope is, an unset one
                // as an empty string.
                const RoleGrant grant{.roleId = form->role.value_or(QString()),
                                      .scopeType = form->scope.value_or(QString()),
                                      .restaurantId = form->branch.value_or(QString()),
                                      .cityId = form->city.value_or(QString())};
                return StaffApi(*c).giveRole(userId, grant);
            },
        .texts =
            [](const Strings& strings) {
                const StaffTexts& t = strings.staff();
                return FormDialogTexts{.title = t.giveRoleTitle(), .actionLabel = t.giveRole()};
            },
    };
    return formDialog(context, std::move(params));
}

// ---- Revoking a role -------------------------------------------------------------------------

RevokeRoleDialog::RevokeRoleDialog(BusinessController& controller, QString assignmentId, QString role)
    : _controller(&controller), _assignmentId(std::move(assignmentId)), _role(std::move(role)) {}

// Built like the grant: the members are copied before the form is put together, and a refusal by
// offersAction yields a finished false with no dialog.
QCoro::Task<bool> RevokeRoleDialog::open(QWidget* context) const {
    BusinessController* c = _controller;
    if (!offersAction(*c, u"employee/roles"_s))
        return []() -> QCoro::Task<bool> { co_return false; }();
    const QString id = _assignmentId;
    const QString role = _role;
    const StaffTexts* texts = &Strings::of(context).staff();
    // The dialog's reason: what was typed stays through a refusal.
    auto reason = std::make_shared<QString>();
    // The reason is trimmed both where it is checked and where it is sent, so the length tested is
    // the length that goes out: two letters between spaces count as 2 and do not pass, while "abc"
    // does.
    FormDialogParams params{
        .actionKey = u"revokeConfirm"_s,
        .body = [texts, reason](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
            QLabel* text = tabroMakeLabel(nullptr, texts->revokeRoleText());
            tabroStyleLabel(text, 14, 400, TabroTheme::of().neutrals.text);
            auto* field = new QLineEdit;
            field->setObjectName(u"revokeReason"_s);
            field->setMaxLength(kReasonMax);
            field->setAccessibleName(texts->revokeReason());
            // The text is captured by reference and copied inside edit, so the shared reason is up
            // to date by the time edit returns.
            QObject::connect(field, &QLineEdit::textChanged, field,
                             [edit, reason](const QString& typed) { edit([&] { *reason = typed; }); });
            // The field has no parent or window yet, so the focus waits for the next turn of the
            // event loop. With the field as context, the call is dropped if the field is deleted
            // first.
            QTimer::singleShot(0, field, [field] { field->setFocus(); });
            const FieldBox box = fieldBox(texts->revokeReason(), field, texts->revokeReasonHint());
            retextOnLanguage(box.box, [text, field, box] {
                const StaffTexts& now = Strings::of(field).staff();
                text->setText(now.revokeRoleText());
                field->setAccessibleName(now.revokeReason());
                box.caption->setText(now.revokeReason());
                box.hint->setText(now.revokeReasonHint());
            });
            return {text, box.box};
        },
        .valid = [reason] { return reason->trimmed().size() >= 3; },
        .submit = [c, id, reason] { return StaffApi(*c).revokeRole(id, reason->trimmed()); },
        .texts =
            [role](const Strings& s) {
                const StaffTexts* texts = &s.staff();
                // The title carries the role's name exactly as the caller worded it; it is not
                // looked up again.
                return FormDialogTexts{.title = texts->revokeRoleTitle(role),
                                       .actionLabel = texts->revokeRole()};
            }};
    return formDialog(context, std::move(params));
}

// ---- The temporary password ------------------------------------------------------------------

QCoro::Task<void> TemporaryPasswordDialog::show(QWidget* context, QString login, QString password) {
    const TabroOwnerWatch<QWidget> page(context);
    const StaffTexts& texts = Strings::of(context).staff();
    TabroRoute::Params params;
    params.kind = TabroRoute::Kind::dialog;
    // 420 is the fixed width given to the content below; change both together.
    params.maxWidth = 420 + 48;
    params.barrier = TabroTheme::of().scrim();
    params.barrierLabel = texts.passwordTitle();
    // Passed on by word of mouth: a stray click must not lose it.
    params.barrierDismisses = false;
    // The builder may capture by reference because the strings live in the coroutine's frame,
    // which stands until the wait at the end is over. The button actions hold their own copies.
    TabroRoute* route = TabroRoute::open(context, params, [&](TabroRoute* r) {
        const TabroTheme& t = TabroTheme::of();
        QVBoxLayout* lines = nullptr;
        QWidget* content = column(nullptr, 12, &lines);
        content->setFixedWidth(420);
        QLabel* loginLine = tabroMakeLabel(content, texts.loginIs(login));
        loginLine->setObjectName(u"passwordLogin"_s);
        tabroStyleLabel(loginLine, 14, 400, t.neutrals.muted);
        lines->addWidget(loginLine);
        QLabel* secret = tabroMakeLabel(content, password, false);
        secret->setObjectName(u"temporaryPassword"_s);
        secret->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        tabroStyleLabel(secret, 26, 600, t.neutrals.text);
        // This is a new font, so the size and weight from the style call above do not carry over
        // and are repeated: 26 pixels, and DemiBold for 600. Set it after that call, or the
        // styling could replace it. The style hint picks a fixed-width face where no family has
        // this name.
        QFont mono(u"monospace"_s);
        mono.setStyleHint(QFont::Monospace);
        mono.setPixelSize(26);
        mono.setWeight(QFont::DemiBold);
        mono.setLetterSpacing(QFont::AbsoluteSpacing, 2);
        secret->setFont(mono);
        lines->addWidget(secret);
        QLabel* note = tabroMakeLabel(content, texts.passwordOnce());
        tabroStyleLabel(note, 13, 400, t.neutrals.muted);
        lines->addWidget(note);

        auto* footer = new QWidget;
        auto* row = new QHBoxLayout(footer);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(1);
        const QString copied = texts.passwordCopied();
        // Copying leaves the dialog open, so the password can still be read out afterwards.
        row->addWidget(textButton(footer, u"copyPassword"_s, texts.copyPassword(),
                                  TabroIcon::named(u"content_copy"), [r, password, copied] {
                                      TabroClipboard::write(password);
                                      showInfo(r, copied);
                                  }));
        row->addWidget(new TabroButton({.label = texts.passwordDone(),
                                        .action = [r] { r->pop(true); },
                                        .compact = true,
                                        .key = u"passwordDone"_s},
                                       footer));
        return new TabroDialogFrame({.title = texts.passwordTitle(), .content = content, .footer = footer});
    });
    route->setObjectName(u"temporaryPasswordDialog"_s);
    auto closedCall = TabroRoute::result(route);
    // The value the route was closed with is dropped; the caller learns only that the dialog is
    // over.
    co_await page.step(closedCall);
}
