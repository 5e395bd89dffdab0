/*
 * Builds the card of one network role and keeps it in step with its state. The constructor makes
 * the widgets once; after that typing and taps change members, and apply() writes those members
 * back to the widgets. Edits of names, scope and rights gather behind the save bar and leave
 * together through _save(), while switching the role, its sign-in code and its default order are
 * sent at once. Requests run as named calls whose tickets bring the answer back, and a changed
 * role is handed on through onSaved. The loaded names and rights stay as the baseline that edits
 * are measured against.
 */
#include "ui/roles/role_card.h"

#include "api/api_exception.h"
#include "api/caller_key.h"
#include "async/spawn.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/settings/settings_texts.h"
#include "i18n/settings/settings_texts_kk.h"
#include "i18n/staff/roles_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/staff/staff_api.h"
#include "ui/common/branch_time.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/theme_inks.h"
#include "ui/common/message_area.h"
#include "ui/common/role_label.h"
#include "ui/roles/role_rights.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"
#include "widgets/row_shape.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Call names that busy() looks at: while one of these runs, saving and switching wait. The extra
// loads and the order changes run under other names, so they do not hold the card up.
const QString kSave = u"save"_s;
const QString kSwitch = u"switch"_s;
const QString kCode = u"code"_s;
// The chips of a new role stand in this order, and the chosen text goes into the draft as its
// scopeType.
const QStringList kScopes{u"NETWORK"_s, u"CITY"_s, u"RESTAURANT"_s, u"SELF"_s};

// A help of the card, not its page: a failure leaves what was there.
template <typename T> QCoro::Task<std::optional<T>> quietly(QCoro::Task<T> call) {
    // The exception ends here, so the caller learns of a failure only from the empty result.
    // quietlyKeeping is the one for calls whose reason has to be shown.
    try {
        co_return co_await std::move(call);
    } catch (...) {
        co_return std::nullopt;
    }
}

// One send of the card; the failure is kept for the card to read the fields it names. A new
// role goes under the card's key, the same for every attempt until a definite refusal.
QCoro::Task<RoleRecord> sendRole(BusinessController* c, std::optional<QString> id, RoleDraft draft,
                                 RoleChanges changes, std::shared_ptr<CallerKey> key,
                                 std::shared_ptr<std::exception_ptr> failure) {
    // With an id the changes go to that role; without one the draft makes a new role. A failure is
    // both stored and thrown on: the throw tells saveGuard that the save failed, and the stored
    // copy lets _refused read the field messages afterwards.
    try {
        if (id) {
            auto updateCall = StaffApi(*c).updateRole(*id, changes);
            co_return co_await std::move(updateCall);
        }
        auto createCall = CallerKey::attempt<RoleRecord>(
            key, c->api().keys(), [c, draft](QString used) { return StaffApi(*c).createRole(draft, used); });
        co_return co_await std::move(createCall);
    } catch (...) {
        *failure = std::current_exception();
        throw;
    }
}

// The same, with the failure kept for the card to show in place.
template <typename T>
QCoro::Task<std::optional<T>> quietlyKeeping(QCoro::Task<T> call, std::shared_ptr<std::exception_ptr> failure) {
    // On success the failure pointer stays null, so it is to be read only after an empty result.
    // It is shared because the caller still needs it when this coroutine is over.
    try {
        co_return co_await std::move(call);
    } catch (...) {
        *failure = std::current_exception();
        co_return std::nullopt;
    }
}

// A QSet has no fixed order. Sorting makes the same set give the same list, both in the request
// and in the question about taken rights.
QStringList sorted(const QSet<QString>& codes) {
    QStringList list(codes.begin(), codes.end());
    // Code-unit order, whatever the locale.
    std::sort(list.begin(), list.end());
    return list;
}

// One line per assignment, not per person: id is the person's and repeats when someone holds the
// role in two places, while key adds the place to tell those lines apart.
struct HolderRow {
    QString key;
    QString id;
    QString title;
    QString subtitle;
    QString chip;
};

// Who holds the role; a role can be held by many, so the rows are painted.
class HolderRows : public TabroShapedRows<HolderRow, QList<HolderRow>> {
public:
    HolderRows(QWidget* parent)
        : TabroShapedRows(
              [](const HolderRow& row) {
                  TabroRowShape shape{.title = row.title, .subtitle = row.subtitle, .wrap = true};
                  // An empty chip text means the person is not on shift; the check keeps an empty
                  // chip from being painted.
                  if (!row.chip.isEmpty())
                      shape.chips.push_back({row.chip, TabroStatus::success});
                  return shape;
              },
              parent) {
        setObjectName(u"roleHolders"_s);
    }
};

// The refusal's messages by field: the first message of each entry's reasons, a later entry of
// the same field over an earlier one.
std::map<QString, QString> fieldMessages(const ApiException& refusal) {
    // Entries without a field or without messages are passed over, so an empty map means that the
    // refusal named no field. Example: name with "too short" and "taken", then name again with
    // "reserved", gives name -> "reserved".
    std::map<QString, QString> messages;
    for (const ValidationEntry& entry : refusal.validation.entries)
        if (entry.field && !entry.messages.isEmpty())
            messages[*entry.field] = entry.messages.first();
    return messages;
}

std::optional<QString> messageOf(const std::map<QString, QString>& messages, const QString& field) {
    // A field that was not refused gives no value rather than an empty text: showError and the
    // error property go by presence, so an empty text would still mark the field.
    const auto it = messages.find(field);
    return it == messages.end() ? std::nullopt : std::optional<QString>(it->second);
}

QLabel* errorLine(QWidget* parent, const QString& key) {
    QLabel* label = inkedLabel(parent, {}, 12, QFont::Normal, LabelInk::problem, key);
    label->setWordWrap(true);
    label->hide();
    return label;
}

void showError(QLabel* label, const std::optional<QString>& error) {
    // Visibility follows the presence of an error, not its wording, so clearing the optional is
    // enough to hide the line at the next apply().
    label->setText(error.value_or(QString()));
    label->setVisible(error.has_value());
}

// On saving: the people on shift lose the rights at once; its answer is true only for "Снять права".
TabroRoute* askTakeAway(QWidget* context, QList<RoleHolder> onShift, QStringList taken) {
    // Only asks and changes nothing itself. The answer travels through the route's result, and
    // _save() sends the request after it. The rights come in as ready names, the people as
    // records, since their place still has to be worded.
    const Strings& s = Strings::of(context);
    const RolesTexts& t = s.roles();
    return showTabroDialog(
        context,
        [=, &s, &t](TabroRoute* r) {
            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(6);
            const auto line = [column, content](const QString& text, int weight, const QString& key = {}) {
                auto* label = tabroMakeLabel(content, text);
                // Names of people and rights are data. Left to itself a QLabel would read a text
                // that looks like markup as rich text.
                label->setTextFormat(Qt::PlainText);
                label->setWordWrap(true);
                if (!key.isEmpty())
                    label->setObjectName(key);
                tabroStyleLabel(label, 14, weight, TabroTheme::of().neutrals.text);
                column->addWidget(label);
            };
            line(t.onShiftText(), QFont::Normal);
            column->addSpacing(8);
            line(t.onShiftHeading(), QFont::DemiBold);
            for (const RoleHolder& holder : onShift)
                line(holder.name + u" · "_s + holderWhere(holder, s), QFont::Normal, u"onShift-"_s + holder.userId);
            column->addSpacing(8);
            line(t.takenRights(), QFont::DemiBold);
            for (const QString& name : taken)
                line(name, QFont::Normal);
            auto* scroll = new QScrollArea;
            scroll->setWidget(content);
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setFixedWidth(460);
            // Measured after the lines are in, because the size hint depends on them. Short
            // content gets its own height plus 4, at most 360: content of 200 gives 204, content
            // of 900 gives 360 and scrolls.
            scroll->setMinimumHeight(std::min(360, content->sizeHint().height() + 4));
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(8);
            row->addStretch(1);
            // Cancel pops false and the other button pops true. _save() goes on for true alone, so
            // a dialog that ends without an answer also counts as a cancel.
            row->addWidget(new TabroButton({.label = TabroStrings::of(context).cancel(),
                                            .action = [r] { r->pop(false); },
                                            .kind = TabroButtonKind::text,
                                            .compact = true,
                                            .key = u"onShiftCancel"_s}));
            row->addWidget(new TabroButton({.label = t.takeAway(),
                                            .action = [r] { r->pop(true); },
                                            .compact = true,
                                            .key = u"onShiftConfirm"_s}));
            auto* frame = new TabroDialogFrame({.title = t.onShiftTitle(), .content = scroll, .footer = footer});
            frame->setObjectName(u"onShiftWarning"_s);
            return frame;
        },
        520);
}

} // namespace

QString holderWhere(const RoleHolder& holder, const Strings& root) {
    // A restaurant or city whose name is empty falls back to the general name of the scope, so the
    // place is not left blank. Other scopes have no place of their own and use that general name
    // directly.
    const RolesTexts& t = root.roles();
    if (holder.scopeType == u"RESTAURANT")
        return holder.restaurantName.isEmpty() ? t.scopeName(holder.scopeType) : holder.restaurantName;
    if (holder.scopeType == u"CITY")
        return holder.cityName.isEmpty() ? t.scopeName(holder.scopeType) : holder.cityName;
    return t.scopeName(holder.scopeType);
}

RoleCard::RoleCard(BusinessController& controller, RoleCardParams params, QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)) {
    const Strings& s = Strings::of(this);
    const RolesTexts& t = s.roles();
    BoundTexts& texts = boundTexts(this);
    if (_params.role) {
        const RoleRecord& role = *_params.role;
        // What is put here is both the first text of the name fields and the baseline of
        // _namesChanged(). For built-in names it must be the interface's own wording: comparing
        // the fields with the record's name could report a rename that nobody typed.
        if (role.builtInNames()) {
            // Both languages' built-in names, whatever the interface speaks.
            _loadedRu = SettingsTexts().roleName(role.code);
            _loadedKk = SettingsTextsKk().roleName(role.code);
        } else {
            _loadedRu = role.name;
            _loadedKk = role.nameKk.value_or(QString());
        }
        // The rights as the server has them. _loaded stays fixed while _chosen follows the taps;
        // their difference decides what is sent and which rights count as taken away. For a new
        // role both start empty.
        _loaded = QSet<QString>(role.permissions.begin(), role.permissions.end());
        _secondFactorOn = role.secondFactorRequired;
    }
    _chosen = _loaded;

    // Names.
    auto* names = new QWidget(this);
    auto* namesColumn = new QVBoxLayout(names);
    namesColumn->setContentsMargins(0, 0, 0, 0);
    namesColumn->setSpacing(10);
    if (_params.role && _params.role->ready()) {
        QLabel* readyText = texts.text(inkedLabel(names, {}, 13, QFont::Normal, LabelInk::muted, u"roleReadyText"_s),
                                       &RolesTexts::readyRoleHint);
        readyText->setWordWrap(true);
        namesColumn->addWidget(readyText);
    }
    // The caption names the field for assistive technology too.
    const auto field = [names, &texts](QLineEdit*& edit, QLabel*& error, const QString& key, const QString& text,
                                       QString (RolesTexts::*caption)() const, QString (RolesTexts::*hintText)() const) {
        // Makes one name field with its caption, hint and error line. The edit and error
        // parameters are references to the card's pointers, so this call is also what fills _ru,
        // _kk and their error labels.
        auto* box = new QWidget(names);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        QLabel* captionLabel = inkedLabel(box, {}, 12, QFont::Normal, LabelInk::muted);
        edit = new QLineEdit(text, box);
        edit->setObjectName(key);
        edit->setMaxLength(80);
        // Runs again when the language changes. The label and the edit are captured as pointers,
        // because the parameters of this lambda are gone by then.
        texts.bind(captionLabel, [captionLabel, named = edit, caption](const Strings& now) {
            const QString words = (now.roles().*caption)();
            captionLabel->setText(words);
            named->setAccessibleName(words);
        });
        QLabel* hint = texts.text(inkedLabel(box, {}, 12, QFont::Normal, LabelInk::muted), hintText);
        hint->setWordWrap(true);
        error = errorLine(box, key + u"Error"_s);
        column->addWidget(captionLabel);
        column->addWidget(edit);
        column->addWidget(hint);
        column->addWidget(error);
        return box;
    };
    QWidget* ruBox = field(_ru, _ruErrorLabel, u"roleNameRu"_s, _loadedRu, &RolesTexts::nameRu, &RolesTexts::nameRuHint);
    QWidget* kkBox = field(_kk, _kkErrorLabel, u"roleNameKk"_s, _loadedKk, &RolesTexts::nameKk, &RolesTexts::nameKkHint);
    namesColumn->addWidget(new FieldGrid({ruBox, kkBox}, 260, names));
    std::vector<QWidget*> badges;
    if (_params.role) {
        badges.push_back(texts.text(new TabroChip({}, TabroStatus::info, this),
                                    [ready = _params.role->ready()](const Strings& now) {
                                        return ready ? now.roles().readyRole() : now.roles().ownRole();
                                    }));
        if (!_params.role->active)
            badges.push_back(texts.text(new TabroChip({}, TabroStatus::neutral, this), &RolesTexts::switchedOff));
    }
    // The title is worded from a copy of the role as the card was opened, so it follows the
    // language but not what is being typed into the name fields.
    auto* namesSection = texts.text(
        new CardSection(
            {.badges = badges,
             .body = names,
             .note = _params.role && !_params.role->active ? std::optional<QString>(t.offNote()) : std::nullopt},
            this),
        [role = _params.role](const Strings& now) { return role ? roleLabel(*role, now) : now.roles().newRole(); });
    namesSection->setObjectName(u"roleNames"_s);

    // Where it applies.
    auto* where = new QWidget(this);
    auto* whereColumn = new QVBoxLayout(where);
    whereColumn->setContentsMargins(0, 0, 0, 0);
    whereColumn->setSpacing(8);
    // The scope can be picked only while the role is new. An existing role gets plain lines
    // instead, and _scopeChips stays unset, which is how apply() tells the two cases apart.
    if (_isNew()) {
        _scopeChips = new TabroChipRow({}, 8, where);
        whereColumn->addWidget(_scopeChips);
        _scopeLine = tabroMakeLabel(where, {});
        _scopeLine->setObjectName(u"roleScopeLine"_s);
        // A problem with the scope shows in the problem's ink, whichever the theme.
        followTheme(_scopeLine, 13, QFont::Normal, [this](const TabroTheme& th) {
            return _scopeError ? th.status(TabroStatus::problem).foreground : th.neutrals.muted;
        });
        _scopeLine->setWordWrap(true);
        whereColumn->addWidget(_scopeLine);
    } else {
        // Line i belongs to allowedScopes[i]. The labels are made empty; apply() words them by the
        // same index, so both loops have to keep this order.
        for (int i = 0; i < _params.role->allowedScopes.size(); ++i) {
            QLabel* line = inkedLabel(where, {}, 14, QFont::Normal, LabelInk::text);
            line->setObjectName(u"roleScopeFixed-"_s + QString::number(i));
            line->setWordWrap(true);
            // Our own texts only, escaped all the same.
            line->setTextFormat(Qt::RichText);
            whereColumn->addWidget(line);
            _scopeLines.append(line);
        }
    }
    auto* whereSection = texts.text(
        new CardSection({.body = where, .note = _isNew() ? std::nullopt : std::optional<QString>(t.whereFixed())}, this),
        &RolesTexts::whereSection);
    whereSection->setObjectName(u"roleWhere"_s);

    // Rights.
    auto* rights = new QWidget(this);
    auto* rightsColumn = new QVBoxLayout(rights);
    rightsColumn->setContentsMargins(0, 0, 0, 0);
    rightsColumn->setSpacing(8);
    QLabel* rightsHint = texts.text(inkedLabel(rights, {}, 13, QFont::Normal, LabelInk::muted), &RolesTexts::rightsHint);
    rightsHint->setWordWrap(true);
    rightsColumn->addWidget(rightsHint);
    _rightsErrorLabel = errorLine(rights, u"rightsError"_s);
    rightsColumn->addWidget(_rightsErrorLabel);
    // The rows hand back the id they were given in _rebuildRights(), and _tapRights() reads from
    // its prefix what was tapped.
    _rightRows = new RightRows([this](const QString& key) { _tapRights(key); }, rights);
    rightsColumn->addWidget(_rightRows);
    auto* rightsSection = texts.text(new CardSection({.body = rights}, this), &RolesTexts::rightsSection);
    rightsSection->setObjectName(u"roleRights"_s);

    // Holders.
    auto* holders = new QWidget(this);
    _holdersBox = new QVBoxLayout(holders);
    _holdersBox->setContentsMargins(0, 0, 0, 0);
    _holdersBox->setSpacing(0);
    // The empty text and the list are both made here, and apply() shows one of them depending on
    // whether there are holders.
    _holdersEmpty = inkedLabel(holders, {}, 13, QFont::Normal, LabelInk::muted, u"roleHoldersEmpty"_s);
    _holdersEmpty->setWordWrap(true);
    _holdersBox->addWidget(_holdersEmpty);
    _holderList = new HolderRows(holders);
    _holderList->hide();
    _holdersBox->addWidget(_holderList);
    auto* holdersSection = texts.text(new CardSection({.body = holders}, this), &RolesTexts::holdersSection);
    holdersSection->setObjectName(u"roleHoldersSection"_s);

    // Default side-bar order.
    auto* nav = new QWidget(this);
    auto* navColumn = new QVBoxLayout(nav);
    navColumn->setContentsMargins(0, 0, 0, 0);
    navColumn->setSpacing(8);
    _navStatus = inkedLabel(nav, {}, 14, QFont::Normal, LabelInk::text, u"roleNavStatus"_s);
    _navStatus->setWordWrap(true);
    QLabel* navHint = texts.text(inkedLabel(nav, {}, 13, QFont::Normal, LabelInk::muted), &RolesTexts::navDefaultHint);
    navHint->setWordWrap(true);
    auto* navButtons = new QWidget(nav);
    auto* navRow = new QHBoxLayout(navButtons);
    navRow->setContentsMargins(0, 0, 0, 0);
    navRow->setSpacing(8);
    _navMine = texts.text(new TabroButton({.kind = TabroButtonKind::secondary, .key = u"roleNavMine"_s}, navButtons),
                          &RolesTexts::navDefaultMine);
    _navReset = texts.text(new TabroButton({.kind = TabroButtonKind::text, .key = u"roleNavReset"_s}, navButtons),
                           &RolesTexts::navDefaultReset);
    navRow->addWidget(_navMine);
    navRow->addWidget(_navReset);
    navRow->addStretch(1);
    _navErrorLabel = errorLine(nav, u"roleNavError"_s);
    for (QWidget* w : {static_cast<QWidget*>(_navStatus), static_cast<QWidget*>(navHint), navButtons,
                       static_cast<QWidget*>(_navErrorLabel)})
        navColumn->addWidget(w);
    _navSection = texts.text(new CardSection({.body = nav}, this), &RolesTexts::navDefaultSection);
    _navSection->setObjectName(u"roleNav"_s);

    // Sign-in code.
    auto* code = new QWidget(this);
    auto* codeColumn = new QVBoxLayout(code);
    codeColumn->setContentsMargins(0, 0, 0, 0);
    codeColumn->setSpacing(4);
    // Made without title, value or handler: these depend on the language, the role and whether the
    // card is busy, so apply() sets them afresh.
    _codeSwitch = new TabroSwitchRow({}, code);
    _codeSwitch->setObjectName(u"roleSecondFactor"_s);
    _codeErrorLabel = errorLine(code, u"roleSecondFactorError"_s);
    codeColumn->addWidget(_codeSwitch);
    codeColumn->addWidget(_codeErrorLabel);
    _codeSection = new CardSection({.title = t.codeSection(), .body = code}, this);
    _codeSection->setObjectName(u"roleCode"_s);

    // Switching off and on.
    auto* switching = new QWidget(this);
    auto* switchColumn = new QVBoxLayout(switching);
    switchColumn->setContentsMargins(0, 0, 0, 0);
    switchColumn->setSpacing(6);
    // Both directions are built for every card, and apply() shows the one that fits the role's
    // state. The whole section is hidden for new and ready roles.
    _switchOff = new RemoveButton(u"switchOffRole"_s, t.switchOff(), [this] { _switch(false); }, switching);
    _switchOn = texts.text(new TabroButton({.action = [this] { _switch(true); },
                                            .glyph = TabroIcon::named(u"visibility"),
                                            .kind = TabroButtonKind::text,
                                            .key = u"switchOnRole"_s},
                                           switching),
                           &RolesTexts::switchOn);
    _switchNote = texts.text(inkedLabel(switching, {}, 13, QFont::Normal, LabelInk::muted, u"switchOffNote"_s),
                             &RolesTexts::switchOffNeedsNoPeople);
    _switchNote->setWordWrap(true);
    _switchErrorLabel = errorLine(switching, u"switchError"_s);
    switchColumn->addWidget(_switchOff, 0, Qt::AlignLeft);
    switchColumn->addWidget(_switchOn, 0, Qt::AlignLeft);
    switchColumn->addWidget(_switchNote);
    switchColumn->addWidget(_switchErrorLabel);
    _switchSection = new CardSection({.title = t.switchOff(), .body = switching}, this);
    _switchSection->setObjectName(u"roleSwitch"_s);

    // A new role has no saved state to go back to, so its bar gets no cancel action. For an
    // existing role cancelling means _reset().
    _saveBar = new SaveBar({.saveText = [isNew = _isNew()](const Strings& s) { return isNew ? s.roles().create() : s.common().save(); },
                            .saveKey = u"saveRole"_s,
                            .onCancel = _isNew() ? std::function<void()>() : [this] { _reset(); }},
                           this);

    auto* body = new CardBody({.sections = {namesSection, whereSection, rightsSection, holdersSection,
                                            _navSection, _codeSection, _switchSection},
                               .listKey = u"roleCardList"_s,
                               .bottomBar = _saveBar},
                              this);
    body->setObjectName(u"roleCard"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(body);

    // Filled above, before these are connected: only typing is an edit.
    connect(_ru, &QLineEdit::textChanged, this, [this] { _edit([this] { _ruError.reset(); }); });
    connect(_kk, &QLineEdit::textChanged, this, [this] { _edit([this] { _kkError.reset(); }); });

    // The first filling of everything that is not bound to a text. It has to come after the save
    // bar is made, since both retranslate() and apply() return at once without it.
    retranslate();
    if (_params.role)
        _loadExtras();
}

bool RoleCard::extrasLoaded() const {
    // A new role loads no extras, so this stays false for it.
    return _params.role && _extrasPending == 0;
}

// The counter is set to 2 before either call starts: whichever ends first leaves 1, and the second
// brings it to 0, whatever their order. The controller and the id are copied into the calls, so
// the requests do not read them from the card.
void RoleCard::_loadExtras() {
    // Both at once, each on its own; what fails stays as it was.
    _extrasPending = 2;
    BusinessController* c = &controller();
    const QString id = _params.role->id;
    calls().run(u"holders"_s, [this, c, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto holdersCall = quietly(StaffApi(*c).networkRole(id));
        const std::optional<RoleRecord> role = co_await ticket.step(holdersCall);
        if (role)
            _holders = role->holders;
        // Counted down after a failure as well, since quietly() turns that into an empty result.
        // Otherwise one failed load would keep extrasLoaded() false for good.
        --_extrasPending;
        // apply() shows or hides the holder list but does not fill it, so the rows are made first.
        _rebuildHolders();
        apply();
        Q_EMIT extrasArrived();
    });
    calls().run(u"nav"_s, [this, c, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto navCall = quietly(StaffApi(*c).roleNavDefault(id));
        const std::optional<RoleNavDefault> nav = co_await ticket.step(navCall);
        if (nav)
            _nav = *nav;
        --_extrasPending;
        apply();
        Q_EMIT extrasArrived();
    });
}

QString RoleCard::_named(const QString& text) const {
    // Works on the catalogue the card holds at that moment, so a message worded before the
    // catalogue came is not worded again when it does.
    return namedRights(text, _params.catalogue, Strings::of(this).roles());
}

void RoleCard::_edit(const std::function<void()>& change) {
    // The common way in for edits of names, scope and rights. The change runs at once, before this
    // returns, so callers may capture locals by reference. The owner hears onDirty(true) on the
    // first edit only; later ones just redraw.
    change();
    _cardError.reset();
    if (!_dirty) {
        _dirty = true;
        if (_params.onDirty)
            _params.onDirty(true);
    }
    apply();
}

bool RoleCard::_namesChanged() const {
    // Trimmed as _save() trims them, so a space typed at the end of a name is no change of it.
    return _ru->text().trimmed() != _loadedRu || _kk->text().trimmed() != _loadedKk;
}

bool RoleCard::_rightsChanged() const {
    // Two sets of equal size are the same if one contains the other. Loaded {A, B} and chosen {A,
    // C} have the same size, but C is not B, so the rights count as changed. Ticking a right and
    // unticking it again leaves no change.
    return _chosen.size() != _loaded.size() || !_chosen.contains(_loaded);
}

void RoleCard::_reset() {
    // Setting the texts would otherwise run _edit() through textChanged and redraw the card while
    // it is half restored. The scope is left alone because this is reached for existing roles
    // only, and theirs is fixed.
    const QSignalBlocker ru(_ru);
    const QSignalBlocker kk(_kk);
    _ru->setText(_loadedRu);
    _kk->setText(_loadedKk);
    _chosen = _loaded;
    _rightsError.reset();
    _ruError.reset();
    _kkError.reset();
    _cardError.reset();
    _dirty = false;
    if (_params.onDirty)
        _params.onDirty(false);
    apply();
}

void RoleCard::_save() {
    if (!StaffApi::canManageRoles(controller()))
        return;
    const RolesTexts& t = Strings::of(this).roles();
    const QString ru = _ru->text().trimmed();
    const QString kk = _kk->text().trimmed();
    // Checked here so that no request goes out for what the card can see itself. The first name is
    // required, and a new role needs a scope; the second name may stay empty.
    _ruError = ru.isEmpty() ? std::optional<QString>(t.nameRequired()) : std::nullopt;
    _scopeError = _isNew() && !_scope ? std::optional<QString>(t.scopeRequired()) : std::nullopt;
    _cardError.reset();
    _rightsError.reset();
    _kkError.reset();
    if (_ruError || _scopeError) {
        apply();
        return;
    }
    const bool namesChanged = _namesChanged();
    const bool rightsChanged = _rightsChanged();
    // Reached when edits cancel out, for example a name with a space added at its end. There is
    // nothing to send, so the card goes back to its loaded state and the save bar leaves.
    if (!_isNew() && !namesChanged && !rightsChanged) {
        _reset();
        return;
    }
    const QStringList rights = sorted(_chosen);
    // Taken rights are those loaded but no longer chosen: loaded {A, B, C} and chosen {A, D} give
    // B and C. D is newly given and plays no part in the question.
    QSet<QString> takenSet = _loaded;
    takenSet.subtract(_chosen);
    const QStringList taken = sorted(takenSet);
    QList<RoleHolder> onShift;
    for (const RoleHolder& holder : _holders)
        if (holder.onShift)
            onShift.append(holder);

    RoleDraft draft;
    RoleChanges changes;
    if (_isNew()) {
        draft = {.name = ru, .nameKk = kk, .scopeType = *_scope, .permissions = rights};
    } else {
        // The two names go together even when one was edited, while names and rights are filled in
        // separately. A change of rights alone therefore sends no names, which for a built-in name
        // would be the interface's wording.
        if (namesChanged) {
            changes.name = ru;
            changes.nameKk = kk;
        }
        if (rightsChanged)
            changes.permissions = rights;
    }
    // Asks only when an existing role loses a right and a loaded holder is on shift. Adding
    // rights, renaming, or a role with nobody on shift goes straight to the request.
    const bool warn = !_isNew() && !taken.isEmpty() && !onShift.isEmpty();
    QStringList takenNames;
    for (const QString& code : taken)
        takenNames.append(_named(code));
    const std::optional<QString> id = _isNew() ? std::nullopt : std::optional<QString>(_params.role->id);

    calls().run(
        kSave,
        [this, draft, changes, id, warn, onShift, takenNames](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // The question is part of the save call, so busy() holds while it is open and a second
            // save cannot start from the bar. Without a yes the call ends here, and the edits stay
            // in the card.
            if (warn) {
                auto askCall = TabroRoute::result(askTakeAway(this, onShift, takenNames));
                const std::optional<QVariant> answer = co_await ticket.step(askCall);
                if (!answer || !answer->toBool())
                    co_return;
            }
            BusinessController* c = &controller();
            auto failure = std::make_shared<std::exception_ptr>();
            // A shared pointer, so the key lasts as long as the request even if the card is gone
            // before the answer.
            std::shared_ptr<CallerKey> key = _callerKey;
            auto saveCall = saveGuard(
                this,
                [c, id, draft, changes, key, failure] {
                    return sendRole(c, id, draft, changes, key, failure);
                },
                [this](std::optional<QString> error) {
                    _cardError = std::move(error);
                    apply();
                });
            const std::optional<RoleRecord> saved = co_await ticket.step(saveCall);
            if (!saved) {
                // Must come after saveGuard has reported: _refused() replaces the general message
                // with a more exact one when the server refused the role, and keeps it otherwise.
                // The failure is null if nothing was thrown while sending.
                if (*failure)
                    _refused(*failure);
                apply();
                co_return;
            }
            // The loaded names and rights are not replaced by the saved ones here; the new record
            // leaves the card through onSaved.
            _dirty = false;
            apply();
            const RolesTexts& texts = Strings::of(this).roles();
            showInfo(this, id ? texts.saved() : texts.created());
            if (_params.onSaved)
                _params.onSaved(*saved);
        });
    apply();
}

void RoleCard::_refused(std::exception_ptr failure) {
    // Anything but a refusal is in the save bar already, as saveGuard put it.
    const Strings& s = Strings::of(this);
    try {
        // Rethrown to find its type, as an exception_ptr cannot be asked for it. For a refusal the
        // four field errors are set anew, so a field it does not name loses its old message.
        std::rethrow_exception(failure);
    } catch (const ApiException& refusal) {
        const std::map<QString, QString> messages = fieldMessages(refusal);
        _ruError = messageOf(messages, u"name"_s);
        _kkError = messageOf(messages, u"nameKk"_s);
        _scopeError = messageOf(messages, u"scopeType"_s);
        const std::optional<QString> rights = messageOf(messages, u"permissions"_s);
        _rightsError = rights ? std::optional<QString>(_named(*rights)) : std::nullopt;
        static const QStringList kOwn{u"name"_s, u"nameKk"_s, u"scopeType"_s, u"permissions"_s};
        // The short "fix above" text is enough only if each message has its field on the card.
        // Refused name and permissions give the short text; name together with a field unknown
        // here, or no field at all, gives the refusal's own message, so nothing goes unseen.
        const bool allOwn = !messages.empty() && std::all_of(messages.begin(), messages.end(), [](const auto& m) {
            return kOwn.contains(m.first);
        });
        _cardError = allOwn ? s.roles().fixAbove() : _named(refusal.userMessage(s));
    } catch (...) {
    }
}

void RoleCard::setCatalogue(QList<PermissionEntry> catalogue) {
    // The catalogue may be set after the card is built. The rights rows are made from it in
    // apply(), and the ticks are kept because _chosen holds codes, not rows.
    _params.catalogue = std::move(catalogue);
    apply();
}

bool RoleCard::busy() const {
    return calls().busy(kSave) || calls().busy(kSwitch) || calls().busy(kCode);
}

// ---- rights

void RoleCard::_tapRights(const QString& key) {
    // Everything after the first dash, so a code with dashes of its own stays whole: "right-a-b"
    // gives "a-b".
    const QString code = key.section(u'-', 1);
    if (key.startsWith(u"openGroup-")) {
        // Opening a group is no change of the role.
        if (!_open.remove(code))
            _open.insert(code);
        _rebuildRights();
        return;
    }
    const QSet<QString>& mine = controller().networkPermissions();
    if (key.startsWith(u"selectAll-")) {
        for (const RightsGroup& group : rightsGroups(_params.catalogue)) {
            if (group.code != code)
                continue;
            // Only rights that may be given count. With A and B givable and C not, ticking A and B
            // already makes the group fully chosen, so the next tap clears it; with B missing the
            // tap adds B and leaves C as it is. _rebuildRights() uses the same test for the row's
            // wording, so the two have to stay alike.
            bool allChosen = true;
            for (const PermissionEntry& right : group.rights)
                if (mayGiveRight(right.code, _loaded, mine) && !_chosen.contains(right.code))
                    allChosen = false;
            _edit([this, &group, allChosen, &mine] {
                for (const PermissionEntry& right : group.rights) {
                    // Clearing removes the whole group, including a ticked right that may not be
                    // given; adding is limited to rights that may be.
                    if (allChosen)
                        _chosen.remove(right.code);
                    else if (mayGiveRight(right.code, _loaded, mine))
                        _chosen.insert(right.code);
                }
            });
        }
        return;
    }
    if (key.startsWith(u"right-")) {
        _edit([this, code] {
            if (!_chosen.remove(code))
                _chosen.insert(code);
        });
    }
}

void RoleCard::_rebuildRights() {
    const Strings& s = Strings::of(this);
    const RolesTexts& t = s.roles();
    const QSet<QString>& mine = controller().networkPermissions();
    // Looks up the rights that others need. The pointers go into _params.catalogue, so they hold
    // only while the catalogue is unchanged, which is the length of this method.
    QHash<QString, const PermissionEntry*> byCode;
    for (const PermissionEntry& entry : _params.catalogue)
        byCode.insert(entry.code, &entry);
    QList<RightRow> rows;
    for (const RightsGroup& group : rightsGroups(_params.catalogue)) {
        int chosen = 0;
        bool allGrantableChosen = true;
        for (const PermissionEntry& right : group.rights) {
            // The chip counts against the whole group, rights that may not be given included: 2
            // chosen of 5 stays 2 of 5 even if only 3 can be given.
            chosen += _chosen.contains(right.code) ? 1 : 0;
            if (mayGiveRight(right.code, _loaded, mine) && !_chosen.contains(right.code))
                allGrantableChosen = false;
        }
        const bool open = _open.contains(group.code);
        rows.append({.kind = RightRow::Kind::group,
                     .key = u"openGroup-"_s + group.code,
                     .id = u"openGroup-"_s + group.code,
                     .title = t.groupName(group.code),
                     .chip = t.chosenOf(chosen, int(group.rights.size())),
                     .chipTone = chosen > 0 ? TabroStatus::success : TabroStatus::neutral,
                     .open = open});
        if (open) {
            rows.append({.kind = RightRow::Kind::selectAll,
                         .key = u"selectAll-"_s + group.code,
                         .id = u"selectAll-"_s + group.code,
                         .title = allGrantableChosen ? t.clearAll() : t.selectAll()});
            // Rights are gathered under their actions in the fixed order of rightActions(). The
            // heading is added with the first right found, so an action without rights in this
            // group leaves no bare heading.
            for (const QString& action : rightActions()) {
                bool heading = false;
                for (const PermissionEntry& right : group.rights) {
                    if (right.action != action)
                        continue;
                    if (!heading) {
                        heading = true;
                        rows.append({.kind = RightRow::Kind::action,
                                     .key = u"action-"_s + group.code + u'-' + action,
                                     .title = t.actionName(action)});
                    }
                    const bool ticked = _chosen.contains(right.code);
                    const bool mayGive = mayGiveRight(right.code, _loaded, mine);
                    // A ticked right stays enabled even when it may not be given, so that it can
                    // still be taken away.
                    RightRow row{.kind = RightRow::Kind::right,
                                 .key = u"right-"_s + right.code,
                                 .id = u"right-"_s + right.code,
                                 .title = right.description.value_or(QString()),
                                 .ticked = ticked,
                                 .enabled = mayGive || ticked};
                    if (!mayGive) {
                        row.noteKey = u"notYours-"_s + right.code;
                        row.note = t.notYoursToGive();
                    } else if (!right.needs.isEmpty()) {
                        // One chosen right of those needed is enough. If a right needs A or B and
                        // B is chosen, the note is plain; if it is ticked with neither chosen, the
                        // note is marked as a problem, but saving is not stopped. A needed right
                        // that is missing from the catalogue, or has no description, is shown by
                        // its code.
                        QStringList names;
                        bool met = false;
                        for (const QString& need : right.needs) {
                            const PermissionEntry* entry = byCode.value(need);
                            names.append(entry && entry->description ? *entry->description : need);
                            met = met || _chosen.contains(need);
                        }
                        row.noteKey = u"worksWith-"_s + right.code;
                        row.note = t.worksWith(names);
                        row.noteProblem = ticked && !met;
                    }
                    rows.append(std::move(row));
                }
            }
        }
        // Marks the end of the group, be it the group's own row when closed or its last right when
        // open. The list cannot be empty here, as the group row was just added.
        rows.last().last = true;
    }
    _rightRows->setVisible(!rows.isEmpty());
    _rightRows->setRows(std::move(rows));
}

// ---- holders

void RoleCard::_rebuildHolders() {
    const Strings& s = Strings::of(this);
    QList<HolderRow> rows;
    for (const RoleHolder& holder : _holders) {
        // The most exact place known: the restaurant, else the city, else the kind of scope.
        // Someone holding the role in two restaurants thus gets two different keys.
        const QString place = !holder.restaurantId.isEmpty() ? holder.restaurantId
                              : !holder.cityId.isEmpty()     ? holder.cityId
                                                             : holder.scopeType;
        rows.append({.key = u"holder-"_s + holder.userId + u'-' + place,
                     .id = holder.userId,
                     .title = holder.name,
                     .subtitle = holderWhere(holder, s),
                     .chip = holder.onShift ? s.roles().onShiftChip() : QString()});
    }
    // The cast holds because the constructor makes _holderList as HolderRows, a type known to this
    // file alone.
    static_cast<HolderRows*>(_holderList)->setRows(std::move(rows));
}

// ---- actions at once

void RoleCard::_switch(bool on) {
    if (!StaffApi::canManageRoles(controller()))
        return;
    // Taps are checked again here, since a button can be pressed before apply() has taken its
    // action away. A new role has no id to switch.
    if (_isNew() || busy())
        return;
    const QString id = _params.role->id;
    calls().run(kSwitch, [this, on, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const Strings& s = Strings::of(this);
        const RolesTexts& t = s.roles();
        // Switching off asks first, switching on does not. The question runs inside the call, so
        // the card is busy while it is open.
        if (!on) {
            auto askCall = confirmAction(this, t.switchOff(), u"confirmSwitchOff"_s, t.switchOffText(),
                                         t.switchOffTitle(roleLabel(*_params.role, s)));
            const bool confirmed = co_await ticket.step(askCall);
            if (!confirmed)
                co_return;
        }
        _switchError.reset();
        apply();
        BusinessController* c = &controller();
        auto failure = std::make_shared<std::exception_ptr>();
        // Sends the active flag alone, so unsaved names or rights in the card do not go along with
        // it.
        auto switchCall = quietlyKeeping(StaffApi(*c).updateRole(id, {.active = on}), failure);
        const std::optional<RoleRecord> answer = co_await ticket.step(switchCall);
        if (!answer) {
            _switchError = _named(errorMessage(*failure, Strings::of(this)));
            apply();
            co_return;
        }
        apply();
        showInfo(this, on ? Strings::of(this).roles().switchedOnDone() : Strings::of(this).roles().switchedOffDone());
        // The card's own copy of the role still has the old active flag; the new record goes to
        // the owner.
        if (_params.onSaved)
            _params.onSaved(*answer);
    });
    apply();
}

void RoleCard::_secondFactor(bool on) {
    if (!StaffApi::canManageRoles(controller()))
        return;
    // The same conditions under which apply() gives the switch a handler, checked once more at the
    // tap. Unsaved edits block it too.
    if (_isNew() || busy() || _dirty)
        return;
    const QString id = _params.role->id;
    _codeError.reset();
    calls().run(kCode, [this, on, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto failure = std::make_shared<std::exception_ptr>();
        auto codeCall = quietlyKeeping(StaffApi(*c).updateRole(id, {.secondFactorRequired = on}), failure);
        const std::optional<RoleRecord> answer = co_await ticket.step(codeCall);
        if (!answer) {
            // The switch stays where it was.
            _codeError = _named(errorMessage(*failure, Strings::of(this)));
            apply();
            co_return;
        }
        const RoleRecord& saved = *answer;
        // Taken from the answer rather than from the tap, so the switch shows what the server
        // stored.
        _secondFactorOn = saved.secondFactorRequired;
        apply();
        showInfo(this, on ? Strings::of(this).roles().codeOnDone() : Strings::of(this).roles().codeOffDone());
        if (_params.onSaved)
            _params.onSaved(saved);
    });
    apply();
}

void RoleCard::_takeMyOrder() {
    // personOrder is a function the controller may not have; calling an empty one would throw.
    // apply() leaves the button without an action in that case.
    if (_isNew() || !controller().personOrder)
        return;
    const auto [groups, sections] = controller().personOrder();
    const QString id = _params.role->id;
    BusinessController* c = &controller();
    // Two quick taps send two requests; the newest answer is shown.
    calls().run(u"navChange"_s, [this, c, id, groups, sections](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto failure = std::make_shared<std::exception_ptr>();
        auto putCall = quietlyKeeping(StaffApi(*c).setRoleNavDefault(id, groups, sections), failure);
        const std::optional<RoleNavDefault> answer = co_await ticket.step(putCall);
        _navAnswered(answer, *failure);
    });
}

void RoleCard::_resetOrder() {
    if (!StaffApi::canManageRoles(controller()))
        return;
    if (_isNew())
        return;
    const QString id = _params.role->id;
    BusinessController* c = &controller();
    // Shares its call name with _takeMyOrder(), so taking an order and resetting it count as the
    // same kind of change. Its answer also goes through _navAnswered().
    calls().run(u"navChange"_s, [this, c, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto failure = std::make_shared<std::exception_ptr>();
        auto deleteCall = quietlyKeeping(StaffApi(*c).resetRoleNavDefault(id), failure);
        const std::optional<RoleNavDefault> answer = co_await ticket.step(deleteCall);
        _navAnswered(answer, *failure);
    });
}

void RoleCard::_navAnswered(const std::optional<RoleNavDefault>& answer, std::exception_ptr failure) {
    // A failure keeps the last known order and adds the error beneath it, so the section does not
    // vanish. A success replaces the order and clears the earlier error.
    if (answer) {
        _nav = *answer;
        _navError.reset();
    } else {
        _navError = errorMessage(failure, Strings::of(this));
    }
    apply();
}

// ---- texts and state

// The fixed texts are bound where they are made; the holders' rows are worded as they are made.
void RoleCard::retranslate() {
    // Guards against a call that comes before the constructor has built the widgets.
    if (!_saveBar)
        return;
    _rebuildHolders();
    apply();
}

void RoleCard::apply() {
    // Writes the whole state to the widgets and may be called as often as needed. A member changed
    // without a call to this stays invisible; the holder rows are the exception, made in
    // _rebuildHolders().
    if (!_saveBar)
        return;
    const Strings& s = Strings::of(this);
    const RolesTexts& t = s.roles();
    const bool isBusy = busy();

    showError(_ruErrorLabel, _ruError);
    showError(_kkErrorLabel, _kkError);
    _ru->setProperty("error", _ruError.has_value());
    _kk->setProperty("error", _kkError.has_value());

    // Where.
    if (_scopeChips) {
        std::vector<TabroFilterChipParams> chips;
        for (const QString& scope : kScopes)
            chips.push_back({.label = t.scopeName(scope),
                             .selected = _scope == scope,
                             .onChanged =
                                 [this, scope](bool) {
                                     _edit([this, scope] {
                                         _scope = scope;
                                         _scopeError.reset();
                                     });
                                 },
                             .key = u"roleScope-"_s + scope});
        _scopeChips->setChips(std::move(chips));
        // An error comes first, then the hint of the chosen scope, then the general hint alone.
        _scopeLine->setText(_scopeError ? *_scopeError
                            : _scope    ? t.scopeHint(*_scope) + u". "_s + t.whereNewHint()
                                        : t.whereNewHint());
        tabroStyleLabel(_scopeLine, 13, QFont::Normal,
                        _scopeError ? theme().status(TabroStatus::problem).foreground : theme().neutrals.muted);
    }
    for (int i = 0; i < _scopeLines.size(); ++i) {
        const QString scope = _params.role->allowedScopes.value(i);
        // The text is rich only for the bold name, so both parts are escaped before they are put
        // between the tags.
        _scopeLines[i]->setText(u"<b>"_s + t.scopeName(scope).toHtmlEscaped() + u"</b>. "_s +
                                t.scopeHint(scope).toHtmlEscaped());
    }

    // Rights.
    showError(_rightsErrorLabel, _rightsError);
    _rebuildRights();

    // Holders.
    _holdersEmpty->setText(_isNew() ? t.holdersNew() : t.noHolders());
    _holdersEmpty->setVisible(_holders.isEmpty());
    _holderList->setVisible(!_holders.isEmpty());

    // Default order.
    showCardSection(_navSection, !_isNew() && _nav.has_value());
    if (_nav) {
        // No time of change means that no default order is set: the status says so and the reset
        // button is hidden, as there is nothing to reset.
        const std::optional<QDateTime> at = _nav->updatedAt ? branchTime(QVariant(*_nav->updatedAt)) : std::nullopt;
        _navStatus->setText(at ? t.navDefaultSet(TabroFormat::date(*at)) : t.navDefaultNone());
        _navMine->setAction(controller().personOrder ? std::function<void()>([this] { _takeMyOrder(); })
                                                     : std::function<void()>());
        _navReset->setVisible(_nav->updatedAt.has_value());
        _navReset->setAction([this] { _resetOrder(); });
        showError(_navErrorLabel, _navError);
    }

    // Sign-in code.
    const bool active = _params.role && _params.role->active;
    showCardSection(_codeSection, active);
    if (active) {
        // Built from _secondFactorOn each time, so a refused change draws the old value again.
        // While the card is busy or has unsaved edits the row gets no handler.
        TabroSwitchRowParams code{.title = t.codeRequired(), .note = t.codeRequiredHint(), .value = _secondFactorOn};
        if (!isBusy && !_dirty)
            code.onChanged = [this](bool on) { _secondFactor(on); };
        _codeSwitch->setParams(std::move(code));
        _codeSection->setTitle(t.codeSection());
        showError(_codeErrorLabel, _codeError);
    }

    // Switching.
    const bool own = _params.role && !_params.role->ready();
    showCardSection(_switchSection, own);
    if (own) {
        _switchSection->setTitle(active ? t.switchOff() : t.switchOn());
        // Held if either source knows of a person: a peopleCount of 3 is enough before the holders
        // have loaded, and one loaded holder is enough when the count is absent. A held role
        // cannot be switched off, and the note beside the button says why.
        bool held = _params.role->peopleCount.value_or(0) != 0;
        for (const RoleHolder& holder : _holders)
            held = held || !holder.userId.isEmpty();
        _switchOff->setVisible(active);
        _switchOff->setEnabled(active && !held && !isBusy && !_dirty);
        _switchNote->setVisible(active && held);
        _switchOn->setVisible(!active);
        _switchOn->setAction(!active && !isBusy ? std::function<void()>([this] { _switch(true); })
                                                : std::function<void()>());
        showError(_switchErrorLabel, _switchError);
    }

    // The save bar: always for a new role, for another only while it holds edits.
    _saveBar->setVisible(_isNew() || _dirty);
    // While a call runs the bar stays in view but has no save action, so the same edits are not
    // sent twice.
    _saveBar->setOnSave(isBusy ? std::function<void()>() : std::function<void()>([this] { _save(); }));
    _saveBar->setError(_cardError);
}

#include "moc_role_card.cpp"
