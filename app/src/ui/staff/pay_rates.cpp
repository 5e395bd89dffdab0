// The rates view of the pay rules tab: each position's rate in force and the next one planned,
// their history, a new rate from a chosen day, the courier setting and the personal rates.
#include "ui/staff/pay_rates.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/staff/staff_texts.h"
#include "state/common/business_controller.h"
#include "state/staff/pay_rules_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/relocalized.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/staff/pay_form_fields.h"
#include "ui/staff/pay_rules_tab.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What the new-rate dialog holds while it is open.
struct RateForm {
    // The dialog offers PER_SHIFT, PER_HOUR and NONE. With NONE there is no base amount, and the
    // delivery rate carries the rule.
    QString kind;
    // Amounts stay as typed, so a half-written number survives a change of kind. They are parsed
    // in `rateValid` and again in `rateBody`.
    QString base;
    QString delivery;
    QString overtime;
    // Typed amounts by zone id. `_newRate` puts in an entry for every zone it shows, blank where
    // there is no rate.
    QHash<QString, QString> zones;
    QString from;
    QString comment;
};

// Turns the form into the draft to be sent, leaving out what does not apply instead of sending it
// empty. With PER_HOUR, a base of 900, a blank delivery amount and 300 typed for a zone, the draft
// carries the base rate and neither delivery nor zone rates.
CompensationRuleDraft rateBody(const QString& positionId, const RateForm& form,
                               const QList<PayZoneGroup>& groups) {
    CompensationRuleDraft rule{.positionId = positionId, .baseKind = form.kind, .effectiveFrom = form.from};
    // The empty-string fallbacks in this function are not reached for a form that `rateValid`
    // accepts. The two functions have to change together.
    if (form.kind != u"NONE")
        rule.baseRate = rateAmount(form.base).value_or(QString());
    // Zone rates refine the delivery rate, so without one they are dropped, even if amounts were
    // typed before the delivery field was cleared.
    if (!blank(form.delivery)) {
        rule.deliveryRate = rateAmount(form.delivery).value_or(QString());
        for (const PayZoneGroup& group : groups)
            for (const PayZone& zone : group.second) {
                // An id missing from the table gives an empty string, which is handled like a
                // blank field.
                const QString typed = form.zones.value(zone.id);
                if (!blank(typed))
                    rule.zoneRates << ZoneRateDraft{.zoneId = zone.id, .rate = rateAmount(typed).value_or(QString())};
            }
    }
    // The overtime text stays in the form when the kind changes, so the kind has to be tested here
    // or a leftover amount would go out with an hourly rule.
    if (form.kind == u"PER_SHIFT" && !blank(form.overtime))
        rule.overtimeRate = rateAmount(form.overtime).value_or(QString());
    if (!blank(form.comment))
        rule.comment = form.comment.trimmed();
    return rule;
}

// A base amount is required unless the kind is NONE; then the delivery amount is required, since
// the rule would otherwise pay nothing. PER_HOUR with 900 and no delivery amount passes, NONE with
// no delivery amount fails, and NONE with a delivery amount of 0 passes because zero is a rate.
bool rateValid(const RateForm& form) {
    const bool none = form.kind == u"NONE";
    if (!none && !rateAmount(form.base))
        return false;
    if (none ? !rateAmount(form.delivery) : !(blank(form.delivery) || rateAmount(form.delivery)))
        return false;
    if (form.kind == u"PER_SHIFT" && !(blank(form.overtime) || rateAmount(form.overtime)))
        return false;
    // Blank zones are valid and are left out of the draft later. A form without zones passes too.
    return std::all_of(form.zones.cbegin(), form.zones.cend(),
                       [](const QString& typed) { return blank(typed) || rateAmount(typed); });
}

} // namespace

// ---- Rules of a position -----------------------------------------------------------------------

std::optional<CompensationRule> PayRatesSection::_current(const Position& position) const {
    // The day is read once, so the rules in the loop are judged against the same date.
    const QString today = _tab._today();
    // Rules tied to a restaurant are passed over. Of the remaining matches the first in loaded
    // order is taken.
    for (const CompensationRule& rule : _tab._rates)
        if (rule.positionId == position.id && !rule.restaurantId && rule.inForce(today))
            return rule;
    return std::nullopt;
}

std::optional<CompensationRule> PayRatesSection::_upcoming(const Position& position) const {
    const QString today = _tab._today();
    // The days are compared as text, which is right as long as they are written year first:
    // "2024-05-10" is greater than "2024-05-09". A rule that starts today is not upcoming, and one
    // without a start day gives an empty string, which is below any date.
    for (const CompensationRule& rule : _tab._rates)
        if (rule.positionId == position.id && rule.effectiveFrom.value_or(QString()) > today)
            return rule;
    return std::nullopt;
}

QList<CompensationRule> PayRatesSection::_history(const Position& position) const {
    QList<CompensationRule> out;
    for (const CompensationRule& rule : _tab._rates)
        if (rule.positionId == position.id)
            out << rule;
    // Rules of one day keep the server's order.
    std::stable_sort(out.begin(), out.end(), [](const CompensationRule& a, const CompensationRule& b) {
        // Newest first. A rule without a start day compares as an empty string and goes to the
        // end: 2024-03-01, none, 2024-05-01 becomes 2024-05-01, 2024-03-01, none.
        return a.effectiveFrom.value_or(QString()) > b.effectiveFrom.value_or(QString());
    });
    return out;
}

QString PayRatesSection::_rateText(const CompensationRule& rule, const StaffTexts& t) {
    // The parts present are joined with a plus in a fixed order: base, delivery, zones, overtime.
    // A rule with none of them gives an empty string.
    QStringList parts;
    if (rule.baseRate)
        parts << t.rateWith(moneyWhole(rule.baseRate), rule.baseKind);
    if (rule.deliveryRate)
        parts << t.perDelivery(moneyWhole(rule.deliveryRate));
    if (!rule.zoneRates.isEmpty()) {
        QStringList each;
        // A zone without an amount is still listed, with the text for none, so the reader sees
        // that the rule names it.
        for (const RateZone& zone : rule.zoneRates)
            each << zone.zoneName + u' ' + (zone.rate ? tengeWholeOrAsIs(*zone.rate) : t.none());
        parts << t.byZones(each.join(u", "_s));
    }
    if (rule.overtimeRate)
        parts << t.perOvertimeHour(moneyWhole(rule.overtimeRate));
    return parts.join(u" + "_s);
}

QList<PayZoneGroup> PayRatesSection::_zoneGroups() const {
    // Zones are grouped by the exact set of branches that share them. If branch A has zones 1 and
    // 2 and branch B has 1 and 3, the groups are "A, B" with 1, "A" with 2 and "B" with 3. The
    // separate `order` list is needed because a `QHash` keeps no order, and the fields would
    // otherwise move about between openings.
    QList<QString> order;
    QHash<QString, PayZone> zones;
    QHash<QString, QStringList> branches;
    for (const ZoneBranch& branch : _tab._zones)
        for (const PayZone& zone : branch.zones) {
            const QString& id = zone.id;
            if (!zones.contains(id))
                order << id;
            // A zone met again under another branch replaces the copy stored before, while its
            // place in `order` stays that of the first meeting.
            zones.insert(id, zone);
            branches[id] << branch.restaurantName;
        }
    QList<PayZoneGroup> groups;
    for (const QString& id : order) {
        // The title doubles as the grouping key. It works because branch names are gathered in the
        // order of `_zones`, so two zones with the same branches get the same text.
        const QString title = branches.value(id).join(u", "_s);
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const PayZoneGroup& g) { return g.first == title; });
        if (group == groups.end())
            groups.append({title, {zones.value(id)}});
        else
            group->second.append(zones.value(id));
    }
    return groups;
}

// ---- The view ----------------------------------------------------------------------------------

QList<QWidget*> PayRatesSection::_ratesView(bool wide) {
    // Both layouts dereference `_positions`, so the positions have to be loaded before the view is
    // built.
    const StaffTexts& t = Strings::of(&_tab).staff();
    QList<QWidget*> out;
    auto* notice = new TabroNotice({.tone = TabroStatus::info,
                                    .title = t.ratesRuleTitle(),
                                    .text = t.ratesRuleText(),
                                    .key = u"ratesRule"_s});
    boundTexts(&_tab).bind(notice, [notice](const Strings& s) {
        notice->setTexts(s.staff().ratesRuleTitle(), s.staff().ratesRuleText());
    });
    out << notice;
    // The table and the cards show the same positions and offer the same actions; the width
    // decides which one is built.
    if (wide) {
        out << _ratesTable();
    } else {
        for (const Position& position : *_tab._positions)
            out << _rateCard(position);
    }
    out << _courierPanel();
    out << _personalRules();
    return out;
}

QWidget* PayRatesSection::_ratesTable() {
    // The whole content is made inside this function, which reads positions and rates through the
    // tab when it runs. It uses the strings passed in, so headings and cells come out in one
    // language.
    auto* table = wordedPart<TabroTable>(&_tab, [this](const Strings& s) -> TabroTable::Params {
        const StaffTexts& t = s.staff();
        // The column for the next rate exists if at least one position has a planned rule. The
        // same flag must then add a cell and a style to each row: with it a row has five of both,
        // without it four, matching the columns.
        const bool next = std::any_of(_tab._positions->cbegin(), _tab._positions->cend(),
                                      [this](const Position& p) { return _upcoming(p).has_value(); });
        std::vector<TabroTableColumn> columns{{.caption = t.position(), .share = 1},
                                              {.caption = t.pay(), .share = 3},
                                              {.caption = t.validFrom(), .share = 0.8}};
        if (next)
            columns.push_back({.caption = t.colNextRate(), .share = 3});
        columns.push_back({.caption = QString(), .share = 1.4});
        std::vector<TabroTableRow> rows;
        for (const Position& position : *_tab._positions) {
            const std::optional<CompensationRule> current = _current(position);
            const std::optional<CompensationRule> upcoming = _upcoming(position);
            QStringList cells{position.name, current ? _rateText(*current, t) : t.noRateLower(),
                              current ? PayRulesTab::_date(current->effectiveFrom) : QString()};
            if (next)
                cells << (upcoming ? t.nextRateCell(PayRulesTab::_date(upcoming->effectiveFrom),
                                                    _rateText(*upcoming, t))
                                   : t.none());
            // The last cell has no text of its own; its buttons come from the parts of the
            // matching style.
            cells << QString();
            std::vector<TabroTableCellStyle> styles{{.weight = 600}, {}, {.shrink = true}};
            if (next)
                styles.push_back({});
            // The row's actions as its own buttons; the context menu offers the same.
            const QString id = position.id;
            const TabroCellPart history{.key = u"history-"_s + id,
                                        .text = t.history(),
                                        .onPress = [this, position] { _openHistory(position); }};
            // Made whole rather than grown: GCC 12 at -O2 warns falsely on growing a one-part vector.
            TabroTableCellStyle actions;
            if (_tab._manage())
                actions.parts = {history,
                                 {.key = u"newRate-"_s + id,
                                  .kind = TabroPartKind::button,
                                  .text = t.newRate(),
                                  .icon = TabroIcon::named(u"add"),
                                  .tone = TabroStatus::neutral,
                                  .onPress = [this, position] { spawn(_newRate(position), u"new rate"_s); }}};
            else
                actions.parts = {history};
            styles.push_back(std::move(actions));
            rows.push_back({.cells = cells,
                            .onMenu = [this, position](QPoint at) { _positionActions(position, at); },
                            .key = u"rate-"_s + id,
                            .styles = styles});
        }
        return {.columns = std::move(columns), .rows = std::move(rows), .fitRows = true};
    });
    table->setObjectName(u"ratesTable"_s);
    return table;
}

void PayRatesSection::_positionActions(const Position& position, const QPoint& at) {
    const StaffTexts& t = Strings::of(&_tab).staff();
    const QString id = position.id;
    // The menu stands on the window's overlay and may outlive the tab.
    const QPointer<PayRulesTab> tab(&_tab);
    // The section is reached through the checked tab: a captured `this` could not tell whether the
    // section still exists when an item is chosen.
    std::vector<TabroMenuItem> items{{.id = u"history"_s,
                                      .label = t.history(),
                                      .glyph = TabroIcon::named(u"history"),
                                      .action =
                                          [tab, position] {
                                              if (tab)
                                                  tab->_rateSection._openHistory(position);
                                          },
                                      .key = u"history-"_s + id}};
    // The item for a new rate depends on the same right as the button in the table and on the
    // card, so the three stay in step.
    if (_tab._manage())
        items.push_back({.id = u"newRate"_s,
                         .label = t.newRate(),
                         .glyph = TabroIcon::named(u"add"),
                         .action =
                             [tab, position] {
                                 if (tab)
                                     spawn(tab->_rateSection._newRate(position), u"new rate"_s);
                             },
                         .key = u"newRate-"_s + id});
    showTabroMenu(&_tab, items, at);
}

QWidget* PayRatesSection::_rateCard(const Position& position) {
    BoundTexts& texts = boundTexts(&_tab);
    const QString id = position.id;
    // The rules are copied here and captured by the text functions below. A language change words
    // the same rules again without another look at the loaded rates.
    const std::optional<CompensationRule> current = _current(position);
    const std::optional<CompensationRule> upcoming = _upcoming(position);
    auto* inner = new QWidget;
    auto* row = new QHBoxLayout(inner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    text->addWidget(inkedLabel(nullptr, position.name, 15, 600, LabelInk::text));
    text->addWidget(texts.text(inkedLabel(nullptr, QString(), 14, 400, LabelInk::text),
                               [current](const Strings& s) {
                                   const StaffTexts& t = s.staff();
                                   return current ? t.rateSince(_rateText(*current, t),
                                                                PayRulesTab::_date(current->effectiveFrom))
                                                  : t.noRate();
                               }));
    if (upcoming)
        text->addWidget(texts.text(inkedLabel(nullptr, QString(), 13, 400, LabelInk::muted),
                                   [upcoming](const Strings& s) {
                                       const StaffTexts& t = s.staff();
                                       return t.nextRateLine(_rateText(*upcoming, t),
                                                             PayRulesTab::_date(upcoming->effectiveFrom));
                                   }));
    row->addLayout(text, 1);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(texts.text(new TabroButton({.action = [this, position] { _openHistory(position); },
                                                   .kind = TabroButtonKind::text,
                                                   .compact = true,
                                                   .key = u"history-"_s + id}),
                                  &StaffTexts::history),
                       0, Qt::AlignRight);
    if (_tab._manage())
        buttons->addWidget(
            texts.text(new TabroButton({.action = [this, position] { spawn(_newRate(position), u"new rate"_s); },
                                        .glyph = TabroIcon::named(u"add"),
                                        .kind = TabroButtonKind::secondary,
                                        .compact = true,
                                        .key = u"newRate-"_s + id}),
                       &StaffTexts::newRate),
            0, Qt::AlignRight);
    row->addLayout(buttons);
    auto* card = new TabroCard({.child = inner});
    // The same key as the position's row in the table, so a position carries one name in both
    // layouts.
    card->setObjectName(u"rate-"_s + id);
    return card;
}

QWidget* PayRatesSection::_courierPanel() {
    // Settings that are not loaded show the switch as off, just like a setting that is off.
    const bool on = _tab._settings && _tab._settings->payNotDelivered;
    std::function<void(bool)> onChanged;
    // Without the right to manage, `onChanged` stays empty, and that emptiness later disables the
    // row. The right is thus tested once for both.
    if (_tab._manage())
        onChanged = [this](bool value) {
            const QString saved = Strings::of(&_tab).staff().courierPaySaved();
            BusinessController* c = &_tab.controller();
            // The coroutine takes what it needs as parameters and captures nothing. Parameters are
            // copied into its frame, while captures would live in the lambda object, a temporary
            // that is gone before the coroutine resumes.
            spawn(
                [](PayRulesTab* tab, BusinessController* c, bool value, QString saved) -> QCoro::Task<void> {
                    auto doneCall = tab->_chain._done(
                        u"payNotDelivered"_s,
                        [c, value] {
                            return PayRulesApi(*c).updatePayrollSettings({.payNotDelivered = value});
                        },
                        saved);
                    co_await std::move(doneCall);
                }(&_tab, c, value, saved),
                u"courier pay"_s);
        };
    auto* row = wordedPart<TabroSwitchRow>(&_tab, [on, onChanged](const Strings& s) {
        return TabroSwitchRowParams{.title = s.staff().payNotDelivered(),
                                    .note = s.staff().payNotDeliveredNote(),
                                    .value = on,
                                    .onChanged = onChanged};
    });
    row->setObjectName(u"payNotDelivered"_s);
    // A user without the right still sees the setting but cannot move it.
    row->setEnabled(bool(onChanged));
    auto* panel = boundTexts(&_tab).text(
        new TabroPanel({.title = Strings::of(&_tab).staff().courierPayTitle(), .child = row}), &StaffTexts::courierPayTitle);
    panel->setObjectName(u"courierPay"_s);
    panel->setMaximumWidth(720);
    return panel;
}

QList<QWidget*> PayRatesSection::_personalRules() {
    QList<CompensationRule> personal;
    for (const CompensationRule& rule : _tab._rates)
        if (rule.employeeId)
            personal << rule;
    // Without personal rules the heading goes as well as the card: the empty list adds nothing to
    // the view.
    if (personal.isEmpty())
        return {};
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (qsizetype i = 0; i < personal.size(); ++i) {
        const CompensationRule rule = personal[i];
        // `last` is worked out now and captured by value, since the function may run again after
        // the loop has ended. With three rules it is true for index 2.
        auto* row = wordedRow(&_tab, [rule, last = i == personal.size() - 1](const Strings& s) {
            const StaffTexts& t = s.staff();
            QString subtitle = _rateText(rule, t) + u" · "_s + PayRulesTab::_span(rule, t);
            if (!rule.restaurantName.isEmpty())
                subtitle += u" · "_s + rule.restaurantName;
            return TabroListRowParams{.title = rule.employeeName, .subtitle = subtitle, .last = last};
        });
        row->setObjectName(u"personal-"_s + rule.id);
        column->addWidget(row);
    }
    auto* heading = boundTexts(&_tab).text(
        inkedLabel(nullptr, QString(), 17, 700, LabelInk::text, u"personalRules"_s),
        &StaffTexts::personalRules);
    auto* card = new TabroCard({.child = list, .padding = QMargins(0, 4, 0, 4)});
    card->setObjectName(u"personalRulesCard"_s);
    return {heading, card};
}

// ---- History -----------------------------------------------------------------------------------

void PayRatesSection::_openHistory(const Position& position) {
    // Taken as the sheet opens; the sheet does not follow later loads.
    const QList<CompensationRule> rules = _history(position);
    const QString name = position.name;
    showTabroSheet(
        &_tab,
        [rules, name](TabroRoute* route) -> QWidget* {
            // The content is made again from the captured rules and name, so the sheet needs
            // nothing from the tab once it is open. That is also why the strings come from
            // `appStrings` and not through the tab.
            return new Relocalized([rules, name, route]() -> QWidget* {
                const StaffTexts& t = appStrings().staff();
                std::vector<QWidget*> children;
                if (rules.isEmpty())
                    children.push_back(inkedLabel(nullptr, t.noRatesYet(), 14, 400, LabelInk::muted, u"noRatesYet"_s));
                for (qsizetype i = 0; i < rules.size(); ++i) {
                    const CompensationRule& rule = rules[i];
                    // The line starts with the rule's span; the restaurant and the comment follow
                    // when they are present, so no separator is left hanging.
                    QString subtitle = PayRulesTab::_span(rule, t);
                    if (!rule.restaurantName.isEmpty())
                        subtitle += u" · "_s + rule.restaurantName;
                    if (!rule.comment.isEmpty())
                        subtitle += u" · "_s + rule.comment;
                    auto* row = new TabroListRow(
                        {.title = _rateText(rule, t), .subtitle = subtitle, .last = i == rules.size() - 1});
                    row->setObjectName(u"rateHistory-"_s + rule.id);
                    children.push_back(row);
                }
                auto* sheet = new TabroSheet({.title = t.rateHistoryTitle(name),
                                              .children = children,
                                              .closeKey = u"rateHistoryClose"_s,
                                              .onClose = [route] { route->dismiss(); }});
                sheet->setObjectName(u"rateHistory"_s);
                return sheet;
            });
        },
        560, false);
}

// ---- A new rate --------------------------------------------------------------------------------

QCoro::Task<void> PayRatesSection::_newRate(Position position) {
    // The right is read again at the moment of the press, apart from the test that decided whether
    // to build the button. This function contains no `co_await` and is not a coroutine, so it has
    // to return a finished task for the caller to run.
    if (!PayRulesApi(_tab.controller()).canManagePayRules())
        return doneTask();
    const StaffTexts& t = Strings::of(&_tab).staff();
    const StaffTexts* texts = &t;
    const std::optional<CompensationRule> current = _current(position);
    const QList<PayZoneGroup> groups = _zoneGroups();
    // Shared, because the body, the check, the submit step and the closing message work on one
    // form after this function has returned. It lives as long as the last of them.
    auto form = std::make_shared<RateForm>();
    const QString kind = current ? current->baseKind : QString();
    // The choice has no segment for FIXED, and a position without a rule has no kind, so both
    // start as PER_SHIFT. PER_HOUR and NONE are kept as they are.
    form->kind = kind.isEmpty() || kind == u"FIXED" ? u"PER_SHIFT"_s : kind;
    if (current) {
        form->base = PayRulesTab::_plain(current->baseRate);
        form->delivery = PayRulesTab::_plain(current->deliveryRate);
        form->overtime = PayRulesTab::_plain(current->overtimeRate);
    }
    // The fields start from the current rule, so the user edits it instead of typing it all again.
    // Just the zones in `groups` are filled, so a rate for a zone no longer listed is not carried
    // into the new rule.
    for (const PayZoneGroup& group : groups)
        for (const PayZone& zone : group.second) {
            QString typed;
            if (current)
                for (const RateZone& rate : current->zoneRates)
                    if (rate.zoneId == zone.id)
                        typed = PayRulesTab::_plain(rate.rate);
            form->zones.insert(zone.id, typed);
        }
    // A starting value that the user can change in the date field.
    form->from = PayRulesTab::_tomorrow();
    const QString note = current
                             ? t.rateNow(_rateText(*current, t), PayRulesTab::_date(current->effectiveFrom))
                             : t.rateStarts();
    const QString positionId = position.id;
    auto errors = std::make_shared<FormErrors>();
    BusinessController* c = &_tab.controller();
    // The closing message is passed as a function so that it reads the day from the form at the
    // time it is shown; a text made here would name tomorrow even after another day was picked.
    return _tab._chain._formThenLoad(
        u"newRate"_s,
        FormDialogParams{
            .actionKey = u"saveRate"_s,
            .body = [texts, form, groups, note, errors](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                const StaffTexts& t = *texts;
                QList<QWidget*> out;
                out << payNote(note, u"rateNote"_s, 14);
                auto* baseCaption = payCaption(QString());
                auto* base = payField(u"rateAmount"_s, form->base, edit, [form](const QString& v) { form->base = v; }, true);
                // The two boxes are created empty before their turn, because `refresh` captures
                // their pointers and has to exist before the fields that call it. They are filled
                // further down.
                auto* overtimeBox = new QWidget;
                auto* zoneBox = new QWidget;
                // What shows follows the kind and whether a delivery amount is there.
                auto refresh = [form, baseCaption, base, overtimeBox, zoneBox, texts, hasZones = !groups.isEmpty()] {
                    // Hiding the amount leaves `form->base` alone: going from PER_SHIFT to NONE
                    // and back shows the same number, and `rateBody` skips it in the meantime.
                    const bool none = form->kind == u"NONE";
                    baseCaption->setText(texts->rateLabel(form->kind));
                    baseCaption->setVisible(!none);
                    base->setVisible(!none);
                    overtimeBox->setVisible(form->kind == u"PER_SHIFT");
                    // The zones appear with the first character typed for delivery and go when the
                    // field is cleared; what was typed for them stays in the form.
                    zoneBox->setVisible(hasZones && !blank(form->delivery));
                };
                auto* kind = kindChoice(u"rateKind"_s,
                                        {{u"PER_SHIFT"_s, t.perShift()},
                                         {u"PER_HOUR"_s, t.perHour()},
                                         {u"NONE"_s, t.deliveriesOnly()}},
                                        form->kind, edit, [form, refresh](const QString& v) {
                                            // The form has to change first, since `refresh` reads
                                            // the kind from it.
                                            form->kind = v;
                                            refresh();
                                        });
                out << kind << baseCaption << base;

                auto* overtime = new QVBoxLayout(overtimeBox);
                overtime->setContentsMargins(0, 0, 0, 0);
                overtime->setSpacing(4);
                overtime->addWidget(payCaption([](const Strings& s) { return s.staff().overtimeLabel(); }));
                overtime->addWidget(payField(u"rateOvertime"_s, form->overtime, edit,
                                             [form](const QString& v) { form->overtime = v; }, true));
                overtime->addWidget(payNote([](const Strings& s) { return s.staff().overtimeHelp(); }, {}, 12));
                out << overtimeBox;

                auto* deliveryField = payField(u"rateDelivery"_s, form->delivery, edit, [form, refresh](const QString& v) {
                    form->delivery = v;
                    refresh();
                }, true);
                out << payCaption([](const Strings& s) { return s.staff().deliveryLabel(); }) << deliveryField << payNote([](const Strings& s) { return s.staff().emptyNotPaid(); }, {}, 12);

                auto* zones = new QVBoxLayout(zoneBox);
                zones->setContentsMargins(0, 0, 0, 0);
                zones->setSpacing(8);
                zones->addWidget(inkedLabel(nullptr, t.zoneRatesTitle(), 15, 600, LabelInk::text));
                zones->addWidget(payNote([](const Strings& s) { return s.staff().zoneRatesNote(); }));
                for (const PayZoneGroup& group : groups) {
                    // With a single group the zones share the same branches, so a heading would
                    // set nothing apart.
                    if (groups.size() >= 2)
                        zones->addWidget(payNote(group.first, u"zoneGroup"_s, 12));
                    for (const PayZone& zone : group.second) {
                        // The id is copied for the setter, which runs long after the loop variable
                        // is gone. The caption below copies the zone's name for the same reason.
                        const QString id = zone.id;
                        zones->addWidget(payCaption(
                            [name = zone.name](const Strings& s) { return s.staff().zoneRateLabel(name); }));
                        zones->addWidget(payField(u"zoneRate-"_s + id, form->zones.value(id), edit,
                                                  [form, id](const QString& v) { form->zones.insert(id, v); }, true));
                    }
                }
                out << zoneBox;

                out << new DatePickField({.label = t.validFrom(),
                                          .value = form->from,
                                          .onChanged = [form, edit](const QString& day) {
                                              // The date goes through `edit` as the text fields
                                              // do, so the dialog notices a change of day too.
                                              edit([&] { form->from = day; });
                                          },
                                          .key = u"rateFrom"_s});
                out << payCaption([](const Strings& s) { return s.staff().comment(); })
                    << payField(u"rateComment"_s, form->comment, edit,
                                [form](const QString& v) { form->comment = v; });
                // Errors filed under `baseRate` show here at the foot of the form. The error store
                // is the same object that the dialog receives below.
                out << new FormFieldError(errors, u"baseRate"_s);
                // The handlers run on a change, so without this first call the base caption would
                // stay empty and the overtime and zone boxes would ignore the starting kind and
                // delivery amount. It comes last, when the parts it shows or hides are filled.
                refresh();
                return out;
            },
            .valid = [form] { return rateValid(*form); },
            .errors = errors,
            .refresh = [this] { return _tab._load(); },
            .submit = [c, positionId, form, groups]() -> QCoro::Task<void> {
                // The draft is made at the moment of saving, so it holds the last edits. Zones are
                // taken from the groups read when the dialog opened, the same ones the user saw.
                auto createCall = PayRulesApi(*c).createCompensationRule(rateBody(positionId, *form, groups));
                co_await std::move(createCall);
            },
            .texts =
                [position](const Strings& s) {
                    const StaffTexts& t = s.staff();
                    return FormDialogTexts{.title = t.newRateTitle(position.name),
                                           .actionLabel = t.saveFromDate()};
                }},
        [this, form] { return Strings::of(&_tab).staff().rateSaved(dayText(form->from)); });
}
