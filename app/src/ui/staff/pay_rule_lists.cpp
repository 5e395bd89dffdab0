// The days and catalogue views of the pay rules tab: the network's day types with the holiday
// setting, and the fines and bonuses offered in a pay period's calculation.
#include "ui/staff/pay_rule_lists.h"

#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/staff/staff_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/staff/pay_rules_api.h"
#include "ui/common/form_errors.h"
#include "ui/common/form_helpers.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "ui/staff/employee_days.h"
#include "ui/staff/pay_form_fields.h"
#include "ui/staff/pay_rules_tab.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Matches the whole text, not a part of it: one or two digits, then optionally a dot or comma with
// one to three digits. So "2", "1,5" and "12.345" pass, while "150", "1.", "-1" and an empty text
// do not. The pattern is static, so it is built on the first call and shared by the later ones.
const QRegularExpression& multiplierPattern() {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"[0-9]{1,2}([.,][0-9]{1,3})?"_s));
    return pattern;
}

// A card of list rows, the last without its divider; the empty text alone when there are none.
// The rows are made once and worded again on a change of language.
QWidget* rowsCard(QWidget* owner, const std::function<QList<TabroListRowParams>(const Strings&)>& rowsOf,
                  const QList<QString>& keys, TextOf empty) {
    // rowsOf turns a set of Strings into row parameters and is called again on each rewording, so
    // it has to own its data and give the rows in the same order every time. The keys name the
    // rows by position.
    BoundTexts& texts = boundTexts(owner);
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QList<TabroListRowParams> rows = rowsOf(Strings::of(owner));
    // Only the empty text is added here; made stays empty and no rewording is bound for the rows.
    if (rows.isEmpty()) {
        auto* none = inkedLabel(nullptr, QString(), 14, 400, LabelInk::muted, u"emptyRows"_s);
        none->setContentsMargins(16, 12, 16, 12);
        texts.text(none, std::move(empty));
        column->addWidget(none);
    }
    QList<TabroListRow*> made;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        TabroListRowParams params = rows[i];
        // The divider depends on the position in the finished list, so it is set here and
        // overrides whatever rowsOf put there.
        params.last = i == rows.size() - 1;
        auto* row = new TabroListRow(params);
        // Read without a bounds check: keys must hold at least as many entries as rows, in the
        // same order. Both callers build the two from one list with the same filter.
        row->setObjectName(keys[i]);
        column->addWidget(row);
        made << row;
    }
    if (!made.isEmpty())
        texts.bind(list, [made, rowsOf, first = true](const Strings& s) mutable {
            // The first call does nothing, because the rows were just made with the current words.
            // The flag lives inside the closure, which is why the lambda is mutable.
            if (std::exchange(first, false))
                return;
            // The parameters are built in full again, but just the title, subtitle and value are
            // taken from them. The tap handlers stay those the rows were made with.
            const QList<TabroListRowParams> worded = rowsOf(s);
            // Stops at the shorter of the two lists, so a different count leaves rows with their
            // old words instead of reading past the end. Rows are matched by position alone.
            for (qsizetype i = 0; i < made.size() && i < worded.size(); ++i)
                made[i]->setTexts(worded[i].title, worded[i].subtitle, worded[i].value);
        });
    return new TabroCard({.child = list, .padding = QMargins(0, 4, 0, 4)});
}

// The stretch comes before the button and takes the free width, which pushes the button to the far
// end of its line. The label is bound to the owner's texts, so it follows the language.
QWidget* addButton(QWidget* owner, TextOf label, const QString& key, std::function<void()> press) {
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(boundTexts(owner).text(new TabroButton({.action = std::move(press),
                                                           .glyph = TabroIcon::named(u"add"),
                                                           .kind = TabroButtonKind::secondary,
                                                           .key = key}),
                                          std::move(label)));
    return line;
}

// A missing multiplier is formatted as an empty text, so callers need no check of their own.
QString multiplierText(const std::optional<QString>& value) {
    return decimalText(value.value_or(QString()));
}

// Turns typed text into the form sent to the server: " 1,5 " becomes "1.5". It checks nothing
// itself and relies on _multiplierOk having accepted the same text.
QString sentMultiplier(const QString& typed) {
    QString text = typed.trimmed();
    text.replace(u',', u'.');
    return text;
}

QLabel* fieldHint(const QString& text) {
    return payNote(text, {}, 12);
}
} // namespace

// ---- Day types -------------------------------------------------------------------------------

bool PayRuleLists::_multiplierOk(const QString& typed) {
    // Trims just as sentMultiplier does, so the text that is checked is the text that is sent,
    // apart from the decimal separator.
    return multiplierPattern().match(typed.trimmed()).hasMatch();
}

QList<QWidget*> PayRuleLists::_daysView() {
    QWidget* owner = &_tab;
    BoundTexts& texts = boundTexts(owner);
    const bool manage = _tab._manage();
    // Copies of the settings and day types are taken for the whole view. The closures below
    // capture from these copies, so a later load that replaces the tab's lists cannot shift the
    // rows or choices they were built from.
    const PayrollSettings settings = _tab._settings.value_or(PayrollSettings());
    const QList<DayType> dayTypes = _tab._dayTypes;
    QList<QWidget*> out;
    out << texts.text(new TabroNote(QString()), &StaffTexts::daysNote);

    auto* holiday = new QWidget;
    auto* column = new QVBoxLayout(holiday);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    QLabel* text = inkedLabel(nullptr, QString(), 14, 400, LabelInk::muted, u"holidayText"_s);
    texts.text(text, &StaffTexts::holidayText);
    column->addWidget(text);
    // The first choice carries an empty id and means that holidays keep the usual pay. After it
    // come the active day types, without those paid when there is no shift. It is a function of
    // the language because the select asks for its options again on a rewording.
    const auto choicesOf = [dayTypes](const Strings& strings) {
        std::vector<std::pair<QVariant, QString>> choices{{QString(), strings.staff().keepPay()}};
        for (const DayType& type : dayTypes)
            if (type.active == true && !type.paidWithoutShift)
                choices.emplace_back(type.id,
                                     dayTypeName(type, strings) + u" × "_s + multiplierText(type.multiplier));
        return choices;
    };
    // A reference into the local settings copy, good for this call only; the closures that outlive
    // the call must not capture it.
    const std::optional<QString>& held = settings.holidayDayTypeId;
    const QString heldId = held.value_or(QString());
    // A held type that is not offered shows no chosen entry; the select stays usable.
    std::optional<QVariant> value;
    // With no type held, heldId is empty and matches the first entry, so the select shows the
    // keep-pay choice.
    for (const auto& choice : choicesOf(Strings::of(owner)))
        if (choice.first.toString() == heldId)
            value = choice.first;
    auto* select = wordedPart<TabroSelect>(owner, [this, value, choicesOf](const Strings& s) {
        return TabroSelectParams{.value = value,
                                   .options = choicesOf(s),
                                   .onChanged =
                                       [this](const QVariant& v) {
                                           // The empty id of the first choice becomes nullopt
                                           // here, so _setHolidayType gets either a real day type
                                           // id or nothing.
                                           const QString id = v.toString();
                                           spawn(_setHolidayType(id.isEmpty() ? std::nullopt : std::optional(id)),
                                                 u"holiday type"_s);
                                       },
                                   .label = s.staff().holidayFromCalendar()};
    });
    select->setObjectName(u"holidayType"_s);
    select->setEnabled(manage);
    column->addWidget(select);
    // Pay for moved days off is offered only while a holiday type is held. The test is on the held
    // id itself, so the switch also appears when that type is no longer among the choices.
    if (held) {
        auto* moved = wordedPart<TabroSwitchRow>(owner, [this, on = settings.payMovedDaysOff](const Strings& s) {
            return TabroSwitchRowParams{
                .title = s.staff().payMovedDaysOff(),
                .note = s.staff().payMovedNote(),
                .value = on,
                .onChanged = [this](bool on) {
                    // Here on is the switch's new position; it hides the captured value of the
                    // same name, which is the setting the switch was built with.
                    BusinessController* c = &_tab.controller();
                    spawn(_tab._chain._done(
                              u"payMoved"_s,
                              [c, on] { return PayRulesApi(*c).updatePayrollSettings({.payMovedDaysOff = on}); },
                              Strings::of(&_tab).staff().holidaySaved()),
                          u"pay moved days"_s);
                }};
        });
        moved->setObjectName(u"payMovedDaysOff"_s);
        moved->setEnabled(manage);
        column->addWidget(moved);
    }
    // Made with its title: a panel made without one has no place for it.
    auto* panel = new TabroPanel({.title = Strings::of(owner).staff().holidayFromCalendar(), .child = holiday});
    texts.text(panel, &StaffTexts::holidayFromCalendar);
    panel->setObjectName(u"holidayPanel"_s);
    panel->setMaximumWidth(720);
    auto* panelLine = new QWidget;
    auto* panelRow = new QHBoxLayout(panelLine);
    panelRow->setContentsMargins(0, 0, 0, 0);
    // The panel has the only stretch factor, so it grows first; the zero stretch after it gets
    // space once the panel has reached its maximum width. Without that spacer the panel would not
    // be held at the start of the line.
    panelRow->addWidget(panel, 1);
    panelRow->addStretch(0);
    out << panelLine;

    // Users who may not manage the rules get no add button, and further down their rows get no tap
    // handler, so the view is for reading only.
    if (manage)
        out << addButton(owner, &StaffTexts::addDayType, u"addDayType"_s,
                         [this] { spawn(_editDayType(std::nullopt), u"day type"_s); });
    QList<QString> keys;
    // One key per day type, with no filter, in the order rowsOf walks the same list, so key i
    // belongs to row i.
    for (const DayType& type : dayTypes)
        keys << u"dayType-"_s + type.id;
    const auto rowsOf = [this, manage, dayTypes](const Strings& strings) {
        const StaffTexts& t = strings.staff();
        QList<TabroListRowParams> rows;
        for (const DayType& type : dayTypes) {
            // A type can carry both marks, joined by a dot in the middle. With no marks the
            // subtitle is left out altogether rather than set to an empty text.
            QStringList marks;
            if (type.paidWithoutShift)
                marks << t.paidWithoutShiftLower();
            if (type.active != true)
                marks << t.switchedOff();
            TabroListRowParams row{.title = dayTypeName(type, strings),
                                   .subtitle =
                                       marks.isEmpty() ? std::nullopt : std::optional(marks.join(u" · "_s)),
                                   .value = u"× "_s + multiplierText(type.multiplier)};
            // The handler keeps its own copy of the day type, so the form opens with the values
            // this row was built from.
            if (manage)
                row.onTap = [this, type] { spawn(_editDayType(type), u"day type"_s); };
            rows << row;
        }
        return rows;
    };
    auto* card = rowsCard(owner, rowsOf, keys, &StaffTexts::noDayTypesYet);
    card->setObjectName(u"dayTypes"_s);
    out << card;
    return out;
}

// Not a coroutine itself: it passes on the chain's task. The request captures the controller
// pointer and the id by value, since this call's own variables are gone once it returns.
QCoro::Task<bool> PayRuleLists::_setHolidayType(std::optional<QString> id) {
    BusinessController* c = &_tab.controller();
    return _tab._chain._done(
        u"holiday"_s, [c, id] { return PayRulesApi(*c).updatePayrollSettings({.holidayDayTypeId = id}); },
        Strings::of(&_tab).staff().holidaySaved());
}

namespace {
// What the dialog holds while it is open. The texts stay as typed, spaces included, and are
// trimmed when checked and again when sent; the multiplier is a text too, so half-typed input can
// be kept.
struct DayTypeForm {
    QString name;
    QString nameKk;
    QString multiplier;
    bool paidWithoutShift = false;
    bool active = true;
};
} // namespace

// Without a type the form creates one; with a type it changes that one. The body fills a shared
// form, valid decides whether it can be saved, submit sends it, and the tab's _load serves as the
// refresh.
QCoro::Task<void> PayRuleLists::_editDayType(std::optional<DayType> type) {
    const StaffTexts& t = Strings::of(&_tab).staff();
    // The body is called after this function has returned, so it gets a pointer to the texts and
    // not the local reference. The texts object must therefore outlive the dialog.
    const StaffTexts* texts = &t;
    // Shared by body, valid and submit, which all outlive this call. The fields read their
    // starting text from it, so building the body again keeps what was typed.
    auto form = std::make_shared<DayTypeForm>();
    if (type) {
        form->name = type->name;
        form->nameKk = type->nameKk;
        // The field starts with the display form of the multiplier; sentMultiplier changes a comma
        // back to a dot when saving.
        form->multiplier = multiplierText(type->multiplier);
        form->paidWithoutShift = type->paidWithoutShift;
        form->active = type->active.value_or(true);
    }
    const bool existing = type.has_value();
    // Empty for a new type, which is harmless because submit returns before the id is used.
    const QString id = type ? type->id : QString();
    auto errors = std::make_shared<FormErrors>();
    BusinessController* c = &_tab.controller();
    return _tab._chain._formThenLoad(
        u"editDayType"_s,
        FormDialogParams{
            .actionKey = u"saveDayType"_s,
            .body = [texts, form, existing, errors](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                const StaffTexts& t = *texts;
                QList<QWidget*> out;
                out << payCaption([](const Strings& s) { return s.staff().nameLabel(); })
                    << payField(u"dayTypeName"_s, form->name, edit, [form](const QString& v) { form->name = v; });
                out << payCaption([](const Strings& s) { return s.staff().nameKkLabel(); })
                    << payField(u"dayTypeNameKk"_s, form->nameKk, edit, [form](const QString& v) { form->nameKk = v; })
                    << fieldHint(t.nameKkHelp());
                out << payCaption([](const Strings& s) { return s.staff().multiplier(); })
                    << payField(u"dayTypeMultiplier"_s, form->multiplier, edit,
                                [form](const QString& v) { form->multiplier = v; }, true)
                    << fieldHint(t.multiplierHelp());
                // The change is made inside edit, so the dialog learns that the form has changed.
                // The lambda given to edit captures by reference, which holds only if edit runs it
                // at once.
                auto* paid = new TabroSwitchRow({.title = t.paidWithoutShift(),
                                                 .note = t.paidWithoutShiftNote(),
                                                 .value = form->paidWithoutShift,
                                                 .onChanged = [form, edit](bool on) {
                                                     edit([&] { form->paidWithoutShift = on; });
                                                 }});
                paid->setObjectName(u"dayTypePaid"_s);
                out << paid;
                // Shown for an existing type only. A new one has no such choice, and its draft is
                // sent with active left unset.
                if (existing) {
                    auto* active = new TabroSwitchRow({.title = t.canMark(),
                                                       .value = form->active,
                                                       .onChanged = [form, edit](bool on) {
                                                           edit([&] { form->active = on; });
                                                       }});
                    active->setObjectName(u"dayTypeActive"_s);
                    out << active;
                }
                // Uses the same error holder as the dialog, under the key name, so an error filed
                // there is shown below the fields.
                out << new FormFieldError(errors, u"name"_s);
                return out;
            },
            .valid =
                [form] {
                    // Lengths are counted after trimming: " A " is one character and too short.
                    // The Kazakh name may be left empty, but once given it needs two characters as
                    // well.
                    const QString kk = form->nameKk.trimmed();
                    return form->name.trimmed().size() >= 2 && (kk.isEmpty() || kk.size() >= 2) &&
                           _multiplierOk(form->multiplier);
                },
            .errors = errors,
            .refresh = [this] { return _tab._load(); },
            .submit = [c, form, existing, id]() -> QCoro::Task<void> {
                // This lambda is a coroutine, and its captures live in the closure, not in the
                // coroutine's frame. The closure must be kept until the task ends, or form, c and
                // id are lost while the request is waiting.
                DayTypeDraft type{.name = form->name.trimmed(),
                                  .nameKk = form->nameKk.trimmed(),
                                  .multiplier = sentMultiplier(form->multiplier),
                                  .paidWithoutShift = form->paidWithoutShift};
                // The new type is sent before active is set, so only an update carries that field.
                if (!existing) {
                    auto createCall = PayRulesApi(*c).createDayType(type);
                    co_await std::move(createCall);
                    co_return;
                }
                // An emptied Kazakh name is cleared, not left as it was.
                type.active = form->active;
                auto updateCall = PayRulesApi(*c).updateDayType(id, type);
                co_await std::move(updateCall);
            },
            .texts =
                [existing](const Strings& s) {
                    const StaffTexts& t = s.staff();
                    return FormDialogTexts{.title = existing ? t.dayType() : t.newDayType(),
                                           .actionLabel = TabroStrings::of().save()};
                }},
        [this] { return Strings::of(&_tab).staff().dayTypeSaved(); });
}

// ---- The catalogue ---------------------------------------------------------------------------

QList<QWidget*> PayRuleLists::_catalogueView() {
    QWidget* owner = &_tab;
    BoundTexts& texts = boundTexts(owner);
    const bool manage = _tab._manage();
    // One copy of the whole catalogue serves both groups; each group's closure filters it by kind.
    const QList<AdjustmentType> types = _tab._adjustmentTypes;
    QList<QWidget*> out;
    out << texts.text(new TabroNote(QString()), &StaffTexts::catalogueNote);
    if (manage)
        out << addButton(owner, &StaffTexts::addItem, u"newType"_s,
                         [this] { spawn(_editType(std::nullopt), u"catalogue type"_s); });
    // Bonuses come first, then penalties. The kind is compared with the record's own kind, so an
    // entry with some other kind would appear in neither group.
    for (const auto& [kind, heading] : {std::pair{u"BONUS"_s, TextOf(&StaffTexts::bonusesHeading)},
                                        std::pair{u"PENALTY"_s, TextOf(&StaffTexts::penalties)}}) {
        QList<QString> keys;
        // The same filter and order as in rowsOf below. If one is changed, the other must follow,
        // or rows get the wrong keys and rowsCard may read past the end of the list.
        for (const AdjustmentType& type : types)
            if (type.kind == kind)
                keys << u"type-"_s + type.id;
        const auto rowsOf = [this, manage, types, kind](const Strings& strings) {
            const StaffTexts& t = strings.staff();
            QList<TabroListRowParams> rows;
            for (const AdjustmentType& type : types) {
                if (type.kind != kind)
                    continue;
                // No default amount is shown with the word for none, which keeps it apart from an
                // amount of zero.
                const std::optional<QString>& amount = type.defaultAmount;
                TabroListRowParams row{.title = type.name,
                                       .subtitle = type.active == true ? t.offered() : t.switchedOff(),
                                       .value = amount ? tengeWholeOrAsIs(*amount) : strings.finance().none()};
                // As with day types, only managers can open an entry, and the handler holds a copy
                // of it.
                if (manage)
                    row.onTap = [this, type] { spawn(_editType(type), u"catalogue type"_s); };
                rows << row;
            }
            return rows;
        };
        // The heading is added even for a group with no entries; the card under it then holds the
        // empty text.
        out << texts.text(inkedLabel(nullptr, QString(), 17, 700, LabelInk::text, u"heading-"_s + kind), heading);
        auto* card = rowsCard(owner, rowsOf, keys, &StaffTexts::emptyYet);
        card->setObjectName(u"types-"_s + kind);
        out << card;
    }
    return out;
}

namespace {
// The kind starts as a bonus so that a new entry has one chosen from the start. The amount is kept
// as typed and is parsed by rateAmount for the check and for sending.
struct TypeForm {
    QString kind = QStringLiteral("BONUS");
    QString name;
    QString amount;
    bool active = true;
};
} // namespace

// Works like _editDayType, with one shared form behind body, valid and submit. The difference is
// the kind, which is chosen when an entry is created and stays fixed afterwards.
QCoro::Task<void> PayRuleLists::_editType(std::optional<AdjustmentType> type) {
    const StaffTexts& t = Strings::of(&_tab).staff();
    const StaffTexts* texts = &t;
    auto form = std::make_shared<TypeForm>();
    if (type) {
        form->kind = type->kind;
        form->name = type->name;
        // The field gets the amount through _plain, not through the money format the list uses.
        form->amount = PayRulesTab::_plain(type->defaultAmount);
        form->active = type->active.value_or(true);
    }
    const bool existing = type.has_value();
    const QString id = type ? type->id : QString();
    auto errors = std::make_shared<FormErrors>();
    BusinessController* c = &_tab.controller();
    return _tab._chain._formThenLoad(
        u"editType"_s,
        FormDialogParams{
            .actionKey = u"saveType"_s,
            .body = [texts, form, existing, errors](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                const StaffTexts& t = *texts;
                QList<QWidget*> out;
                // The choice is left out for an existing entry, matching submit, which does not
                // send the kind in an update.
                if (!existing)
                    out << kindChoice(u"typeKind"_s, {{u"BONUS"_s, t.bonus()}, {u"PENALTY"_s, t.penalty()}}, form->kind,
                                      edit, [form](const QString& v) { form->kind = v; });
                out << payCaption([](const Strings& s) { return s.staff().nameLabel(); })
                    << payField(u"typeName"_s, form->name, edit, [form](const QString& v) { form->name = v; });
                out << payCaption([](const Strings& s) { return s.staff().defaultAmount(); })
                    << payField(u"typeAmount"_s, form->amount, edit, [form](const QString& v) { form->amount = v; }, true)
                    << fieldHint(t.defaultAmountHelp());
                if (existing) {
                    auto* offered = new TabroSwitchRow({.title = t.offerInCalc(),
                                                        .value = form->active,
                                                        .onChanged = [form, edit](bool on) {
                                                            edit([&] { form->active = on; });
                                                        }});
                    offered->setObjectName(u"typeActive"_s);
                    out << offered;
                }
                out << new FormFieldError(errors, u"defaultAmount"_s);
                return out;
            },
            // The kind gives the sign: a default amount below zero is refused.
            .valid =
                [form] { return form->name.trimmed().size() >= 2 && rateAmount(form->amount).has_value(); },
            .errors = errors,
            .refresh = [this] { return _tab._load(); },
            .submit = [c, form, existing, id]() -> QCoro::Task<void> {
                // The form is valid only when rateAmount gives a value, so the empty fallback is
                // not expected to be used; it just avoids reading an empty optional.
                AdjustmentTypeDraft type{.name = form->name.trimmed(),
                                         .defaultAmount = rateAmount(form->amount).value_or(QString())};
                // Each path adds one field to the common draft: a new entry gets its kind, an
                // existing one its active state.
                if (!existing) {
                    type.kind = form->kind;
                    auto createCall = PayRulesApi(*c).createAdjustmentType(type);
                    co_await std::move(createCall);
                    co_return;
                }
                type.active = form->active;
                auto updateCall = PayRulesApi(*c).updateAdjustmentType(id, type);
                co_await std::move(updateCall);
            },
            .texts =
                [existing](const Strings& s) {
                    const StaffTexts& t = s.staff();
                    return FormDialogTexts{.title = existing ? t.typeTitle() : t.newTypeTitle(),
                                           .actionLabel = TabroStrings::of().save()};
                }},
        [this] { return Strings::of(&_tab).staff().catalogueSaved(); });
}
