/*
 * Shows and edits one add-on group, existing or new: its names, how few and how many add-ons may
 * be picked, and the list of its add-ons. redraw() works out the title, errors, save bar and
 * visible sections from the fields and the record, and calls rebuildAddons(), which makes new rows
 * only when what they depend on has changed. saveGroup() checks the input with ruleOf() and hands
 * the create, edit and update steps to save(). The constructor must make the fields before
 * refill() and redraw(), since both work on them.
 */
#include "ui/menu/group_card.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/branch_records.h"
#include "state/menu/addon_records.h"
#include "state/menu/menu_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/value_texts.h"
#include "widgets/components.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// No value gives an empty text while zero gives "0", so a missing limit and a limit of zero stay
// apart in the fields.
QString wholeText(const std::optional<qint64>& whole) {
    return whole ? QString::number(*whole) : QString();
}

} // namespace

GroupCard::GroupCard(BusinessController& controller, MenuData data, std::optional<AddonGroup> group,
                     MenuCardCalls calls, const QString& cardKey, QWidget* parent)
    : MenuRecordCard(controller, std::move(data), std::move(group), std::move(calls), cardKey,
                     QStringLiteral("groupCard"), parent) {
    addHiddenSection();
    _name = new MenuTextField(QStringLiteral("addonGroupName"));
    _nameKk = new MenuTextField(QStringLiteral("addonGroupNameKk"));
    _min = new MenuTextField(QStringLiteral("addonGroupMin"));
    _max = new MenuTextField(QStringLiteral("addonGroupMax"));
    _min->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _max->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _fields = addFieldsSection({_name, _nameKk, _min, _max});
    // textChanged fires for setText() as well as for typing, so a text replaced from code also
    // drops the name error.
    connect(_name->edit(), &QLineEdit::textChanged, this, [this] {
        _nameError.reset();
        changed();
    });
    connect(_nameKk->edit(), &QLineEdit::textChanged, this, [this] { changed(); });
    // One error covers both bounds, as either may be what breaks the rule, so an edit of either
    // field clears it.
    for (MenuTextField* rule : {_min, _max})
        connect(rule->edit(), &QLineEdit::textChanged, this, [this] {
            _ruleError.reset();
            changed();
        });

    // This holder stays for the life of the card, while rebuildAddons() replaces the section
    // inside it.
    _addons = new QWidget(this);
    auto* addonsLayout = new QVBoxLayout(_addons);
    addonsLayout->setContentsMargins(0, 0, 0, 0);
    _addonList = addonsLayout;
    addSection(_addons);

    addRemoveSection(QStringLiteral("removeGroup"));
    _name->bindTexts(&MenuTexts::groupNameLabel, &MenuTexts::groupNameHelp, &MenuTexts::defaultGroupName);
    _nameKk->bindTexts(&MenuTexts::nameKk, &MenuTexts::nameKkHelp);
    _min->bindTexts(&MenuTexts::groupMin, &MenuTexts::groupMinHelp);
    _max->bindTexts(&MenuTexts::groupMax, &MenuTexts::groupMaxHelp);
    boundTexts(this).text(removeButton(), &MenuTexts::removeGroup);

    // The fields are filled first because redraw() takes the title from the name field and not
    // from the record.
    refill();
    redraw();
    // A zero timer fires once control is back in the event loop, after the card is constructed.
    // The field is the timer's context, so the call is dropped if the field is destroyed first.
    if (!_record)
        QTimer::singleShot(0, _name->edit(), [edit = _name->edit()] { edit->setFocus(); });
}

// Turns the two typed bounds into a rule, or nothing if they make no sense. An empty minimum
// counts as 0 and an empty maximum as no limit: "" and "" give least 0 with no most, "1" and "3"
// give 1 to 3, "2" and "1" are refused.
std::optional<GroupCard::Rule> GroupCard::ruleOf(const QString& least, const QString& most) {
    const QString leastText = least.trimmed().isEmpty() ? QStringLiteral("0") : least.trimmed();
    const std::optional<int> min = menuWholeNumber(leastText);
    if (!min)
        return std::nullopt;
    Rule rule{.least = *min};
    if (!most.trimmed().isEmpty()) {
        const std::optional<int> max = menuWholeNumber(most.trimmed());
        // The maximum must be at least 1 even when the minimum is 0, so "0" and "0" are refused.
        // The test for a missing value has to come first, as the other two dereference it.
        if (!max || *max < *min || *max < 1)
            return std::nullopt;
        rule.most = *max;
    }
    return rule;
}

std::optional<AddonGroup> GroupCard::recordIn(const MenuData& data, const QString& id) const {
    return data.group(id);
}

std::optional<AddonGroup> GroupCard::group() const {
    return _record;
}

QString GroupCard::id() const {
    // A new group has no record, so this falls back to the id of a default AddonGroup instead of
    // reading an empty optional.
    return group().value_or(AddonGroup()).id;
}

void GroupCard::fill() {
    const AddonGroup g = group().value_or(AddonGroup());
    _name->setText(g.name);
    _nameKk->setText(g.nameKk);
    // A missing minimum is shown as "0", but a missing maximum leaves its field empty, which
    // ruleOf() reads back as no limit.
    const QString least = wholeText(g.minSelect);
    _min->setText(least.isEmpty() ? QStringLiteral("0") : least);
    _max->setText(wholeText(g.maxSelect));
}

bool GroupCard::fieldsDiffer() const {
    const std::optional<AddonGroup> g = group();
    // With no record to compare against, a new group counts as changed once its name holds
    // something other than spaces.
    if (!g)
        return !_name->text().trimmed().isEmpty();
    // The "0" has to match what fill() writes, or an untouched group with no minimum would count
    // as edited. The bounds are compared as text, so "02" differs from a stored 2.
    const QString least = wholeText(g->minSelect);
    return _name->text().trimmed() != g->name || _nameKk->text().trimmed() != g->nameKk ||
           _min->text().trimmed() != (least.isEmpty() ? QStringLiteral("0") : least) ||
           _max->text().trimmed() != wholeText(g->maxSelect);
}

// The fields' words are bound; the title is worked out from what is typed.
void GroupCard::retranslate() {
    redraw();
}

void GroupCard::rebuildAddons() {
    const MenuTexts& m = Strings::of(this).menu();
    BoundTexts& texts = boundTexts(this);
    const bool edit = allows(QStringLiteral("recipe/edit"));
    // The record is tested first, since group() is empty for a new group and must not be
    // dereferenced then.
    const bool hidden = _record && !group()->active;
    QList<Addon> addons;
    if (_record)
        addons = _data.groupModifiers(id());
    // Rows only change with the add-ons themselves.
    const AddonRows shape{.addons = addons, .mark = QString(QChar(edit && !hidden ? u'+' : u'-')) + id()};
    // redraw() also comes here for reasons that leave the rows alone, such as a change of language
    // or a refused save, and the rows then stay. The mark joins the group's id with a sign for
    // whether the add button belongs, so a change of permission or of the group's visibility does
    // rebuild them.
    if (shape == _addonShape)
        return;
    _addonShape = shape;
    tabroDropLater(_addonSection);
    _addonSection = nullptr;
    // A new group has no add-ons to list, so it is left without a section; the shape is already
    // stored, and the next redraw stops at the test above.
    if (!_record)
        return;
    // The buttons and rows below live inside the card: their taps find it there.
    TabroButton* add = nullptr;
    // A hidden group keeps its rows but offers no new add-on. The button's pick carries this group
    // as parentId and no id, while a row's pick carries the id of its add-on.
    if (edit && !hidden)
        add = new TabroButton({.action =
                                   [this] {
                                       if (_calls.onSelect)
                                           _calls.onSelect(MenuPick{.kind = MenuKind::addon, .parentId = id()});
                                   },
                               .glyph = TabroIcon::named(u"add"),
                               .kind = TabroButtonKind::secondary,
                               .compact = true,
                               .key = QStringLiteral("addonNew-") + id()});
    if (add)
        texts.text(add, &MenuTexts::addon);
    auto* body = new QWidget;
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    const TabroTheme& t = theme();
    if (addons.isEmpty()) {
        QLabel* empty = texts.text(tabroMakeLabel(body, QString()), &MenuTexts::groupEmpty);
        empty->setObjectName(QStringLiteral("groupEmpty"));
        tabroStyleLabel(empty, 14, QFont::Normal, t.neutrals.muted);
        rows->addWidget(empty);
    }
    for (qsizetype i = 0; i < addons.size(); ++i) {
        const Addon& addon = addons[i];
        // The tap handler outlives this method, and addon refers into a list that does not, so the
        // handler gets its own copy of the id.
        const QString addonId = addon.id;
        const QString price = QStringLiteral("+") + (addon.priceDelta ? tenge(*addon.priceDelta) : QString());
        // Add-ons of other kinds say what they do.
        const QString& kind = addon.kind;
        auto* row = new TabroListRow(
            {.title = plainText(addon.name),
             .subtitle = kind == u"ADD" || kind.isEmpty()
                             ? std::nullopt
                             : std::optional(Strings::of(this).goods().modifierKindName(kind)),
             .value = price,
             .trailing = addon.active ? nullptr : new TabroChip(m.statusHidden(), TabroStatus::neutral),
             .onTap =
                 [this, addonId] {
                     if (_calls.onSelect)
                         _calls.onSelect(MenuPick{.kind = MenuKind::addon, .id = addonId});
                 },
             .last = i == addons.size() - 1},
            body);
        row->setObjectName(QStringLiteral("groupAddon-") + addonId);
        // After a change of language the unchanged shape keeps these rows, so their words must be
        // bound to follow it. kind is a reference here, but the capture copies the string.
        texts.bind(row, [row, title = plainText(addon.name), price, kind](const Strings& now) {
            row->setTexts(title,
                          kind == u"ADD" || kind.isEmpty()
                              ? std::nullopt
                              : std::optional(now.goods().modifierKindName(kind)),
                          price);
        });
        // Only an inactive add-on was given a chip. The row holds it by now, so it is looked up
        // there to bind its text.
        if (!addon.active)
            if (auto* chip = row->findChild<TabroChip*>())
                texts.bind(chip, [chip](const Strings& now) { chip->setText(now.menu().statusHidden()); });
        rows->addWidget(row);
    }
    auto* section = new CardSection({.title = m.tabAddons(), .trailing = add, .body = body}, _addons);
    section->setObjectName(QStringLiteral("groupAddons"));
    texts.bind(section, [section](const Strings& now) { section->setTitle(now.menu().tabAddons()); });
    _addonList->addWidget(section);
    // The card may already be on screen, and a child widget made after its parent was shown does
    // not appear at once by itself.
    section->show();
    _addonSection = section;
}

void GroupCard::redraw() {
    const Strings& s = Strings::of(this);
    const MenuTexts& m = s.menu();
    const bool edit = allows(QStringLiteral("recipe/edit"));
    const bool existing = _record.has_value();
    const QString name = _name->text().trimmed();
    header()->setTitle(name.isEmpty() ? m.newAddonGroup() : name, m.addonGroupWord());
    for (MenuTextField* field : {_name, _nameKk, _min, _max})
        field->setEditable(edit);
    // The errors are passed on at each redraw, set or not, so one that an edit has reset is taken
    // off the field too.
    _name->setError(_nameError);
    _min->setError(_ruleError);

    const bool hidden = existing && !group()->active;
    showHidden(hidden, &MenuTexts::groupHidden, &MenuTexts::giveBack, edit);
    rebuildAddons();

    // An existing group gets the bar only after an edit. A new one has it from the start, with the
    // button off and a hint until something is entered. Without the edit permission there is no
    // bar.
    std::optional<BarShape> bar;
    if (edit && (!existing || _dirty))
        bar = BarShape{.saveText =
                           [existing](const Strings& now) {
                               return existing ? now.common().save() : now.menu().createGroup();
                           },
                       .saveKey = QStringLiteral("saveGroup"),
                       .cancel = existing && !_saving,
                       .hint = !existing && !_dirty ? TextOf(&MenuTexts::newCardNote) : TextOf(),
                       .enabled = _dirty && !_saving};
    // The add-ons need an existing group. The remove button's parent is switched, not the button
    // alone, and it shows only for a group that exists, is not hidden and may be edited.
    layOut({{hiddenSection(), hidden},
            {_fields, true},
            {_addons, existing},
            {removeButton()->parentWidget(), existing && !hidden && edit}},
           bar);
}

void GroupCard::savePressed() {
    spawn(saveGroup(), QStringLiteral("group save"));
}

QCoro::Task<void> GroupCard::saveGroup() {
    return calls().runAwaited(
        QStringLiteral("saveGroup"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // A save already under way makes a second press do nothing.
            if (_saving)
                co_return;
            const MenuTexts& m = Strings::of(this).menu();
            const QString name = _name->text().trimmed();
            const std::optional<Rule> rule = ruleOf(_min->text(), _max->text());
            _nameError = name.isEmpty() ? std::optional<QString>(m.groupNameRequired()) : std::nullopt;
            _ruleError = rule ? std::nullopt : std::optional<QString>(m.groupRuleInvalid());
            // Both errors are worked out before this test, so one press can mark the name and the
            // rule together. Past this point the rule holds a value, which the *rule captures
            // below rely on.
            if (_nameError || _ruleError) {
                redraw();
                co_return;
            }
            const QString nameKk = _nameKk->text().trimmed();
            BusinessController* c = &controller();
            // The lambdas hold copies of the trimmed input, so typing while the request runs does
            // not change what is sent. The edit is applied to the base that save() passes in, not
            // to _record directly. Mind the order of the bounds: createModifierGroup takes the
            // most first, edited() the least.
            auto saveCall = save(
                {.create =
                     [c, name, rule = *rule, key = _createKey] {
                         return MenuApi(*c).createModifierGroup(name, key, rule.most, rule.least);
                     },
                 .edited =
                     [name, nameKk, rule = *rule](const AddonGroup& base) {
                         return base.edited(name, nameKk, rule.least,
                                            rule.most ? std::optional<qint64>(*rule.most) : std::nullopt);
                     },
                 .update = [c](AddonGroup base,
                               AddonGroup edited) { return MenuApi(*c).updateModifierGroup(base, edited); }});
            co_await ticket.step(saveCall);
        });
}

void GroupCard::shownWanted(bool active) {
    const MenuTexts& m = Strings::of(this).menu();
    // The name comes from the record and not from the field, so the question names the group as
    // stored even when a new name is typed but not saved.
    const QString name = group().value_or(AddonGroup()).name;
    spawn(setShown(active,
                   {.title = m.removeGroupTitle(name),
                    .text = m.removeGroupText(),
                    .confirmLabel = m.removeGroup(),
                    .confirmKey = QStringLiteral("confirmRemoveGroup")},
                   [c = &controller()](AddonGroup group, AddonGroup edited) {
                       return MenuApi(*c).updateModifierGroup(group, edited);
                   }),
          QStringLiteral("group shown"));
}

#include "moc_group_card.cpp"
