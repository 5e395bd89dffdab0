/*
 * Shows the network's branches above one form that serves both adding and changing, with _changing
 * deciding which: empty means a new branch, an id means that branch is being edited. The
 * controller's branch list is the source of the rows, and apply() redraws rows, titles and button
 * actions from it together with _changing and _busy. An edit button fetches the branch into the
 * form; a save checks the fields, sends them, then reads the list and the wizard's record again.
 * Any code that changes _changing or _busy has to call apply() afterwards, or the buttons keep
 * their former actions.
 */
#include "ui/entry/branches_step.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "ui/common/guard.h"
#include "ui/entry/setup_parts.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
// These hours fill an empty form, refill it after _clear(), and stand in for hours that a fetched
// branch does not have.
const QString kOpens = QStringLiteral("10:00");
const QString kCloses = QStringLiteral("23:00");

QLineEdit* timeField(const QString& key, const QString& text) {
    auto* field = setupField(nullptr, key, text);
    field->setMaxLength(5);
    // The validator only limits typing to digits and colons, so half-typed text such as "1:" is
    // accepted here; isTime() makes the full check at save. The field is the validator's parent
    // and deletes it.
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9:]*")), field));
    field->setInputMethodHints(Qt::ImhPreferNumbers);
    return field;
}

// The branch list and the wizard's record, read again after a save.
QCoro::Task<void> rereadAfterSave(BusinessController* c, OnboardingChanged changed) {
    // The order matters: the branch list is fresh before changed() runs, and if the reload throws,
    // changed() is not called.
    auto reloadCall = c->reloadBranches();
    co_await std::move(reloadCall);
    auto refreshCall = changed();
    co_await std::move(refreshCall);
}

// Parameters are taken by value because they must live in the coroutine's frame across the waits;
// c is a bare pointer, so the controller has to outlive the call. A failed update throws past the
// rereads.
QCoro::Task<void> updateAndReread(BusinessController* c, QString id, BranchChange change,
                                  OnboardingChanged changed) {
    auto patchCall = OnboardingApi(*c).updateBranch(id, change);
    co_await std::move(patchCall);
    auto afterCall = rereadAfterSave(c, changed);
    co_await std::move(afterCall);
}

QWidget* sideBySide(QWidget* a, QWidget* b) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(a, 1);
    layout->addWidget(b, 1);
    return row;
}
} // namespace

bool BranchesStep::isTime(const QString& text) {
    // The pattern is anchored at both ends, so the whole text must match: "09:30" passes, while
    // "9:30", "24:00" and "10:000" fail. Being static, it is built once.
    static const QRegularExpression time(
        QRegularExpression::anchoredPattern(QStringLiteral("([01][0-9]|2[0-3]):[0-5][0-9]")));
    return time.match(text).hasMatch();
}

BranchesStep::BranchesStep(BusinessController& controller, OnboardingChanged changed, QWidget* parent)
    : AppScreen(controller, parent), _changed(std::move(changed)) {
    setObjectName(QStringLiteral("branchesStep"));
    const SettingsTexts& s = Strings::of(this).settings();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(setupColumn(this, &_column));

    _city = setupField(nullptr, QStringLiteral("branchCity"));
    _name = setupField(nullptr, QStringLiteral("branchName"));
    _address = setupField(nullptr, QStringLiteral("branchAddress"));
    _opens = timeField(QStringLiteral("branchOpens"), kOpens);
    _closes = timeField(QStringLiteral("branchCloses"), kCloses);
    _cancel = new TabroButton({.kind = TabroButtonKind::secondary, .key = QStringLiteral("branchCancel")});
    _cancel->setObjectName(QStringLiteral("branchCancel"));
    _add = new TabroButton({.key = QStringLiteral("branchAdd")});
    _add->setObjectName(QStringLiteral("branchAdd"));
    auto* buttons = new QWidget;
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(8);
    buttonRow->addStretch(1);
    buttonRow->addWidget(_cancel);
    buttonRow->addWidget(_add);
    // The title and note follow what the form edits: apply() sets them.
    BoundTexts& texts = boundTexts(this);
    _form = new TabroFormSection(
        {.title = s.firstBranch(),
         .note = s.newBranchNote(),
         .fields = {boundField(texts, &SettingsTexts::city, _city),
                    boundField(texts, &SettingsTexts::branchName, _name),
                    boundField(texts, &SettingsTexts::address, _address),
                    sideBySide(boundField(texts, &SettingsTexts::opens, _opens),
                               boundField(texts, &SettingsTexts::closes, _closes)),
                    buttons}});
    _form->setObjectName(QStringLiteral("branchForm"));
    _column->addWidget(_form);
    // Runs last because it touches the form, both buttons and _column, which must all exist by
    // now.
    apply();
}

void BranchesStep::retranslate() {
    // The list stays: its rows are bound; the form's words follow its state.
    apply();
}

// Can be called at any time and as often as needed, as it derives everything from current state.
// The list is rebuilt first, since the loop at the end looks up the edit buttons by object name
// and fresh rows start without an action.
void BranchesStep::apply() {
    const SettingsTexts& s = Strings::of(this).settings();
    const TabroStrings& kit = Strings::of(this).common();
    const bool hasBranches = !controller().branches().isEmpty();
    _rebuildList();
    _form->setTitle(_changing ? s.editBranch() : hasBranches ? s.anotherBranch() : s.firstBranch());
    _form->setNote(_changing ? s.editBranchNote() : s.newBranchNote());
    // A change sends name, address and hours but no city, so the city is locked while a branch is
    // edited.
    _city->setEnabled(!_changing);
    _cancel->setVisible(_changing.has_value());
    _cancel->setLabel(kit.cancel());
    // While busy, an empty function takes the action away, so the form cannot be cleared under a
    // running save.
    _cancel->setAction(_busy ? std::function<void()>() : [this] { _clear(); });
    _add->setParams({.label = _changing ? kit.save() : s.addBranch(),
                     .action = _busy ? std::function<void()>() : [this] { _save(); },
                     .glyph = _changing ? TabroIcon() : TabroIcon::named(u"add"),
                     .kind = _changing ? TabroButtonKind::secondary : TabroButtonKind::main,
                     .key = QStringLiteral("branchAdd")});
    // The branch id is read back from the button's name: the prefix "branchEdit-" is 11
    // characters, so "branchEdit-42" gives "42". Changing the prefix in _rebuildList() means
    // changing the pattern and this number too.
    for (auto* edit : findChildren<TabroButton*>(QRegularExpression(QStringLiteral("^branchEdit-"))))
        edit->setAction(_busy ? std::function<void()>()
                              : [this, id = edit->objectName().mid(11)] { _edit(id); });
}

void BranchesStep::_rebuildList() {
    QStringList ids;
    // Each entry joins id and name, so a rename counts as a difference just as an added, removed
    // or reordered branch does.
    for (const Branch& branch : controller().branches())
        ids.append(branch.id + u'\n' + branch.name);
    // An unchanged list keeps its widgets, which lets apply() run often without recreating rows.
    if (ids == _listed && (_list != nullptr) == !ids.isEmpty())
        return;
    _listed = ids;
    // Deleting the section also takes it out of the column's layout; the pointer is reset at once
    // because the early return below leaves no list.
    delete _list;
    _list = nullptr;
    if (ids.isEmpty())
        return;
    BoundTexts& texts = boundTexts(this);
    std::vector<QWidget*> rows;
    for (const Branch& branch : controller().branches()) {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("branch-") + branch.id);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(tabroMakeLabel(row, branch.name), 1);
        auto* edit = texts.text(new TabroButton({.kind = TabroButtonKind::row}, row), &SettingsTexts::editAction);
        edit->setObjectName(QStringLiteral("branchEdit-") + branch.id);
        line->addWidget(edit);
        rows.push_back(row);
    }
    _list = texts.text(new TabroFormSection({.fields = rows}), &SettingsTexts::networkBranches);
    _list->setObjectName(QStringLiteral("branchList"));
    _column->insertWidget(0, _list);
}

void BranchesStep::_clear() {
    // The city is deliberately absent from the resets, so its text stays for the next branch.
    // _loadedTimes may stay stale too: it matters only during a change, and _edit() sets it anew.
    _changing.reset();
    _name->clear();
    _address->clear();
    _opens->setText(kOpens);
    _closes->setText(kCloses);
    apply();
}

void BranchesStep::_edit(const QString& id) {
    calls().run(QStringLiteral("form"), [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto formCall = guard(this, [c, id] { return OnboardingApi(*c).branchForm(id); });
        const std::optional<BranchForm> form = co_await ticket.step(formCall);
        if (!form)
            co_return;
        // Set only once the fetch has succeeded; until then, or when it fails, the form keeps its
        // earlier mode and text.
        _changing = id;
        _city->setText(form->cityName);
        _name->setText(form->name);
        _address->setText(form->address.value_or(QString()));
        _opens->setText(form->opensAt.value_or(kOpens));
        _closes->setText(form->closesAt.value_or(kCloses));
        // Remembers the hours as shown, defaults included. A branch without hours shows 10:00 and
        // 23:00, and saving just a new name then compares equal, so those defaults are not sent as
        // if someone had chosen them.
        _loadedTimes = {_opens->text(), _closes->text()};
        apply();
    });
}

void BranchesStep::_save() {
    if (_busy)
        return;
    const SettingsTexts& s = Strings::of(this).settings();
    const QString city = _city->text().trimmed();
    const QString name = _name->text().trimmed();
    const QString opens = _opens->text().trimmed();
    const QString closes = _closes->text().trimmed();
    if (city.size() < 2 || name.size() < 2) {
        showRedText(this, s.writeCityAndBranch());
        return;
    }
    // Only the form of each time is checked, not their order, so 18:00 to 02:00 is accepted.
    if (!isTime(opens) || !isTime(closes)) {
        showRedText(this, s.hoursFormat());
        return;
    }
    _busy = true;
    apply();
    const QString address = _address->text();
    // The mode and the values are copied before the call starts, so the coroutine works on what
    // was in the form at the moment of saving.
    const std::optional<QString> changing = _changing;
    // The two times are compared as a pair: altering only the closing time sends both.
    const bool timesChanged = std::pair(opens, closes) != _loadedTimes;
    const NewBranch branch{
        .address = address, .cityName = city, .closesAt = closes, .name = name, .opensAt = opens};
    calls().run(QStringLiteral("save"),
                [this, changing, branch, timesChanged](TabroCallTicket& ticket) -> QCoro::Task<void> {
                    BusinessController* c = &controller();
                    const OnboardingChanged changed = _changed;
                    // Stays false on the create path, which clears the form itself; a second clear
                    // at the end would wipe whatever was typed during the rereads.
                    bool saved = false;
                    if (changing) {
                        const BranchChange change{
                            .address = branch.address,
                            .closesAt = timesChanged ? std::optional(branch.closesAt) : std::nullopt,
                            .name = branch.name,
                            .opensAt = timesChanged ? std::optional(branch.opensAt) : std::nullopt};
                        // Update and rereads form one guarded call here, so the form is cleared
                        // only after all of them went through.
                        auto updateCall = guard(this, [c, id = *changing, change, changed] {
                            return updateAndReread(c, id, change, changed);
                        });
                        saved = co_await ticket.step(updateCall);
                    } else {
                        // A branch the server made is made: the form is cleared whatever the reads
                        // after it bring, and their failure is shown on its own.
                        auto createCall =
                            guard(this, [c, branch] { return OnboardingApi(*c).createBranch(branch); });
                        const bool created = co_await ticket.step(createCall);
                        if (created) {
                            _busy = false;
                            _clear();
                            _busy = true;
                            auto afterCall =
                                guard(this, [c, changed] { return rereadAfterSave(c, changed); });
                            co_await ticket.step(afterCall);
                        }
                    }
                    // Reset before _clear() and apply(), since both hand the buttons their actions
                    // according to this flag.
                    _busy = false;
                    if (saved)
                        _clear();
                    apply();
                });
}

#include "moc_branches_step.cpp"
