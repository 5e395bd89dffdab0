/*
 * Builds two form dialogs, one that creates an integration and one that edits the venues of an
 * existing one. Each keeps its values in a state object held by shared pointer: the control
 * handlers write it through the dialog's edit, and submit reads it. The first dialog's controls
 * are set up once, while the venues dialog redraws its list, choices and Add button from the state
 * after each change. Nothing is sent from here: the create and save callbacks receive the result.
 */
#include "ui/integrations/integration_dialogs.h"

#include "i18n/common/strings.h"
#include "i18n/sites/sites_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "theme/tabro_icon.h"
#include "ui/common/form_dialog.h"
#include "ui/common/transliteration.h"
#include "ui/integrations/hub_connection_settings.h"
#include "ui/integrations/integration_words.h"
#include "ui/integrations/tab_page.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A labelled field, the help text under it when given.
QWidget* fieldBox(const QString& label, QLineEdit* field, const std::optional<QString>& help, const TabroTheme& t,
                  QWidget* errorLine = nullptr) {
    // The label is also set as the field's accessible name, since the plain label above is not
    // tied to the field in any other way.
    auto* box = new QWidget;
    auto* column = integrations::columnOf(box, 4);
    column->addWidget(tabroPlainLabel(label, 13, 500, t.neutrals.muted));
    field->setAccessibleName(label);
    column->addWidget(field);
    if (help)
        column->addWidget(tabroPlainLabel(*help, 12, 400, t.neutrals.muted));
    if (errorLine)
        column->addWidget(errorLine);
    return box;
}

// Holds the raw typed texts; they become a NewIntegration only on submit.
struct NewIntegrationState {
    // Selected from the start, yet code and name begin empty: only a pick in the select or the
    // user's typing fills them.
    QString provider = u"wolt"_s;
    QString code;
    QString name;
    QString commission = u"0"_s;
};

// items is the list that gets saved. The other members describe one new venue and reach items only
// through Add.
struct VenuesState {
    QList<IntegrationVenue> items;
    QString number;
    // None until the first drawing puts the current branch in. Without a current branch it stays
    // none until the user picks one, and Add has no action until then.
    std::optional<QString> branch;
    bool ownAccess = false;
    // Kept when own access is switched off, but used only while it is on.
    QString keyName;
};

// Falls back to the general word for a branch when the id is none or not in the list, so a venue
// tied to a branch outside the user's list still gets a readable line.
QString branchName(const QList<Branch>& branches, const std::optional<QString>& id, const Strings& s) {
    for (const Branch& b : branches)
        if (id && b.id == *id)
            return b.name;
    return s.branchWord();
}

} // namespace

// Blank counts as "0", so an emptied field is valid here, while askPercent does not accept one.
// "7,5" gives "7.5"; "101" gives none.
std::optional<QString> commissionOf(const QString& typed) {
    if (typed.trimmed().isEmpty())
        return u"0"_s;
    return percentOrNull(typed);
}

// Valid looks at the commission only, so an empty code or name goes on to create. The lines keyed
// code, name and commissionPercent stand by their fields for errors held in the shared FormErrors.
QCoro::Task<bool> newIntegrationDialog(QWidget* context, std::function<QCoro::Task<void>(NewIntegration)> create) {
    const SitesTexts& t = Strings::of(context).sites();
    const auto state = std::make_shared<NewIntegrationState>();
    const auto errors = std::make_shared<FormErrors>();
    return formDialog(
        context,
        FormDialogParams{
            .actionLabel = t.create(),
            .actionKey = u"createIntegration"_s,
            .title = t.newIntegration(),
            .body = [state, errors, &t](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                const TabroTheme& theme = TabroTheme::of(dialog);
                auto* code = new QLineEdit;
                code->setObjectName(u"integrationCode"_s);
                code->setPlaceholderText(u"WOLT"_s);
                auto* name = new QLineEdit;
                name->setObjectName(u"integrationName"_s);
                auto* commission = new QLineEdit(state->commission);
                commission->setObjectName(u"integrationCommission"_s);
                commission->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
                QLabel* rule = tabroPlainLabel(t.percentFormat(), 12, 400, theme.problem.foreground,
                                               u"commissionFormat"_s);
                rule->hide();
                auto* provider = new TabroSelect({});
                provider->setObjectName(u"integrationProvider"_s);
                const auto providerParams = [state, provider, code, name, edit, &t]() {
                    TabroSelectParams params{.value = state->provider, .label = t.aggregator()};
                    for (const QString& p : knownProviders())
                        params.options.push_back({p, t.provider(p)});
                    // Filled from the provider only while empty: typed text, blanks too, stays.
                    params.onChanged = [state, code, name, edit, &t](const QVariant& value) {
                        edit([&] {
                            state->provider = value.toString();
                            // Code and name are judged apart: with a name typed and no code, only
                            // the code is filled. The provider "wolt" gives the code "WOLT".
                            // setText does not raise textEdited, so state and field are both
                            // written here.
                            if (state->code.isEmpty()) {
                                state->code = state->provider.toUpper();
                                code->setText(state->code);
                            }
                            if (state->name.isEmpty()) {
                                state->name = t.provider(state->provider);
                                name->setText(state->name);
                            }
                        });
                    };
                    return params;
                };
                provider->setParams(providerParams());
                // Kept exactly as typed, neither trimmed nor put in capitals; only a code filled
                // from the provider is put in capitals.
                QObject::connect(code, &QLineEdit::textEdited, code,
                                 [state, edit](const QString& text) { edit([&] { state->code = text; }); });
                QObject::connect(name, &QLineEdit::textEdited, name,
                                 [state, edit](const QString& text) { edit([&] { state->name = text; }); });
                QObject::connect(commission, &QLineEdit::textEdited, commission,
                                 [state, rule, edit](const QString& text) {
                                     edit([&] {
                                         state->commission = text;
                                         // Uses the same function as valid, so the rule shows
                                         // exactly while the commission blocks creation; emptying
                                         // the field hides it.
                                         rule->setVisible(!commissionOf(text));
                                     });
                                 });
                auto* note = tabroPlainLabel(t.newIntegrationNote(), 12, 400, theme.neutrals.muted,
                                             u"newIntegrationNote"_s);
                return {provider,
                        fieldBox(t.integrationCode(), code, t.integrationCodeHelp(), theme,
                                 new FormFieldError(errors, u"code"_s)),
                        fieldBox(t.name(), name, std::nullopt, theme, new FormFieldError(errors, u"name"_s)),
                        fieldBox(t.commissionPercent(), commission, std::nullopt, theme, rule),
                        new FormFieldError(errors, u"commissionPercent"_s),
                        note};
            },
            .valid = [state] { return commissionOf(state->commission).has_value(); },
            .errors = errors,
            .submit =
                [state, create] {
                    // The dereference relies on valid having accepted the same commission. A blank
                    // field is sent as "0".
                    return create(NewIntegration{.code = state->code,
                                                 .provider = state->provider,
                                                 .name = state->name,
                                                 .commissionPercent = *commissionOf(state->commission)});
                }});
}

// A known provider goes by its translated name even when the integration has a name of its own;
// that name serves only for other providers, and a general word when it is empty.
QString venuesPartner(const Integration& integration, const SitesTexts& texts) {
    if (knownProviders().contains(integration.provider))
        return texts.provider(integration.provider);
    if (!integration.name.isEmpty())
        return integration.name;
    return texts.somePartner();
}

// save gets the whole list, not the single additions and removals, and an empty list is passed on
// like any other. A number typed but not yet added is not part of it. The dialog's functions keep
// references to the texts, so these must outlive the dialog.
QCoro::Task<bool> venuesDialog(QWidget* context, BusinessController& controller, Integration integration,
                               std::function<QCoro::Task<void>(QList<IntegrationVenue>)> save) {
    const Strings& s = Strings::of(context);
    const SitesTexts& t = s.sites();
    const QString partner = venuesPartner(integration, t);
    const QList<Branch> branches = controller.branches();
    // Read once, before the dialog opens, and only the id is kept, so a later switch of branch
    // does not reach into the open dialog.
    const std::optional<QString> current =
        controller.currentBranch() ? std::optional<QString>(controller.currentBranch()->id) : std::nullopt;
    const auto state = std::make_shared<VenuesState>();
    // Copies of the record's venues: editing never touches the record.
    for (const IntegrationVenue& v : integration.venues)
        state->items.append({.externalVenueId = v.externalVenueId,
                             .restaurantId = v.restaurantId,
                             .active = v.active,
                             .credentialsCode = v.credentialsCode});
    const QString code = integration.code;
    // Proposes a key name from the integration's code and the branch's name. The branches and the
    // code are captured by value, as handlers call this long after the surrounding function has
    // set the dialog up.
    const auto suggested = [branches, code, &s](const std::optional<QString>& branch) {
        return latinCode(code + u' ' + branchName(branches, branch, s));
    };
    const auto errors = std::make_shared<FormErrors>();
    return formDialog(
        context,
        FormDialogParams{
            .actionLabel = TabroStrings::of(context).save(),
            .actionKey = u"saveVenues"_s,
            .title = t.venuesTitle(partner),
            .body = [state, partner, branches, current, suggested, &s, &t](QWidget* dialog,
                                                                             const FormEdit& edit) -> QList<QWidget*> {
                const TabroTheme& theme = TabroTheme::of(dialog);
                auto* box = new QWidget;
                auto* column = integrations::columnOf(box, 10);
                column->addWidget(tabroPlainLabel(t.venuesSubtitle(partner), 14, 400, theme.neutrals.muted));
                // The venue rows have a box of their own, so that a redraw can empty it without
                // touching the fields for the new venue below.
                auto* listBox = new QWidget;
                auto* list = integrations::columnOf(listBox, 8);
                column->addWidget(listBox);
                column->addWidget(tabroPlainLabel(t.newVenue(), 15, 600, theme.neutrals.text));
                auto* number = new QLineEdit;
                number->setObjectName(u"venueNumber"_s);
                column->addWidget(fieldBox(t.venueNumber(partner), number, t.venueNumberHelp(partner), theme));
                auto* branch = new TabroSelect({});
                branch->setObjectName(u"venueBranch"_s);
                column->addWidget(branch);
                auto* own = new TabroSwitchRow({});
                own->setObjectName(u"venueOwnAccess"_s);
                column->addWidget(own);
                auto* keyName = new QLineEdit;
                keyName->setObjectName(u"venueKeyName"_s);
                QWidget* keyBox = fieldBox(t.venueKeyName(), keyName, t.venueKeyNameHelp(), theme);
                column->addWidget(keyBox);
                // Made without an action; the drawing below gives it one once a number and a
                // branch are there.
                auto* add = new TabroButton({.label = t.addVenue(),
                                             .glyph = TabroIcon::named(u"add"),
                                             .kind = TabroButtonKind::secondary,
                                             .compact = true,
                                             .key = u"addVenue"_s});
                column->addWidget(add, 0, Qt::AlignLeft);

                // Drawn again after every change: the list, the choices and Add follow the state.
                auto* drawing = new DialogParts(box);
                // The handlers change the state first and redraw after. The redraw fills the text
                // fields with setText, which does not raise textEdited, so it does not set off
                // another change.
                const auto change = [edit, drawing](const std::function<void()>& step) {
                    edit([&] {
                        step();
                        drawing->apply();
                    });
                };
                drawing->parts.push_back([=, &s, &t]() {
                    // While none is chosen, the current branch stands in.
                    if (!state->branch)
                        state->branch = current;
                    // Rows are made anew each time because their names and remove handlers carry
                    // an index, which shifts when an earlier venue goes.
                    tabroEmptyLayout(list);
                    if (state->items.isEmpty())
                        list->addWidget(tabroPlainLabel(t.noVenuesYet(), 13, 400, theme.neutrals.muted, u"noVenuesYet"_s));
                    for (qsizetype i = 0; i < state->items.size(); ++i) {
                        const IntegrationVenue& v = state->items[i];
                        auto* row = new QWidget;
                        row->setObjectName(u"venue-"_s + QString::number(i));
                        auto* line = new QHBoxLayout(row);
                        line->setContentsMargins(0, 0, 0, 0);
                        auto* text = new QWidget;
                        auto* lines = integrations::columnOf(text, 2);
                        lines->addWidget(tabroPlainLabel(t.venueNamed(v.externalVenueId), 15, 500, theme.neutrals.text));
                        QString second = t.branchNamed(branchName(branches, v.restaurantId, s));
                        // The line only tells that a key is set; its code is not shown.
                        if (v.credentialsCode)
                            second += u" · "_s + t.ownAccessKey();
                        lines->addWidget(tabroPlainLabel(second, 13, 400, theme.neutrals.muted, u"venueBranchLine"_s));
                        line->addWidget(text, 1);
                        auto* remove = new QPushButton;
                        remove->setObjectName(u"removeVenue-"_s + QString::number(i));
                        remove->setFlat(true);
                        remove->setIcon(TabroIcon::named(u"delete").toIcon());
                        remove->setToolTip(t.removeVenue());
                        remove->setAccessibleName(t.removeVenue());
                        // Exactly this object goes, whatever else holds the same number.
                        QObject::connect(remove, &QPushButton::clicked, remove, [state, change, i] {
                            // The index holds for as long as the row does, since each change
                            // replaces the rows. After the first of three goes, the other two are
                            // built again as venue-0 and venue-1.
                            change([&] { state->items.removeAt(i); });
                        });
                        line->addWidget(remove, 0, Qt::AlignTop);
                        list->addWidget(row);
                    }
                    TabroSelectParams choice{.label = s.branchWord()};
                    if (state->branch)
                        choice.value = *state->branch;
                    for (const Branch& b : branches)
                        choice.options.push_back({b.id, b.name});
                    choice.onChanged = [state, change, suggested](const QVariant& value) {
                        change([&] {
                            state->branch = value.toString();
                            // With own access on, picking a branch writes a new suggestion over
                            // the key name, even one typed by hand. With it off the name is left
                            // alone.
                            if (state->ownAccess)
                                state->keyName = suggested(state->branch);
                        });
                    };
                    branch->setParams(choice);
                    own->setParams({.title = t.ownAccess(),
                                    .note = t.ownAccessNote(partner),
                                    .value = state->ownAccess,
                                    // Next turn: the row calls this handler itself and is
                                    // given new parameters by the change.
                                    .onChanged = [state, change, suggested, own](bool on) {
                                        QTimer::singleShot(0, own, [state, change, suggested, on] {
                                            change([&] {
                                                state->ownAccess = on;
                                                // Only an empty name is filled, so switching own
                                                // access off and on again keeps what was typed.
                                                if (on && state->keyName.isEmpty())
                                                    state->keyName = suggested(state->branch);
                                            });
                                        });
                                    }});
                    keyBox->setVisible(state->ownAccess);
                    // Written only on a difference: setText moves the cursor to the end, and as
                    // each keystroke redraws, typing in the middle of the text would otherwise be
                    // broken up.
                    if (keyName->text() != state->keyName)
                        keyName->setText(state->keyName);
                    // The two differ after Add has cleared the state's number; this is what then
                    // empties the field.
                    if (number->text() != state->number)
                        number->setText(state->number);
                    // Starts from the button's present parameters, so that label, icon and key
                    // stay and only the action is replaced.
                    TabroButtonParams adding = add->params();
                    // Blanks alone are no number. While this is false the button gets an empty
                    // function as its action.
                    const bool ready = !state->number.trimmed().isEmpty() && state->branch.has_value();
                    adding.action = ready ? std::function<void()>([state, change] {
                        change([&] {
                            // The branch may be dereferenced because this action is handed out
                            // only while ready is true, and each change decides it again.
                            IntegrationVenue venue{.externalVenueId = state->number.trimmed(),
                                                   .restaurantId = *state->branch,
                                                   .active = true};
                            const QString key = state->keyName.trimmed();
                            // A name of blanks, or one with no Latin code at all, is no name.
                            if (state->ownAccess && !key.isEmpty() && !latinCode(key).isEmpty())
                                venue.credentialsCode = latinCode(key);
                            // Goes to the end, also when the list already has the same number,
                            // which is why rows are removed by index and not by number.
                            state->items.append(venue);
                            // Number, key name and own access start over, while the branch stays
                            // chosen for the next venue.
                            state->number.clear();
                            state->keyName.clear();
                            state->ownAccess = false;
                        });
                    })
                                          : std::function<void()>();
                    add->setParams(adding);
                });
                QObject::connect(number, &QLineEdit::textEdited, number,
                                 [state, change](const QString& text) { change([&] { state->number = text; }); });
                QObject::connect(keyName, &QLineEdit::textEdited, keyName,
                                 [state, change](const QString& text) { change([&] { state->keyName = text; }); });
                // First drawing, once all the controls it fills exist; until then the select, the
                // switch and the list are empty.
                drawing->apply();
                return {box};
            },
            .errors = errors,
            .submit = [state, save] { return save(state->items); }});
}
