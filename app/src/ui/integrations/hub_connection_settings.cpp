/*
 * Checks typed commission percents and sum thresholds, turns a hub connection's record into dialog
 * values and back into a change, and draws the block that shows the record. The constructor and
 * setRecord both go through _build, which clears the layout and lays the lines out again from
 * _record. _edit takes a snapshot of the record and branches, fills a shared form through
 * hubSettingsStart, lets the dialog's controls write into it, and on submit passes the result of
 * hubSettingsChange to the API. Saving does not alter the block itself; it changes when setRecord
 * brings a different record.
 */
#include "ui/integrations/hub_connection_settings.h"

#include "async/screen_calls.h"
#include "i18n/common/strings.h"
#include "i18n/sites/sites_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "ui/integrations/integration_dialogs.h"
#include "ui/integrations/integration_words.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The pattern is anchored at both ends, so a match inside longer text does not count: "[0-9]{1,9}"
// takes "50" and refuses "50 a".
bool matchesWhole(const QString& pattern, const QString& text) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

// "25.5" as "25,5 %" (a no-break space before the sign).
QString percentText(const QString& value) {
    return QString(value).replace(u'.', u',') + u"\u00A0%"_s;
}

// A field with its label above it and an error line under it.
struct LabeledInput {
    // Parent of the label, field and error line; callers hide it to drop all three when the field
    // does not apply.
    QWidget* box;
    QLineEdit* field;
    QLabel* error;
};

// The box comes back without a parent, so the caller must put it into a layout. Object names
// derive from the key: "hubThreshold" gives "hubThreshold-label" and "hubThreshold-error" beside
// the field's own name.
LabeledInput labeledInput(const QString& label, const QString& key, const QString& text, const TabroTheme& t) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(tabroPlainLabel(label, 13, 500, t.neutrals.muted, key + u"-label"_s));
    auto* field = new QLineEdit(text);
    field->setObjectName(key);
    field->setAccessibleName(label);
    column->addWidget(field);
    QLabel* error = tabroPlainLabel(QString(), 12, 400, t.problem.foreground, key + u"-error"_s);
    error->hide();
    column->addWidget(error);
    return {box, field, error};
}

// Text and visibility move together: no message both empties and hides the line.
void showError(QLabel* line, const std::optional<QString>& message) {
    line->setText(message.value_or(QString()));
    line->setVisible(message.has_value());
}

} // namespace

// Spaces go first, inner ones too, then the shape is checked, then the upper bound. " 25,5 " gives
// "25.5" and "1 0" gives "10", while "25,", "1.234", "-5" and an empty text give none.
std::optional<QString> percentOrNull(const QString& text) {
    QString plain;
    for (const QChar ch : text)
        if (!ch.isSpace())
            plain.append(ch == u',' ? u'.' : ch);
    // Must stand before the split: it proves that parts[0] is one to three ASCII digits and
    // parts[1], if there, one or two, so neither toInt can fail or overflow.
    if (!matchesWhole(u"[0-9]{1,3}(\\.[0-9]{1,2})?"_s, plain))
        return std::nullopt;
    // Compared on the digits: no rounding through a floating-point number.
    const QStringList parts = plain.split(u'.');
    const int whole = parts[0].toInt();
    // Only whether the decimals are above zero matters. "100.00" gives false and passes; "100.01"
    // gives true and is refused because the whole part is 100.
    const bool fraction = parts.size() > 1 && parts[1].toInt() > 0;
    if (whole > 100 || (whole == 100 && fraction))
        return std::nullopt;
    return plain;
}

// Stricter than percentOrNull: inner spaces are not dropped and leading zeros fail. "7,5" passes
// as 7.5; "07", "1 0" and "100.5" fail, the last because the second pattern takes at most two
// digits before the point.
bool hubPercentOk(const QString& text) {
    const QString value = text.trimmed().replace(u',', u'.');
    return matchesWhole(u"100(\\.0{1,2})?"_s, value) || matchesWhole(u"(0|[1-9][0-9]?)(\\.[0-9]{1,2})?"_s, value);
}

// An empty field fails, and so do a sign, a point or a space between digits. The largest value
// that passes is 999999999.
bool hubThresholdOk(const QString& text) {
    return matchesWhole(u"[0-9]{1,9}"_s, text.trimmed());
}

const QList<std::pair<QString, QString>>& hubAggregatorNames() {
    // Built once on first use and not changed after, so callers may keep the reference. The order
    // here is the order of the dialog's chips and of the known codes in a change.
    static const QList<std::pair<QString, QString>> names{
        {u"WOLT"_s, u"Wolt"_s}, {u"GLOVO"_s, u"Glovo"_s}, {u"YANDEX_EDA"_s, u"Яндекс Еда"_s}};
    return names;
}

// Codes are compared exactly, so "wolt" in small letters comes back as it is, not as the name.
QString hubAggregatorName(const QString& code) {
    for (const auto& [known, name] : hubAggregatorNames())
        if (known == code)
            return name;
    return code;
}

// The typed text lives in a shared string: the field's handler writes it, valid and submit read
// it. Submit unwraps percentOrNull without a check of its own, so it relies on valid having held
// for the same text. send receives the normalised form: "25,5" arrives as "25.5".
QCoro::Task<bool> askPercent(QWidget* context, QString start, std::function<QCoro::Task<void>(QString)> send) {
    const SitesTexts& t = Strings::of(context).sites();
    const auto typed = std::make_shared<QString>(start);
    const auto errors = std::make_shared<FormErrors>();
    return formDialog(
        context,
        FormDialogParams{
            .actionLabel = TabroStrings::of(context).save(),
            .actionKey = u"saveCommission"_s,
            .title = t.commissionTitle(),
            .body = [typed, errors, &t](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                const TabroTheme& theme = TabroTheme::of(dialog);
                auto* field = new QLineEdit(*typed);
                field->setObjectName(u"commissionField"_s);
                field->setPlaceholderText(t.commissionHint());
                field->setAccessibleName(t.commissionTitle());
                field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
                QLabel* rule = tabroPlainLabel(t.percentFormat(), 12, 400, theme.problem.foreground,
                                               u"commissionFormat"_s);
                rule->hide();
                // textEdited follows the user's typing only, not setText, so the start text does
                // not bring up the rule.
                QObject::connect(field, &QLineEdit::textEdited, field, [typed, rule, edit](const QString& text) {
                    edit([&] {
                        *typed = text;
                        // An empty field shows no rule, although valid does not accept it either.
                        rule->setVisible(!text.trimmed().isEmpty() && !percentOrNull(text));
                    });
                });
                // Focus is asked for on the next turn of the event loop, as the field is not yet
                // in the dialog while body runs. With the field as context, the call is dropped if
                // the field is gone by then.
                QTimer::singleShot(0, field, [field] { field->setFocus(); });
                return {field, rule, new FormFieldError(errors, u"commissionPercent"_s)};
            },
            .valid = [typed] { return percentOrNull(*typed).has_value(); },
            .errors = errors,
            .submit = [typed, send] { return send(*percentOrNull(*typed)); }});
}

// Only branches of the given list and aggregators of the fixed list get into the form.
// hubSettingsChange takes the rest from the record itself, so the two functions must agree on what
// is left out here.
HubSettingsForm hubSettingsStart(const PartnerConnection& record, const QList<Branch>& branches) {
    HubSettingsForm form;
    // A record without hub settings is read as a default HubSettings, so the code below needs no
    // separate case.
    const HubSettings hub = record.hub.value_or(HubSettings());
    QSet<QString> listed;
    for (const Branch& b : branches)
        listed.insert(b.id);
    for (const HubBranch& entry : hub.restaurants) {
        // Only branches of the user's list are shown; the others stay as the record has them.
        if (!listed.contains(entry.restaurantId))
            continue;
        form.chosenBranches.append(entry.restaurantId);
        // A number equal to the branch id is not an own number, so its field starts blank. For the
        // branch "b1", "b1" gives a blank field and "77" gives "77".
        if (entry.externalId && *entry.externalId != entry.restaurantId)
            form.numbers.insert(entry.restaurantId, *entry.externalId);
    }
    for (const auto& [code, name] : hubAggregatorNames()) {
        if (hub.aggregators.contains(code))
            form.chosenAggregators.append(code);
        // Filled for aggregators that are not chosen too, so that choosing one brings its recorded
        // percent back. "25.5" goes into the field as "25,5".
        for (const auto& [given, percent] : hub.commissions)
            if (given == code && percent)
                form.commissions.insert(code, QString(*percent).replace(u'.', u','));
    }
    // Where the record names no threshold the field starts at "50", and saving the dialog
    // unchanged then sends 50.
    form.threshold = hub.mismatchThreshold.value_or(u"50"_s);
    return form;
}

// Builds the full settings, not a difference: a listed branch or known aggregator that is not
// chosen is simply absent from the result. It checks nothing and expects a form that passed the
// dialog's valid rule.
HubSettings hubSettingsChange(const PartnerConnection& record, const QList<Branch>& branches,
                              const HubSettingsForm& form) {
    const HubSettings before = record.hub.value_or(HubSettings());
    HubSettings change;
    QSet<QString> listed;
    for (const Branch& b : branches) {
        // Noted before the test for a choice: an unchosen branch must still count as listed, or
        // the loop over the old record below would add it again.
        listed.insert(b.id);
        if (!form.chosenBranches.contains(b.id))
            continue;
        // A missing entry and blanks both read as no number; " 77 " is sent as "77".
        const QString number = form.numbers.value(b.id).trimmed();
        change.restaurants.append(
            {.restaurantId = b.id, .externalId = number.isEmpty() ? std::nullopt : std::optional<QString>(number)});
    }
    // Branches outside the user's list had no row in the dialog, so they are carried over. A
    // number equal to the id is sent as none, the same reading as in hubSettingsStart.
    for (const HubBranch& entry : before.restaurants)
        if (!listed.contains(entry.restaurantId))
            change.restaurants.append(
                {.restaurantId = entry.restaurantId,
                 .externalId = entry.externalId != entry.restaurantId ? entry.externalId : std::nullopt});
    QStringList known;
    for (const auto& [code, name] : hubAggregatorNames()) {
        // Collected for unchosen codes too, so that the loop over the record's codes does not
        // bring back an aggregator the user has just unchosen.
        known.append(code);
        if (!form.chosenAggregators.contains(code))
            continue;
        change.aggregators.append(code);
        // The comma goes back to the point: "25,5" is sent as "25.5". An empty commission is
        // stopped earlier, by hubPercentOk in the dialog's valid rule.
        change.commissions.append({code, form.commissions.value(code).trimmed().replace(u',', u'.')});
    }
    // Codes without a chip follow the known ones, with their percent as recorded, a missing one
    // included. A record with X and WOLT, WOLT still chosen, gives WOLT, X.
    for (const QString& code : before.aggregators) {
        if (known.contains(code))
            continue;
        change.aggregators.append(code);
        for (const auto& [given, percent] : before.commissions)
            if (given == code)
                change.commissions.append({code, percent});
    }
    change.mismatchThreshold = form.threshold.trimmed();
    return change;
}

// _build comes last, as it needs _lines and _record. reload may be empty; _edit tests it before
// the call.
HubConnectionSettings::HubConnectionSettings(BusinessController& controller, PartnerConnection record,
                                             std::function<QCoro::Task<void>()> reload, QWidget* parent)
    : TabroControl(parent), _c(controller), _record(std::move(record)), _reload(std::move(reload)),
      _calls(new TabroScreenCalls(this)) {
    setObjectName(u"hubSettings"_s);
    _lines = new QVBoxLayout(this);
    _lines->setContentsMargins(0, 0, 0, 0);
    _lines->setSpacing(6);
    _build();
}

void HubConnectionSettings::setRecord(PartnerConnection record) {
    // A reload that brings the same record (a change of language reads the list again) keeps
    // the block as it stands.
    if (record == _record)
        return;
    _record = std::move(record);
    _build();
}

// Which lines appear depends on the record's content, so the block is laid out from nothing
// instead of being patched.
void HubConnectionSettings::_build() {
    // Made for each record; the texts are bound and the inks follow the theme, so a change of
    // language or theme re-words and re-colours them in place.
    tabroEmptyLayout(_lines);
    BoundTexts& texts = boundTexts(this);
    const HubHealth health = _record.health.value_or(HubHealth());
    const HubSettings hub = _record.hub.value_or(HubSettings());
    using Text = std::function<QString(const SitesTexts&)>;
    // Binds a label to a function of the texts and returns the label, so that the call can stand
    // inside addWidget. The function outlives _build, so whatever it captures must be held by
    // value.
    const auto bound = [&](QLabel* label, Text text) {
        texts.text(label, [text = std::move(text)](const Strings& s) { return text(s.sites()); });
        return label;
    };
    const auto line = [&](Text text, bool muted, const QString& key) {
        _lines->addWidget(bound(themedLabel({}, muted ? 13 : 14, 400, muted ? ThemeInk(mutedInk) : ThemeInk(textInk), key),
                                std::move(text)));
    };
    const auto heading = [&](Text text, const QString& key) {
        _lines->addWidget(bound(themedLabel({}, 15, 600, textInk, key), std::move(text)));
    };

    auto* healthRow = new QWidget;
    auto* row = new QHBoxLayout(healthRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(bound(themedLabel({}, 15, 600, textInk, u"hubHealthTitle"_s),
                         [](const SitesTexts& t) { return t.hubHealthTitle(); }));
    auto* chip = new TabroChip({}, healthTone(health.state));
    chip->setObjectName(u"hubHealth"_s);
    // Health text from the record is shown as it came; only the wording for a record without one
    // follows the language.
    texts.text(chip, [given = health.text](const Strings& s) { return given.value_or(s.sites().hubNoHealth()); });
    row->addWidget(chip);
    row->addStretch(1);
    _lines->addWidget(healthRow);
    // The times are formatted inside the bound function because the format takes the texts too,
    // and so must run again when the language changes.
    line([health](const SitesTexts& t) {
        return t.hubLastSeen(integrations::dmyHm(health.lastRequestAt, t), integrations::dmyHm(health.lastOrderAt, t));
    },
         true, u"hubLastSeen"_s);
    // A missing count reads as 0 and gives no line.
    if (health.dead.value_or(0) > 0) {
        // The count is 64-bit but is passed on as an int, so it is capped at the int maximum
        // first; a bare cast could turn a huge count into a wrong or negative one.
        const int dead = int(std::min<qint64>(*health.dead, std::numeric_limits<int>::max()));
        line([dead](const SitesTexts& t) { return t.hubDead(dead); }, true, u"hubDead"_s);
    }

    heading([](const SitesTexts& t) { return t.hubBranchesTitle(); }, u"hubBranchesTitle"_s);
    // Branches come from the record, not from the user's list, so those the dialog does not offer
    // are shown here as well.
    if (hub.restaurants.isEmpty())
        line([](const SitesTexts& t) { return t.hubNoBranches(); }, true, u"hubNoBranches"_s);
    for (const HubBranch& entry : hub.restaurants) {
        // Also guards the dereference in the bound text: the number is read only when this is
        // true.
        const bool ownNumber = entry.externalId && *entry.externalId != entry.restaurantId;
        line([entry, ownNumber](const SitesTexts& t) {
            return ownNumber ? t.hubBranchNumber(entry.name, *entry.externalId) : entry.name;
        },
             false, u"hubLine-"_s + entry.restaurantId);
    }
    // Gathered apart, because an aggregator without a percent is named in the first line but left
    // out of the second. WOLT with 25.5 and GLOVO with none give "Wolt, Glovo" and "Wolt 25,5 %".
    QStringList names, parts;
    for (const QString& code : hub.aggregators) {
        names.append(hubAggregatorName(code));
        for (const auto& [given, percent] : hub.commissions)
            if (given == code && percent)
                parts.append(hubAggregatorName(code) + u' ' + percentText(*percent));
    }
    line([names = names.join(u", "_s)](const SitesTexts& t) { return t.hubAggregators(names); }, false,
         u"hubAggregators"_s);
    if (!parts.isEmpty())
        line([parts = parts.join(u", "_s)](const SitesTexts& t) { return t.hubCommissions(parts); }, false,
             u"hubCommissions"_s);
    // A record without a threshold says nothing of one: the server's default is not ours to tell.
    if (hub.mismatchThreshold)
        line([threshold = *hub.mismatchThreshold](const SitesTexts& t) { return t.hubThreshold(threshold); }, true,
             u"hubThreshold"_s);

    // The right is read while the block is built; without it the block only shows the record.
    if (IntegrationsApi::canManageIntegrations(_c)) {
        auto* edit = new TabroButton({.action = [this] { _edit(); },
                                      .glyph = TabroIcon::named(u"settings"),
                                      .kind = TabroButtonKind::secondary,
                                      .compact = true,
                                      .key = u"hubEdit"_s});
        texts.text(edit, [](const Strings& s) { return s.sites().hubEdit(); });
        _lines->addWidget(edit, 0, Qt::AlignLeft);
    }
}

// The dialog works on copies: a record that arrives through setRecord while it is open does not
// disturb it, and the change is still worked out against the record the form was filled from.
void HubConnectionSettings::_edit() {
    _calls->run(u"edit"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Copied into submit, so that sending the change does not go through the block.
        BusinessController* c = &_c;
        const PartnerConnection record = _record;
        const QList<Branch> branches = _c.branches();
        const SitesTexts& t = Strings::of(this).sites();
        const auto form = std::make_shared<HubSettingsForm>(hubSettingsStart(record, branches));
        // Codes whose commission was typed in this dialog. They decide only when the error line
        // shows; valid checks each chosen aggregator, edited or not.
        const auto edited = std::make_shared<QSet<QString>>();
        const auto errors = std::make_shared<FormErrors>();
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionLabel = TabroStrings::of(this).save(),
                .actionKey = u"saveHubSettings"_s,
                .title = t.hubSettingsTitle(),
                .body = [form, edited, branches, &t](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                    const TabroTheme& theme = TabroTheme::of(dialog);
                    auto* box = new QWidget;
                    auto* column = new QVBoxLayout(box);
                    column->setContentsMargins(0, 0, 0, 0);
                    column->setSpacing(8);
                    column->addWidget(tabroPlainLabel(t.hubSettingsNote(), 14, 400, theme.neutrals.muted));
                    // What follows the sets: number fields under chosen branches, commission
                    // fields of chosen aggregators with their rule once edited, the threshold's
                    // rule. Held by the dialog's content, so its controls' handlers may reach it.
                    auto* follow = new DialogParts(box);
                    // The way in for the handlers below: the form is written first, then the parts
                    // redraw from it, both inside the dialog's edit. Writing the form directly
                    // would leave the controls showing the old state.
                    const FormEdit change = [edit, follow](const std::function<void()>& step) {
                        edit([&] {
                            step();
                            follow->apply();
                        });
                    };
                    // Each branch's controls are made once; later changes only set parameters and
                    // visibility, so a field keeps its text and cursor while the user types.
                    for (const Branch& b : branches) {
                        auto* check = new TabroCheckRow({});
                        const LabeledInput number = labeledInput(t.hubBranchNumberLabel(), u"hubNumber-"_s + b.id,
                                                                 form->numbers.value(b.id), theme);
                        number.field->setPlaceholderText(t.branchNumberHint());
                        number.box->setContentsMargins(28, 0, 0, 0);
                        QObject::connect(number.field, &QLineEdit::textEdited, number.field,
                                         [form, change, id = b.id](const QString& text) {
                                             change([&] { form->numbers.insert(id, text); });
                                         });
                        const auto apply = [form, check, number, id = b.id, name = b.name, change]() {
                            const bool chosen = form->chosenBranches.contains(id);
                            check->setParams({.title = name,
                                              .value = chosen,
                                              .onChanged = [form, id, change](bool on) {
                                                  change([&] {
                                                      // Removing before adding keeps an id in the list at
                                                      // most once. Its place there does not matter, as
                                                      // hubSettingsChange follows the order of the user's
                                                      // branches.
                                                      form->chosenBranches.removeAll(id);
                                                      if (on)
                                                          form->chosenBranches.append(id);
                                                  });
                                              },
                                              .key = u"hubBranch-"_s + id});
                            // Hidden, not cleared: the number stays in the form and is back when
                            // the branch is chosen again.
                            number.box->setVisible(chosen);
                        };
                        follow->parts.push_back(apply);
                        column->addWidget(check);
                        column->addWidget(number.box);
                    }
                    column->addWidget(tabroPlainLabel(t.hubAggregatorsTitle(), 15, 600, theme.neutrals.text));
                    auto* chips = new QWidget;
                    auto* chipRow = new QHBoxLayout(chips);
                    chipRow->setContentsMargins(0, 0, 0, 0);
                    // Kept aside so that the fields go into the column below the whole row of
                    // chips.
                    QList<LabeledInput> commissionFields;
                    for (const auto& [code, name] : hubAggregatorNames()) {
                        auto* chip = new TabroFilterChip({});
                        chipRow->addWidget(chip);
                        const LabeledInput commission = labeledInput(t.hubCommissionLabel(name),
                                                                     u"hubCommission-"_s + code,
                                                                     form->commissions.value(code), theme);
                        commission.field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
                        commission.error->setText(t.hubPercentRange());
                        QObject::connect(commission.field, &QLineEdit::textEdited, commission.field,
                                         [form, edited, change, code = code](const QString& text) {
                                             change([&] {
                                                 form->commissions.insert(code, text);
                                                 // Stays marked even if the text is emptied again, so
                                                 // an emptied commission shows the rule.
                                                 edited->insert(code);
                                             });
                                         });
                        commissionFields.append(commission);
                        follow->parts.push_back([form, edited, chip, commission, code = code, name = name, change, &t] {
                            const bool chosen = form->chosenAggregators.contains(code);
                            chip->setParams({.label = name,
                                             .selected = chosen,
                                             .onChanged = [form, code, change](bool on) {
                                                 change([&] {
                                                     form->chosenAggregators.removeAll(code);
                                                     if (on)
                                                         form->chosenAggregators.append(code);
                                                 });
                                             },
                                             .key = u"hubAggregator-"_s + code});
                            commission.box->setVisible(chosen);
                            // The message waits for the first edit: typing "120" shows it, "12"
                            // takes it away.
                            showError(commission.error,
                                      edited->contains(code) && !hubPercentOk(form->commissions.value(code))
                                          ? std::optional<QString>(t.hubPercentRange())
                                          : std::nullopt);
                        });
                    }
                    chipRow->addStretch(1);
                    column->addWidget(chips);
                    for (const LabeledInput& commission : commissionFields)
                        column->addWidget(commission.box);
                    const LabeledInput threshold = labeledInput(t.hubThresholdLabel(), u"hubThreshold"_s,
                                                                form->threshold, theme);
                    threshold.field->setInputMethodHints(Qt::ImhDigitsOnly);
                    QObject::connect(threshold.field, &QLineEdit::textEdited, threshold.field,
                                     [form, change](const QString& text) { change([&] { form->threshold = text; }); });
                    // Unlike a commission, the threshold is judged from the first drawing on; the
                    // fallback "50" passes.
                    follow->parts.push_back([form, threshold, &t] {
                        showError(threshold.error, hubThresholdOk(form->threshold)
                                                       ? std::nullopt
                                                       : std::optional<QString>(t.hubWholeTenge()));
                    });
                    column->addWidget(threshold.box);
                    column->addWidget(tabroPlainLabel(t.hubThresholdNote(), 13, 400, theme.neutrals.muted));
                    // First drawing. Until it the check rows and chips have empty parameters, so
                    // it must come after all parts are added.
                    follow->apply();
                    return {box};
                },
                .valid =
                    [form] {
                        // At least one known aggregator must be chosen; other codes kept from the
                        // record do not count. Branches may all be unchosen.
                        if (form->chosenAggregators.isEmpty() || !hubThresholdOk(form->threshold))
                            return false;
                        // An unchosen aggregator's commission is not looked at: a bad text there
                        // neither blocks saving nor is sent.
                        for (const QString& code : form->chosenAggregators)
                            if (!hubPercentOk(form->commissions.value(code)))
                                return false;
                        return true;
                    },
                .errors = errors,
                .submit =
                    [c, record, branches, form] {
                        return IntegrationsApi(*c).updatePartnerConnection(
                            record, {.hub = hubSettingsChange(record, branches, *form)}, IntegrationsApi::hubBase);
                    }});
        const bool saved = co_await ticket.step(dialogCall);
        // Without a save neither the notice nor the reload runs.
        if (!saved)
            co_return;
        showInfo(this, Strings::of(this).sites().hubSaved());
        if (_reload) {
            auto reloadCall = _reload();
            co_await ticket.step(reloadCall);
        }
    });
}

#include "moc_hub_connection_settings.cpp"
