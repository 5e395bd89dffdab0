/*
 * Shows one switch per kitchen employee and saves a flip through the branch settings API. _load()
 * fills the list, apply() reveals the content and rewrites the count and rows from it, and
 * _switch() swaps the one changed record for the answer and applies again. The rows are derived
 * from the list and the set of ids being saved, so a change to either has to be followed by
 * apply().
 */
#include "ui/branch/kitchen_phone_block.h"

#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/settings/branch_settings_api.h"
#include "theme/tabro_theme.h"
#include "ui/branch/kitchen_block_parts.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/offered_action.h"
#include "ui/common/theme_inks.h"
#include "widgets/controls.h"

#include <QDateTime>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

KitchenPhoneBlock::KitchenPhoneBlock(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"kitchenPhoneBlock"_s);
    setMaximumWidth(720);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    _content = new QWidget(this);
    outer->addWidget(_content);
    auto* lines = new QVBoxLayout(_content);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(8);
    BoundTexts& texts = boundTexts(this);
    lines->addWidget(texts.text(inkedLabel(_content, {}, 16, 600, LabelInk::text), &SettingsTexts::phoneKitchenTitle));
    lines->addWidget(texts.text(inkedLabel(_content, {}, 13, 400, LabelInk::muted), &SettingsTexts::phoneKitchenHint));
    _count = tabroMakeLabel(_content, {});
    _count->setObjectName(u"phoneKitchenCount"_s);
    inkLabel(_count, 13, 500, LabelInk::text);
    lines->addWidget(_count);
    _rowsLayout = new QVBoxLayout;
    _rowsLayout->setContentsMargins(0, 0, 0, 0);
    lines->addLayout(_rowsLayout);
    // Hidden until a load succeeds, so a failed first load leaves no headings standing over an
    // empty list.
    _content->hide();

    _load();
}

QString KitchenPhoneBlock::_when(const QDateTime& at) {
    return at.toLocalTime().toString(u"dd.MM HH:mm"_s);
}

// The right is checked on the flip, before anything is marked as saving; the rows are drawn alike
// with or without it.
void KitchenPhoneBlock::_switch(const KitchenPhoneEmployee& employee, bool on) {
    if (!offersAction(controller(), u"kitchenPhone/manage"_s))
        return;
    // Copied because the coroutine below can outlive the record the reference points to.
    const QString userId = employee.userId;
    if (_saving.contains(userId))
        return;
    // The mark and the apply() come before the call: the row loses its onChanged and keeps the
    // stored value until the answer arrives.
    _saving.insert(userId);
    apply();
    calls().run(u"switch:"_s + userId, [this, userId, on](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto switchCall =
            guard(this, [c, userId, on] { return BranchSettingsApi::setKitchenPhone(*c, userId, on); });
        const std::optional<KitchenPhoneEmployee> saved = co_await ticket.step(switchCall);
        // Cleared on failure too, otherwise the row would stay locked; the apply() at the end then
        // shows the old value again.
        _saving.remove(userId);
        if (saved && _employees) {
            for (KitchenPhoneEmployee& row : *_employees)
                if (row.userId == userId)
                    row = *saved;
            showInfo(this, Strings::of(this).settings().phoneKitchenDone(saved->name, on));
        }
        apply();
    });
}

void KitchenPhoneBlock::_load() {
    calls().run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto listCall = guard(this, [c] { return BranchSettingsApi::kitchenPhone(*c); });
        const std::optional<QList<KitchenPhoneEmployee>> list = co_await ticket.step(listCall);
        if (!list)
            co_return;
        _employees = *list;
        apply();
    });
}

void KitchenPhoneBlock::_showCount() {
    if (!_employees)
        return;
    const SettingsTexts& t = Strings::of(this).settings();
    // With three employees of whom two are enabled the label gets phoneKitchenOn(2); an empty list
    // has its own wording.
    int on = 0;
    for (const KitchenPhoneEmployee& e : std::as_const(*_employees))
        on += e.enabled ? 1 : 0;
    _count->setText(_employees->isEmpty() ? t.phoneKitchenNobody() : t.phoneKitchenOn(on));
}

void KitchenPhoneBlock::retranslate() {
    _showRows();
}

void KitchenPhoneBlock::apply() {
    _content->setVisible(_employees.has_value());
    _showRows();
}

void KitchenPhoneBlock::_showRows() {
    if (!_employees)
        return;
    _showCount();
    const SettingsTexts& t = Strings::of(this).settings();
    std::vector<KitchenSwitchLine> lines;
    for (const KitchenPhoneEmployee& e : std::as_const(*_employees)) {
        QStringList parts{t.phoneKitchenState(e.onShift)};
        // Without a time of change the note is the shift state alone, with no separator.
        if (e.changedAt)
            parts << t.phoneKitchenChanged(e.enabled, e.changedByName, _when(*e.changedAt));
        TabroSwitchRowParams params{.title = e.name, .note = parts.join(u" · "_s), .value = e.enabled};
        if (!_saving.contains(e.userId))
            params.onChanged = [this, e](bool value) {
                // Deferred because _switch() applies the rows again, which would otherwise happen
                // inside the switch's own callback. The employee is captured by value, as the list
                // may be replaced meanwhile.
                kitchenLater(this, [this, e, value] { _switch(e, value); });
            };
        lines.push_back({.key = u"phoneKitchen-"_s + e.userId, .params = std::move(params)});
    }
    kitchenSwitchRows(_rows, _rowsLayout, std::move(lines));
}

#include "moc_kitchen_phone_block.cpp"
