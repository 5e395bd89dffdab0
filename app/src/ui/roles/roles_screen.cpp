/*
 * Reads the network's roles, lists them and keeps the card in step with the chosen one. A load
 * stores the roles and shows them at once, then reads the permission catalogue and hands it to the
 * card on show. _choice holds which role is chosen, whether a new one is being made and whether
 * edits are unsaved; apply() brings the button, the rows and the card in line with it and with
 * _roles. The card reports back through callbacks, and a save reads the list again before the
 * saved role is chosen. _roles without a value means not loaded yet, which differs from a loaded,
 * empty list.
 */
#include "ui/roles/roles_screen.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/staff/roles_texts.h"
#include "state/common/business_controller.h"
#include "state/staff/staff_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_page.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/role_label.h"
#include "ui/common/theme_inks.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// loading() in the header asks for this call by its own "load" literal, so the two must stay
// equal.
const QString kLoad = QStringLiteral("load");

// The catalogue only helps the card: a failure leaves the one loaded before.
QCoro::Task<std::optional<QList<PermissionEntry>>> quietCatalogue(BusinessController* c) {
    try {
        auto catalogueCall = StaffApi(*c).permissionCatalogue();
        co_return co_await std::move(catalogueCall);
    } catch (...) {
        // Nothing is shown to the user: _loading sees the missing value and stops before it
        // touches _catalogue.
        co_return std::nullopt;
    }
}

} // namespace

RoleListRow roleListRow(const RoleRecord& role, const Strings& root, bool selected) {
    const RolesTexts& t = root.roles();
    QStringList parts;
    // A role without a count gets no people part, not a zero. The clamp brings the 64-bit count
    // into int range: -1 becomes 0, and 5'000'000'000 becomes 1'000'000'000.
    if (role.peopleCount)
        parts << t.people(int(std::clamp<qint64>(*role.peopleCount, 0, 1'000'000'000)));
    parts << (role.ready() ? t.readyRole() : t.ownRole());
    return {.key = u"role-"_s + role.id,
            .id = role.id,
            .title = roleLabel(role, root),
            .subtitle = parts.join(u" · "_s),
            .chip = role.active ? QString() : t.switchedOff(),
            .selected = selected};
}

// ---- the painted rows

RoleRows::RoleRows(std::function<void(const QString&)> onTap, QWidget* parent)
    : ListChoiceRows(std::move(onTap), parent) {
    setObjectName(QStringLiteral("roleRows"));
}

// ---- the page

RolesScreen::RolesScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent),
      _choice(this, calls(),
              {.quietWhenHidden = true,
               .first =
                   [this] {
                       return _roles && !_roles->isEmpty() ? std::optional(_roles->first().id) : std::nullopt;
                   },
               .apply = [this] { apply(); }}) {
    setObjectName(QStringLiteral("rolesScreen"));
    BoundTexts& texts = boundTexts(this);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);

    const ListCardColumn column =
        makeListCardColumn(this, u"roles"_s, [this, &texts](QWidget* master, QVBoxLayout* head) {
            _newRole = new TabroButton({.glyph = TabroIcon::named(u"add"),
                                        .kind = TabroButtonKind::secondary,
                                        .key = QStringLiteral("newRole")},
                                       master);
            texts.text(_newRole, &RolesTexts::newRole);
            head->addWidget(_newRole, 0, Qt::AlignLeft);
        });
    _master = column.master;
    inkLabel(texts.text(column.intro, &RolesTexts::intro), 13, QFont::Normal, LabelInk::muted);
    _list = column.list;
    // While no list is shown it also takes a failed load, with its retry.
    _progress = new PageLoading(this, nullptr, column.listBody);
    _progress->setObjectName(QStringLiteral("rolesLoading"));
    column.add(_progress);
    _empty = texts.text(mutedListLine(QStringLiteral("rolesEmpty"), column.listBody), &RolesTexts::noRoles);
    inkLabel(_empty, 13, QFont::Normal, LabelInk::muted);
    column.add(_empty);
    // The row of a role not saved yet; tapping it does nothing.
    _newRow = new TabroMasterRow({.selected = true, .onTap = [] {}}, column.listBody);
    _newRow->setObjectName(QStringLiteral("role-new"));
    TabroMasterRow* newRow = _newRow;
    texts.bind(newRow, [newRow](const Strings& s) { newRow->setTexts(s.roles().newRole(), s.roles().notSaved()); });
    column.add(_newRow);
    _rows =
        new RoleRows([this](const QString& id) { spawn(_select(id, false), u"role"_s); }, column.listBody);
    column.add(_rows);

    const ListCardPage page =
        makeListCardPage(this, {.master = _master,
                                .pickIcon = TabroIcon::named(u"badge"),
                                .pickTitle = &RolesTexts::pickTitle,
                                .pickText = &RolesTexts::pickText,
                                .insets = pagePadding(this),
                                .onClose = [this] { spawn(_select(std::nullopt, false), u"roles back"_s); }});
    _body = page.frame;
    root->addWidget(_body, 1);

    // In place of the pull gesture: F5 reads the list again.
    addRefreshKey(this, [this] { spawn(_load(), u"roles"_s); })->setObjectName(u"rolesRefresh"_s);

    new ReloadOnLanguage(this, controller.language(), [this] { spawn(_load(), u"roles"_s); });

    // Puts the page in its waiting state before the first load: with no _roles the progress shows,
    // the rows are hidden and the new-role button has no action.
    apply();
    spawn(_load(), u"roles"_s);
}

RolesScreen::~RolesScreen() = default;

QCoro::Task<void> RolesScreen::load() {
    return _load();
}

QCoro::Task<void> RolesScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) { return _loading(ticket); });
}

QCoro::Task<void> RolesScreen::_loading(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    auto rolesCall = guard(this, [c] { return StaffApi(*c).roles(); });
    std::optional<QList<RoleRecord>> roles = co_await ticket.step(rolesCall);
    // A failed read leaves the earlier list in place; the catalogue is then not asked for and
    // rolesLoaded is not emitted.
    if (!roles)
        co_return;
    _roles = std::move(roles);
    // The list appears without waiting for the catalogue. rolesLoaded also comes before it, so a
    // listener may still find catalogue() empty or from the load before.
    apply();
    Q_EMIT rolesLoaded();
    auto catalogueCall = quietCatalogue(c);
    std::optional<QList<PermissionEntry>> catalogue = co_await ticket.step(catalogueCall);
    if (!catalogue)
        co_return;
    _catalogue = std::move(*catalogue);
    // A card built before the catalogue came takes it and keeps what the user did.
    if (RoleCard* shown = card())
        shown->setCatalogue(_catalogue);
    apply();
}

// No value when nothing is loaded yet, or when the id is not in the list, as after a reload that
// no longer has the role.
std::optional<RoleRecord> RolesScreen::_role(const QString& id) const {
    if (_roles)
        for (const RoleRecord& role : *_roles)
            if (role.id == id)
                return role;
    return std::nullopt;
}

void RolesScreen::_saved(const RoleRecord& role) {
    // The edits have been saved, so they must not count as unsaved while the list is read again.
    _choice.setDirty(false);
    const QString id = role.id;
    // role and id are captured by value, because the record behind the reference may be gone by
    // the time the reload answers.
    calls().run(u"afterSave"_s, [this, role, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto rolesCall = guard(this, [c] { return StaffApi(*c).roles(); });
        std::optional<QList<RoleRecord>> roles = co_await ticket.step(rolesCall);
        if (roles) {
            _roles = std::move(roles);
        } else {
            // The reload failed (shown): the saved values go into the list as it was.
            QList<RoleRecord> patched = _roles.value_or(QList<RoleRecord>());
            const auto at = std::find_if(patched.begin(), patched.end(),
                                         [&id](const RoleRecord& each) { return each.id == id; });
            // A role already in the list is patched where it stands and keeps its place; a new one
            // goes to the end, so in a list of four it becomes the fifth.
            if (at != patched.end())
                *at = at->patchedBy(role);
            else
                patched.append(role);
            _roles = patched;
        }
        // Must follow the update of _roles: apply() looks the chosen id up there for the card, and
        // a role just created would not be found in the old list.
        _choice.chooseSaved(id);
        apply();
    });
}

void RolesScreen::retranslate() {
    // The rows are made from the texts of the moment.
    _rebuildRows();
}

void RolesScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    // The width decides whether the card sits beside the list or in its place, so the automatic
    // choice is tried again after a resize.
    _choice.autoSelect(_roles && !_roles->isEmpty());
}

void RolesScreen::apply() {
    // A call that comes before the constructor has made the widgets does nothing. _newRow can be
    // tested for this because it starts as nullptr, which _newRole, for one, does not.
    if (!_newRow)
        return;
    _newRole->setAction(_roles ? std::function<void()>([this] { spawn(_select(std::nullopt, true), u"new role"_s); })
                               : std::function<void()>());
    _rebuildRows();
    _placeCard();
    _choice.autoSelect(_roles && !_roles->isEmpty());
}

void RolesScreen::_rebuildRows() {
    const Strings& s = Strings::of(this);
    // Not loaded: only the progress shows. Loaded with no roles: the empty line, and with it the
    // new role's row while one is being made. Loaded with roles: the painted rows, again with the
    // new role's row if there is one.
    _progress->setVisible(!_roles);
    _empty->setVisible(_roles && _roles->isEmpty());
    _newRow->setVisible(_roles && _choice.creating());
    QList<RoleRows::Row> rows;
    if (_roles)
        for (const RoleRecord& role : *_roles)
            rows.append(roleListRow(role, s, _choice.chosen(role.id)));
    // Has to come before setRows, since rows is moved from there and its emptiness would no longer
    // tell anything.
    _rows->setVisible(!rows.isEmpty());
    _rows->setRows(std::move(rows));
}

void RolesScreen::_placeCard() {
    // No record while a new role is made, with nothing selected, or when the selected id is not
    // listed. The first two are checked first, so that an empty selection is not dereferenced.
    const std::optional<RoleRecord> role =
        _choice.creating() || !_choice.selected() ? std::optional<RoleRecord>{} : _role(*_choice.selected());
    // A replaced card lives on, detached, until it is deleted: its callbacks look for the page.
    const QPointer<RolesScreen> page(this);
    RoleCardParams params{.role = role,
                          .catalogue = _catalogue,
                          .onDirty =
                              [page](bool dirty) {
                                  if (page)
                                      page->_choice.setDirty(dirty);
                              },
                          .onSaved =
                              [page](RoleRecord saved) {
                                  if (page)
                                      page->_saved(saved);
                              }};
    // The factory captures by reference and moves params away, so it is good only during this call
    // and for one card.
    _choice.placeCard(_body, role.has_value(), u"role-"_s, &RolesTexts::tab,
                      [&] { return new RoleCard(controller(), std::move(params)); });
}

#include "moc_roles_screen.cpp"
