/*
 * Shows the stations as a list of cards and lets a user who is offered the action add, edit and
 * switch them. What is shown comes from the server's list alone: _setActive() and _edit() send a
 * change and then await load(), which stores the fresh list and has _rebuild() make a new page
 * with a _card() for each station. No station in _stations is changed in place. On a language
 * change the cards and the bound texts are re-worded without a new page.
 */
#include "ui/devices/stations_screen.h"

#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/settings/devices_api.h"
#include "theme/tabro_style.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/offered_action.h"
#include "ui/common/page.h"
#include "ui/common/retext.h"
#include "ui/common/stack_page.h"
#include "ui/common/theme_inks.h"
#include "ui/common/transliteration.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/states.h"
#include "widgets/tabro_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
QLabel* mutedLabel(const QString& text, double size) {
    return themedLabel(text, size, 400, mutedInk);
}

// What the station dialog holds while it is open.
struct StationDraft {
    QString name;
    QString nameKk;
    QString description;
};
} // namespace

StationsScreen::StationsScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"stationsPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _stack = new QStackedWidget(this);
    layout->addWidget(_stack);
    // Fills the stack before the request starts, so the screen has a page to show while the first
    // answer is on its way.
    _rebuild();
    apply();
    load();
}

// Asked afresh by _rebuild() and by each card. Without the action the page has no button for a new
// station, no edit buttons and no switches, only the texts.
bool StationsScreen::_canEdit() const {
    return offersAction(controller(), u"station/manage"_s);
}

// One key covers the first load, the retry button and the reload after a change. A failed request
// arrives as none, so the lines after the await run for success and failure alike.
QCoro::Task<void> StationsScreen::load() {
    return calls().runAwaited(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Nothing is shown for a failure: the page shows its own load error, or keeps its list.
        auto stationsCall = loadGuarded(
            this, [c] { return DevicesApi(*c).stations(); }, true);
        const std::optional<QList<ProductionStation>> stations = co_await ticket.step(stationsCall);
        // On failure only the flag changes and _stations keeps the last good list. After a load of
        // three stations, a failed one therefore still shows three cards; the error page appears
        // only when there is no list at all.
        _loadFailed = !stations;
        if (stations)
            _stations = *stations;
        _rebuild();
        // Also sent after a failed load, once the page has been rebuilt: it tells a listener that
        // the load has ended, not that it succeeded.
        Q_EMIT loaded();
    });
}

void StationsScreen::_setActive(const ProductionStation& station, bool active) {
    // Copied because the reference belongs to a card's handler, and the reload below replaces the
    // cards while this call is still running.
    const QString id = station.id;
    // The id in the key keeps the calls for different stations apart.
    calls().run(u"switch-"_s + id, [this, id, active](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto switchCall =
            guard(this, [c, id, active] { return DevicesApi(*c).setStationActive(id, active); });
        const std::optional<StationSwitch> answer = co_await ticket.step(switchCall);
        if (!answer) {
            // Refused: the switch shows the stored state again.
            _rebuild();
            co_return;
        }
        const SettingsTexts& t = Strings::of(this).settings();
        QString message = active ? t.stationSwitchedOn() : t.stationSwitchedOff();
        const QString inWork = answer->ordersInWork;
        // The server's text on orders in work is joined to the message after a full stop, and only
        // when switching off. When switching on it is dropped, even if there is one.
        if (!active && !inWork.isEmpty())
            message += u". "_s + inWork;
        showInfo(this, message);
        // The list is fetched again instead of changing station.active here, so the card's badge,
        // note and switch all come from the same stored state.
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
    });
}

// Without a station the dialog creates one, otherwise it edits the given one. The station is held
// as a copy, so a reload behind the open dialog does not change the id that is sent.
void StationsScreen::_edit(std::optional<ProductionStation> station) {
    calls().run(u"edit"_s, [this, station](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const SettingsTexts& t = Strings::of(this).settings();
        // The body lambda below captures by copy, and capturing the reference t that way would
        // copy the whole SettingsTexts. With the pointer only the pointer is copied.
        const SettingsTexts* texts = &t;
        // Shared by the field handlers, the valid check and the submit step, each of which holds
        // its own share. The fields write into the draft and submit reads it from there, so submit
        // never touches the widgets.
        auto draft = std::make_shared<StationDraft>();
        if (station) {
            draft->name = station->name;
            draft->nameKk = station->nameKk.value_or(QString());
            draft->description = station->description.value_or(QString());
        }
        // The codes of every loaded station, switched-off ones included.
        QStringList taken;
        // A snapshot from the moment the dialog opens, empty when no list has loaded. It goes to
        // newStationCode() together with the name; a reload while the dialog is open adds nothing
        // to it.
        for (const ProductionStation& s : _stations.value_or(QList<ProductionStation>()))
            taken.append(s.code);
        auto errors = std::make_shared<FormErrors>();
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"stationSubmit"_s,
                .body = [=](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    const SettingsTexts& t = *texts;
                    auto* name = new QLineEdit(draft->name);
                    name->setObjectName(u"stationName"_s);
                    // Only the name goes through edit(), and it is also the only field the valid
                    // check reads. The other two write to the draft directly.
                    QObject::connect(name, &QLineEdit::textEdited, name, [edit, draft](const QString& text) {
                        edit([&] { draft->name = text; });
                    });
                    // The field is not yet in a shown dialog, so the focus is asked for on a later
                    // turn of the event loop. With name as the context object, nothing happens if
                    // the field is gone by then.
                    QTimer::singleShot(0, name, [name] { name->setFocus(); });
                    auto* nameKk = new QLineEdit(draft->nameKk);
                    nameKk->setObjectName(u"stationNameKk"_s);
                    QObject::connect(nameKk, &QLineEdit::textEdited, nameKk,
                                     [draft](const QString& text) { draft->nameKk = text; });
                    auto* description = new QPlainTextEdit(draft->description);
                    description->setObjectName(u"stationDescription"_s);
                    // The box grows from one text line to three. With a line spacing of 20 pixels
                    // the limits are 36 and 76.
                    const int line = description->fontMetrics().lineSpacing();
                    description->setMinimumHeight(line + 16);
                    description->setMaximumHeight(3 * line + 16);
                    // textChanged of a QPlainTextEdit carries no text, so the handler reads the
                    // whole content back.
                    QObject::connect(
                        description, &QPlainTextEdit::textChanged, description,
                        [draft, description] { draft->description = description->toPlainText(); });
                    return {new LabeledField([](const Strings& s) { return s.settings().stationNameLabel(); }, name),
                            mutedLabel(t.stationNameHelp(), 12),
                            new FormFieldError(errors, u"name"_s),
                            new LabeledField([](const Strings& s) { return s.settings().stationNameKk(); }, nameKk),
                            mutedLabel(t.optionalPaper(), 12),
                            new FormFieldError(errors, u"nameKk"_s),
                            new LabeledField([](const Strings& s) { return s.settings().description(); }, description),
                            mutedLabel(t.stationDescriptionHelp(), 12),
                            new FormFieldError(errors, u"description"_s)};
                },
                .valid = [draft] { return !draft->name.trimmed().isEmpty(); },
                .errors = errors,
                .submit = [c, station, draft, taken]() -> QCoro::Task<void> {
                    // Trimmed on sending and not while typing, which would take away the space
                    // before the next word. A blank optional field is passed as an empty text, not
                    // left out, also when an edit has cleared it.
                    const StationFields fields{.name = draft->name.trimmed(),
                                               .nameKk = draft->nameKk.trimmed(),
                                               .description = draft->description.trimmed()};
                    if (station) {
                        auto updateCall = DevicesApi(*c).updateStation(station->id, fields);
                        co_await std::move(updateCall);
                    } else {
                        // The code is made once, here; an edit never sends one.
                        auto createCall =
                            DevicesApi(*c).createStation(newStationCode(fields.name, taken), fields);
                        co_await std::move(createCall);
                    }
                },
                .texts =
                    [station](const Strings& s) {
                        const SettingsTexts& t = s.settings();
                        // The title keeps the name the station had when the dialog opened,
                        // whatever is typed into the field.
                        return FormDialogTexts{.title =
                                                   station ? t.stationNamed(station->name) : t.newStation(),
                                               .actionLabel = station ? t.save() : t.create()};
                    }});
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        // Read again instead of using t, because the language may have changed while the dialog
        // was open.
        const SettingsTexts& now = Strings::of(this).settings();
        showInfo(this, station ? now.stationSaved() : now.stationCreated());
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
    });
}

// Builds a card from one station as it was loaded; new data means a new card. The handlers hold
// the station by value, since the reference points into _stations and does not survive the next
// load.
QWidget* StationsScreen::_card(const ProductionStation& station) {
    const SettingsTexts& t = Strings::of(this).settings();
    const QString id = station.id;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(4);
    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    QLabel* name = tabroMakeLabel(content, station.name);
    name->setObjectName(u"stationTitle-"_s + id);
    followTheme(name, 16, 600, textInk);
    head->addWidget(name);
    StatusBadge* off = nullptr;
    if (!station.active) {
        off = new StatusBadge(TabroStatus::neutral, t.stationOff(), {}, content);
        off->setObjectName(u"stationOff-"_s + id);
        head->addWidget(off);
    }
    head->addStretch(1);
    lines->addLayout(head);
    if (station.description && !station.description->isEmpty()) {
        QLabel* text = mutedLabel(*station.description, 14);
        text->setObjectName(u"stationDescription-"_s + id);
        lines->addWidget(text);
    }
    const std::optional<QString> kk = station.nameKk;
    // Takes the texts as an argument so that the language handler below can call it again with the
    // new wording.
    const auto paperText = [kk](const SettingsTexts& t) { return kk ? t.inKazakh(*kk) : t.stationPaperRu(); };
    QLabel* paper = mutedLabel(paperText(t), 13);
    paper->setObjectName(u"stationPaper-"_s + id);
    lines->addWidget(paper);
    top->addLayout(lines, 1);
    const bool canEdit = _canEdit();
    TabroButton* edit = nullptr;
    if (canEdit) {
        edit = new TabroButton({.label = t.edit(),
                                .action = [this, station] { _edit(station); },
                                .kind = TabroButtonKind::secondary,
                                .compact = true,
                                .key = u"stationEdit-"_s + id},
                               content);
        top->addWidget(edit, 0, Qt::AlignTop);
    }
    column->addLayout(top);
    // Makes the complete params for both the new row and its re-wording, because setParams() takes
    // the value and the handler along with the words. The value is the stored one; a flip by the
    // user is not recorded here, so a refused switch is undone by building the card again.
    const auto switchOf = [this, station](const SettingsTexts& t) {
        const bool on = station.active;
        return TabroSwitchRowParams{.title = t.stationWorks(),
                                    .note = on ? std::nullopt : std::optional<QString>(t.stationOffNote()),
                                    .value = on,
                                    .onChanged = [this, station](bool value) { _setActive(station, value); }};
    };
    TabroSwitchRow* row = nullptr;
    if (canEdit) {
        row = new TabroSwitchRow(switchOf(t), content);
        row->setObjectName(u"stationSwitch-"_s + id);
        column->addWidget(row);
    }
    auto* card = new TabroCard({.child = content});
    card->setObjectName(u"station-"_s + id);
    // The card re-words itself: the page, its scroll and the focus stay.
    retextOnLanguage(card, [this, off, paper, paperText, edit, row, switchOf] {
        const SettingsTexts& t = Strings::of(this).settings();
        // The badge, the edit button and the switch are null on a card built without them. The
        // name and the description are not re-worded, as they are the station's own data.
        if (off)
            off->label()->setText(t.stationOff());
        paper->setText(paperText(t));
        if (edit)
            edit->setLabel(t.edit());
        if (row)
            row->setParams(switchOf(t));
    });
    return card;
}

void StationsScreen::_rebuild() {
    if (!_stack)
        return;
    BoundTexts& texts = boundTexts(this);
    QWidget* page = nullptr;
    // Three cases, in this order: no list and no failure shows the spinner, no list after a
    // failure shows the error with its retry button, and any list, even an empty one, shows the
    // page itself.
    if (!_stations && !_loadFailed) {
        auto* holder = new QWidget;
        auto* centre = new QVBoxLayout(holder);
        centre->addWidget(new TabroSpinner(32, holder), 0, Qt::AlignCenter);
        page = holder;
    } else if (!_stations) {
        auto* failed = new TabroLoadError(
            {.message = QString(), .onRetry = [this] { load(); }, .retryKey = u"stationsRetry"_s});
        // The error was made with an empty message; its label gets the wording through the bound
        // texts, as the note and the button for a new station do further down.
        if (failed->textLabel())
            texts.text(failed->textLabel(), &SettingsTexts::stationsNotLoaded);
        page = failed;
    } else {
        auto* scroll = new QScrollArea;
        scroll->setObjectName(u"stationsScreen"_s);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(pagePadding(this));
        column->setSpacing(0);
        QLabel* note = texts.text(mutedLabel({}, 14), &SettingsTexts::stationsNote);
        note->setObjectName(u"stationsNote"_s);
        column->addWidget(note);
        column->addSpacing(12);
        TabroButton* add = nullptr;
        if (_canEdit()) {
            add = texts.text(new TabroButton({.action = [this] { _edit(std::nullopt); },
                                              .glyph = TabroIcon::named(u"add"),
                                              .kind = TabroButtonKind::main,
                                              .key = u"newStation"_s},
                                             body),
                             &SettingsTexts::newStation);
            column->addWidget(add, 0, Qt::AlignLeft);
            column->addSpacing(12);
        }
        QLabel* empty = nullptr;
        if (_stations->isEmpty()) {
            empty = texts.text(mutedLabel({}, 14), &SettingsTexts::noStations);
            empty->setObjectName(u"noStations"_s);
            column->addWidget(empty);
        }
        // The column's own spacing is 0, so the gaps are added by hand and only between cards:
        // three cards get two gaps of 8.
        for (qsizetype i = 0; i < _stations->size(); ++i) {
            if (i > 0)
                column->addSpacing(8);
            column->addWidget(_card((*_stations)[i]));
        }
        column->addStretch(1);
        scroll->setWidget(body);
        page = scroll;
    }
    // The swap comes last, so the stack goes on showing the old page until the new one is
    // complete.
    replaceStackPage(_stack, _page, page);
}

#include "moc_stations_screen.cpp"
