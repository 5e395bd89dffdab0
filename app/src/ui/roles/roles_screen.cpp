#include "ui/roles/roles_screen.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/roles.h"
#include "i18n/strings.h"
#include "state/business_controller.h"
#include "state/staff_api.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_page.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/role_label.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kLoad = QStringLiteral("load");

// The catalogue only helps the card: a failure leaves the one loaded before.
QCoro::Task<std::optional<QList<QJsonObject>>> quietCatalogue(BusinessController* c) {
    try {
        auto catalogueCall = StaffApi(*c).staffPermissions();
        co_return co_await std::move(catalogueCall);
    } catch (...) {
        co_return std::nullopt;
    }
}

QLabel* mutedLine(const QString& key, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(key);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(16, 24, 16, 24);
    return label;
}

TabroStandardRow standardRow(const RoleListRow& row) {
    return {.title = row.title, .subtitle = row.subtitle, .chip = row.chip, .selected = row.selected};
}

} // namespace

RoleListRow roleListRow(const RoleRecord& role, const Strings& root, bool selected) {
    const RolesTexts& t = root.roles();
    QStringList parts;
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
    : TabroKeyedRows<RoleListRow>(std::move(onTap), parent) {
    setObjectName(QStringLiteral("roleRows"));
}

QString RoleRows::measureKey(int index) const {
    const Row& row = _rows[index];
    return row.title + u'\x1f' + row.subtitle + u'\x1f' + row.chip;
}

int RoleRows::measureRow(int index, int width) const {
    return standardRow(_rows[index]).height(width);
}

void RoleRows::paintRow(QPainter& p, int index, const QRect& box, const TabroRowState& state) {
    standardRow(_rows[index]).paint(p, box, theme(), state);
}

QString RoleRows::spokenRow(int index) const {
    return standardRow(_rows[index]).spoken();
}

// ---- the page

RolesScreen::RolesScreen(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("rolesScreen"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);

    _master = new QWidget(this);
    auto* column = new QVBoxLayout(_master);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    _intro = new QLabel(_master);
    _intro->setWordWrap(true);
    _intro->setTextFormat(Qt::PlainText);
    column->addWidget(_intro);
    _newRole = new TabroButton(
        {.glyph = TabroIcon::named(u"add"), .kind = TabroButtonKind::secondary, .key = QStringLiteral("newRole")},
        _master);
    column->addWidget(_newRole, 0, Qt::AlignLeft);
    column->addWidget(new TabroDivider(Qt::Horizontal, _master));

    _list = new QScrollArea(_master);
    _list->setObjectName(QStringLiteral("roles"));
    _list->setWidgetResizable(true);
    _list->setFrameShape(QFrame::NoFrame);
    auto* listBody = new QWidget;
    auto* listBox = new QVBoxLayout(listBody);
    listBox->setContentsMargins(0, 0, 0, 0);
    listBox->setSpacing(0);
    // While no list is shown it also takes a failed load, with its retry.
    _progress = new PageLoading(this, nullptr, listBody);
    _progress->setObjectName(QStringLiteral("rolesLoading"));
    listBox->addWidget(_progress);
    _empty = mutedLine(QStringLiteral("rolesEmpty"), listBody);
    listBox->addWidget(_empty);
    // The row of a role not saved yet; tapping it does nothing.
    _newRow = new TabroMasterRow({.selected = true, .onTap = [] {}}, listBody);
    _newRow->setObjectName(QStringLiteral("role-new"));
    listBox->addWidget(_newRow);
    _rows = new RoleRows([this](const QString& id) { spawn(_select(id, false), u"role"_s); }, listBody);
    listBox->addWidget(_rows);
    listBox->addStretch(1);
    _list->setWidget(listBody);
    column->addWidget(_list, 1);

    const RolesTexts& t = Strings::of(this).roles();
    const ListCardPage page =
        makeListCardPage(this, {.master = _master,
                                .pickIcon = TabroIcon::named(u"badge"),
                                .pickTitle = t.pickTitle(),
                                .pickText = t.pickText(),
                                .insets = pagePadding(this),
                                .onClose = [this] { spawn(_select(std::nullopt, false), u"roles back"_s); }});
    _body = page.frame;
    _placeholder = page.placeholder;
    root->addWidget(_body, 1);

    // In place of the pull gesture: F5 reads the list again.
    addRefreshKey(this, [this] { spawn(_load(), u"roles"_s); })->setObjectName(u"rolesRefresh"_s);

    // Leaving the page while the card holds edits asks the same question as another selection.
    _leave = new CardLeaveGuard(this, [this] { return _dirty; });
    new ReloadOnLanguage(this, controller.language(), [this] { spawn(_load(), u"roles"_s); });

    retranslate();
    apply();
    spawn(_load(), u"roles"_s);
}

RolesScreen::~RolesScreen() {
    _leave->disarm();
}

QCoro::Task<void> RolesScreen::load() {
    return _load();
}

QCoro::Task<void> RolesScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) { return _loading(ticket); });
}

QCoro::Task<void> RolesScreen::_loading(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    auto rolesCall = guard(this, [c] { return StaffApi(*c).staffRoles(); });
    const std::optional<QList<QJsonObject>> roles = co_await ticket.step(rolesCall);
    if (!roles)
        co_return;
    _roles = RoleRecord::listOf(*roles);
    apply();
    Q_EMIT rolesLoaded();
    auto catalogueCall = quietCatalogue(c);
    const std::optional<QList<QJsonObject>> catalogue = co_await ticket.step(catalogueCall);
    if (!catalogue)
        co_return;
    _catalogue = PermissionEntry::listOf(*catalogue);
    // A card built before the catalogue came takes it and keeps what the user did.
    if (_card)
        _card->setCatalogue(_catalogue);
    apply();
}

std::optional<RoleRecord> RolesScreen::_role(const QString& id) const {
    if (_roles)
        for (const RoleRecord& role : *_roles)
            if (role.id == id)
                return role;
    return std::nullopt;
}

QCoro::Task<void> RolesScreen::_select(std::optional<QString> id, bool creating) {
    return calls().runAwaited(u"select"_s, [this, id, creating](TabroCallTicket& ticket) -> QCoro::Task<void> {
        if (_dirty && isVisible()) {
            auto discardCall = _leave->ask();
            const bool discard = co_await ticket.step(discardCall);
            if (!discard)
                co_return;
        }
        _setDirty(false);
        _selected = creating ? std::nullopt : id;
        _creating = creating;
        ++_generation;
        apply();
    });
}

void RolesScreen::_setDirty(bool dirty) {
    if (dirty == _dirty)
        return;
    _dirty = dirty;
    if (dirty)
        _leave->arm();
    else
        _leave->disarm();
}

void RolesScreen::_saved(const RoleRecord& role) {
    _setDirty(false);
    const QString id = role.id;
    calls().run(u"afterSave"_s, [this, role, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto rolesCall = guard(this, [c] { return StaffApi(*c).staffRoles(); });
        const std::optional<QList<QJsonObject>> roles = co_await ticket.step(rolesCall);
        if (roles) {
            _roles = RoleRecord::listOf(*roles);
        } else {
            // The reload failed (shown): the saved values go into the list as it was.
            QList<RoleRecord> patched = _roles.value_or(QList<RoleRecord>());
            const auto at = std::find_if(patched.begin(), patched.end(),
                                         [&id](const RoleRecord& each) { return each.id == id; });
            if (at != patched.end())
                *at = at->patchedBy(role);
            else
                patched.append(role);
            _roles = patched;
        }
        _creating = false;
        _selected = id;
        ++_generation;
        apply();
    });
}

void RolesScreen::retranslate() {
    const Strings& s = Strings::of(this);
    const RolesTexts& t = s.roles();
    _intro->setText(t.intro());
    _newRole->setLabel(t.newRole());
    _empty->setText(t.noRoles());
    _newRow->setTexts(t.newRole(), t.notSaved());
    if (auto* placeholder = qobject_cast<CardPlaceholder*>(_placeholder.data()))
        placeholder->setTexts(t.pickTitle(), t.pickText());
    restyle();
    apply();
}

void RolesScreen::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_intro, 13, QFont::Normal, t.neutrals.muted);
    tabroStyleLabel(_empty, 13, QFont::Normal, t.neutrals.muted);
    AppScreen::restyle();
}

void RolesScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    _autoSelect();
}

void RolesScreen::_autoSelect() {
    if (_autoSelected || !_roles || _roles->isEmpty() || _selected || _creating ||
        !TabroMasterDetail::sideBySide(this, width()))
        return;
    _autoSelected = true;
    const QString first = _roles->first().id;
    // After the frame, and only while still nothing is chosen.
    QTimer::singleShot(0, this, [this, first] {
        if (_selected || _creating || !isVisible())
            return;
        _selected = first;
        ++_generation;
        apply();
    });
}

void RolesScreen::apply() {
    if (!_newRow)
        return;
    _newRole->setAction(_roles ? std::function<void()>([this] { spawn(_select(std::nullopt, true), u"new role"_s); })
                               : std::function<void()>());
    _rebuildRows();
    _placeCard();
    _autoSelect();
}

void RolesScreen::_rebuildRows() {
    const Strings& s = Strings::of(this);
    _progress->setVisible(!_roles);
    _empty->setVisible(_roles && _roles->isEmpty());
    _newRow->setVisible(_roles && _creating);
    QList<RoleRows::Row> rows;
    if (_roles)
        for (const RoleRecord& role : *_roles)
            rows.append(roleListRow(role, s, !_creating && _selected == role.id));
    _rows->setVisible(!rows.isEmpty());
    _rows->setRows(std::move(rows));
}

void RolesScreen::_placeCard() {
    const std::optional<RoleRecord> role = _creating || !_selected ? std::optional<RoleRecord>{} : _role(*_selected);
    if (!_creating && !role) {
        if (_card) {
            _body->setDetail(nullptr);
            _card->deleteLater();
            _card = nullptr;
            _cardKey.clear();
        }
        return;
    }
    const QString key = u"role-"_s + QString::number(_generation);
    if (_card && key == _cardKey)
        return;
    // A replaced card lives on, detached, until it is deleted: its callbacks look for the page.
    const QPointer<RolesScreen> page(this);
    RoleCardParams params{.role = role,
                          .catalogue = _catalogue,
                          .onDirty =
                              [page](bool dirty) {
                                  if (page)
                                      page->_setDirty(dirty);
                              },
                          .onSaved =
                              [page](RoleRecord saved) {
                                  if (page)
                                      page->_saved(saved);
                              }};
    const PageScope* scope = PageScope::maybeOf(this);
    const QString title = Strings::of(this).roles().tab();
    const QString caption =
        scope && !scope->data().title.isEmpty() ? scope->data().title + QStringLiteral(" · ") + title : title;
    RoleCard* old = _card;
    _card = new RoleCard(controller(), std::move(params));
    _card->setObjectName(key);
    _cardKey = key;
    _body->setDetail(_card, caption);
    if (old)
        old->deleteLater();
}
