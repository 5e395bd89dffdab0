/*
 * Shows the street renames of a branch's city and lets an editor record or revoke a pair.
 * StreetRenamesScreen loads the data into _data, turns it into tiles in _show and picks the
 * visible page in apply. Adding awaits RenameDialog, which hands its entry back through a shared
 * slot, while revoking first asks for a reason. Neither edits the list in place: both send the
 * change to the server and then call _load again, so the tiles come from the server's answer.
 */
#include "state/delivery/delivery_zones_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/offered_action.h"
#include "ui/delivery/street_renames_screen.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "theme/tabro_icon.h"
#include "ui/common/ask_reason.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/retext.h"
#include "ui/delivery/geo_tiles.h"
#include "ui/delivery/zone_dialog_frame.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/tabro_spinner.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kLoad = u"load"_s;
const QString kAdd = u"add"_s;
const QString kRevoke = u"revoke"_s;
constexpr int kDialogWidth = 420;
} // namespace

// The name is trimmed and searched for a kind word that stands alone. In "пр-т Мира" the
// alternative "пр" fails because a hyphen follows it, and the search goes on to "пр-т", which a
// space ends. A name such as "Улугбека" does not count, since the letters after "ул" are neither a
// separator nor the end. The word may also come last, as in "Абая көшесі".
bool streetKindTyped(const QString& text) {
    // A kind word between the start or a space, point or comma and the end or one of those.
    static const QRegularExpression kind(
        u"(?:^|[\\s.,])(улица|ул|у|көшесі|проспект|пр|пр-т|пр-кт|просп|даңғылы|переулок|пер|микрорайон|мкр|"
        u"мкрн|"
        "бульвар|б-р|бул|шоссе|площадь|пл|алаңы|проезд|пр-д|тупик|туп|набережная|наб|жағалауы|аллея|квартал|"
        "кв-л)(?=$|[\\s.,])"_s,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return kind.match(text.trimmed()).hasMatch();
}

// ---- Dialog -------------------------------------------------------------------------------------

QCoro::Task<std::optional<StreetRenameEntry>> RenameDialog::open(QWidget* context,
                                                                 std::optional<StreetRename> suggestion) {
    // The slot is shared between this coroutine and the dialog, so it can still be read after the
    // dialog's widget is gone. It starts empty and only the save action fills it; closing the
    // dialog in another way therefore returns none, and the value the route ends with is not
    // looked at.
    const TabroOwnerWatch<QWidget> page(context);
    auto result = std::make_shared<std::optional<StreetRenameEntry>>();
    TabroRoute* route = showTabroDialog(
        context, [suggestion, result](TabroRoute* r) { return new RenameDialog(r, suggestion, result); },
        kDialogWidth + 48);
    auto endedCall = TabroRoute::result(route);
    co_await page.step(endedCall);
    co_return *result;
}

// Builds the six fields, their labels and the frame with the save button. The order matters at the
// end: _refresh uses both _kindHint and _save, so it runs only once both exist.
RenameDialog::RenameDialog(TabroRoute* route, std::optional<StreetRename> suggestion,
                           std::shared_ptr<std::optional<StreetRenameEntry>> result)
    : _route(route), _suggestion(std::move(suggestion)), _resultSlot(std::move(result)) {
    const DeliveryTexts& t = Strings::of(route).delivery();
    setObjectName(u"renameDialog"_s);
    const StreetRename given = _suggestion.value_or(StreetRename());
    // Makes one input whose every change re-evaluates the form. The text goes in before the signal
    // is connected, so filling in a suggestion does not call _refresh while _save is still null.
    const auto edit = [this](const QString& key, const QString& text, const QString& hint) {
        auto* line = new QLineEdit(text);
        line->setObjectName(key);
        line->setPlaceholderText(hint);
        connect(line, &QLineEdit::textChanged, this, [this] { _refresh(); });
        return line;
    };
    _old = edit(u"renameOld"_s, given.oldName, t.oldNameHint());
    _new = edit(u"renameNew"_s, given.newName, t.newNameHint());
    _url = edit(u"renameUrl"_s, given.sourceUrl, u"https://adilet.zan.kz/rus/docs/"_s);
    _title = edit(u"renameTitle"_s, given.sourceTitle, t.sourceHint());
    _decision = edit(u"renameDecision"_s, given.decision, QString());
    _date = edit(u"renameDate"_s, given.decidedOn, t.dateHint());

    auto* content = new QWidget;
    content->setFixedWidth(kDialogWidth);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // The old name and its warning share one box, so that the warning sits right under the input
    // and both count as a single labelled field.
    auto* oldBox = new QWidget;
    auto* oldColumn = new QVBoxLayout(oldBox);
    oldColumn->setContentsMargins(0, 0, 0, 0);
    oldColumn->setSpacing(4);
    oldColumn->addWidget(_old);
    _kindHint = tabroMakeLabel(oldBox, t.streetKindHint());
    _kindHint->setObjectName(u"renameKindHint"_s);
    _kindHint->setTextFormat(Qt::PlainText);
    tabroStyleLabel(_kindHint, 12, 400, theme().attention.foreground);
    oldColumn->addWidget(_kindHint);
    std::vector<LabeledField*> labeled;
    // The order here must match the order of the labels in retext below, which pairs the two lists
    // by index. A field added here needs a label at the same place there.
    for (QWidget* field :
         {oldBox, static_cast<QWidget*>(_new), static_cast<QWidget*>(_url), static_cast<QWidget*>(_title),
          static_cast<QWidget*>(_decision), static_cast<QWidget*>(_date)}) {
        labeled.push_back(new LabeledField(QString(), field));
        column->addWidget(labeled.back());
    }
    // What was typed stays; the labels and hints follow the language.
    const auto retext = [this, labeled] {
        const DeliveryTexts& d = Strings::of(this).delivery();
        const QStringList labels{d.oldName(),     d.newName(),        d.sourceUrl(),
                                 d.sourceLabel(), d.decisionNumber(), d.decisionDate()};
        for (size_t i = 0; i < labeled.size(); ++i)
            labeled[i]->setLabel(labels[qsizetype(i)]);
        _old->setPlaceholderText(d.oldNameHint());
        _new->setPlaceholderText(d.newNameHint());
        _title->setPlaceholderText(d.sourceHint());
        _date->setPlaceholderText(d.dateHint());
        _kindHint->setText(d.streetKindHint());
    };
    // The labelled fields were made with empty labels, so this first call is what gives them their
    // text; later calls come with a change of language.
    retext();
    retextOnLanguage(this, retext);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    scroll->setMinimumWidth(kDialogWidth + 4);
    // The dialog grows with its content up to 520 px and scrolls beyond that: content 400 px high
    // gives a minimum of 408, content 600 px high gives 520. The height is read after retext, so
    // the labels are already counted.
    scroll->setMinimumHeight(std::min(520, content->sizeHint().height() + 8));
    _save = frameZoneDialog(
        this, route,
        [](const Strings& s) { return std::pair(s.delivery().renamesTitle(), s.delivery().recordButton()); },
        scroll, u"cancelRename"_s, {.key = u"saveRename"_s});
    _refresh();
}

// Tells whether the form can be saved. The old name needs a kind word but the new one only two
// characters; the decision number is not checked at all, and the date may stay empty. The anchored
// patterns must cover the whole trimmed text, so a link with a space inside does not pass.
bool RenameDialog::_ready() const {
    static const QRegularExpression link(QRegularExpression::anchoredPattern(u"https?://\\S+"_s));
    static const QRegularExpression date(QRegularExpression::anchoredPattern(u"\\d{4}-\\d{2}-\\d{2}"_s));
    const QString old = _old->text().trimmed();
    const QString url = _url->text().trimmed();
    const QString day = _date->text().trimmed();
    return old.size() >= 2 && streetKindTyped(old) && _new->text().trimmed().size() >= 2 &&
           link.match(url).hasMatch() && _title->text().trimmed().size() >= 3 &&
           (day.isEmpty() || date.match(day).hasMatch());
}

// Collects the trimmed fields. The note depends on whether the dialog was opened from a
// suggestion, not on what was typed: it is made from the suggestion's level even if the fields
// were changed since, and a pair entered by hand has none.
StreetRenameEntry RenameDialog::_result() const {
    return {.oldName = _old->text().trimmed(),
            .newName = _new->text().trimmed(),
            .sourceUrl = _url->text().trimmed(),
            .sourceTitle = _title->text().trimmed(),
            .decision = _decision->text().trimmed(),
            .decidedOn = _date->text().trimmed(),
            .note = _suggestion ? std::optional(actsNote(_suggestion->level)) : std::nullopt};
}

void RenameDialog::_refresh() {
    const QString old = _old->text().trimmed();
    // The warning waits for two characters, so an empty or barely started name does not show it.
    // With "Садовая" it appears, with "ул. Садовая" it goes away.
    _kindHint->setVisible(old.size() >= 2 && !streetKindTyped(old));
    TabroButtonParams params = _save->params();
    // The save button has an action only while the form is ready. The action checks again when it
    // runs, because the route may have closed or gone in the meantime; _route is a QPointer and
    // turns null when the route is destroyed.
    params.action = _ready() ? std::function<void()>([this] {
        if (!_route || _route->isClosed() || !_ready())
            return;
        *_resultSlot = _result();
        _route->pop(true);
    })
                             : std::function<void()>();
    _save->setParams(params);
}

// ---- Page ---------------------------------------------------------------------------------------

StreetRenamesScreen::StreetRenamesScreen(BusinessController& controller, bool editable, QWidget* parent)
    : AppScreen(controller, parent), editable(editable) {
    setObjectName(u"streetRenamesScreen"_s);
    MessageArea::host(this);
    const DeliveryTexts& t = Strings::of(this).delivery();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The desktop's pull-down: loads the list again.
    auto* refresh = new TabroButton(TabroButtonParams{.action = [this] { _load(); },
                                                      .glyph = TabroIcon::named(u"refresh"),
                                                      .kind = TabroButtonKind::secondary,
                                                      .compact = true,
                                                      .key = u"renamesRefresh"_s});
    BoundTexts& texts = boundTexts(this);
    texts.toolTip(refresh, &DeliveryTexts::reloadList);
    _back = geoBackButton(this, u"renamesBack"_s);
    auto* bar = new TitledBar(t.renamesTitle(), {refresh}, _back, u"renamesTitle"_s);
    texts.text(bar->title(), &DeliveryTexts::renamesTitle);
    column->addWidget(bar);
    auto* body = new QWidget;
    _stack = new QStackedLayout(body);
    column->addWidget(body, 1);

    // The stack holds three pages: the spinner, the retry button and the list. They are only built
    // here; apply decides which of them is shown.
    _spinner = new QWidget;
    auto* spinning = new QVBoxLayout(_spinner);
    spinning->addWidget(new TabroSpinner(36), 0, Qt::AlignCenter);
    _stack->addWidget(_spinner);

    _retry = new QWidget;
    auto* retrying = new QVBoxLayout(_retry);
    auto* again = new TabroButton(
        {.label = t.notLoaded(), .action = [this] { _load(); }, .kind = TabroButtonKind::text, .key = u"renamesRetry"_s});
    texts.text(again, &DeliveryTexts::notLoaded);
    retrying->addWidget(again, 0, Qt::AlignCenter);
    _stack->addWidget(_retry);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"renamesList"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    auto* innerColumn = new QVBoxLayout(inner);
    // Room at the bottom for the floating button.
    innerColumn->setContentsMargins(0, 8, 0, editable ? 88 : 16);
    _list = new GeoTileList;
    innerColumn->addWidget(_list);
    innerColumn->addStretch(1);
    scroll->setWidget(inner);
    _listPage = scroll;
    _stack->addWidget(_listPage);

    // The add button is a direct child of the screen and belongs to no layout, so _placeFloating
    // has to position it. Without editing rights it is never made and _addButton stays null, which
    // apply and _placeFloating check for.
    if (editable) {
        _addButton = new TabroButton(TabroButtonParams{.label = t.add(),
                                                       .action = [this] { _add(std::nullopt); },
                                                       .glyph = TabroIcon::named(u"add"),
                                                       .key = u"addRename"_s},
                                     this);
        texts.text(_addButton, &DeliveryTexts::add);
        _addButton->raise();
    }
    _load();
    // Until the first answer there is neither data nor an error, so this shows the spinner and
    // keeps the add button hidden.
    apply();
}

// Fetches the list and redraws the screen. It serves the first load, the refresh and retry
// buttons, and the reload after a pair is added or revoked.
void StreetRenamesScreen::_load() {
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        try {
            auto renamesCall = DeliveryZonesApi(*c).streetRenames();
            _data = co_await ticket.step(renamesCall);
            // The error is cleared only by a success, so after a failed first load the retry page
            // stays up while the next attempt runs.
            _error = nullptr;
        } catch (const TabroFlowEnded&) {
            // The end of the flow is not a loading error. It needs its own handler before the
            // catch-all, which would otherwise store it in _error and go on to update the screen.
            throw;
        } catch (...) {
            // A failed reload keeps what is shown, without a message.
            _error = std::current_exception();
        }
        _show();
        apply();
    });
}

// Records a new pair, with the dialog empty or filled from a suggestion. Closing the dialog or
// getting no recorded pair back ends the flow without a message of success or a reload.
void StreetRenamesScreen::_add(std::optional<StreetRename> suggestion) {
    if (!offersAction(controller(), u"zone/edit"_s))
        return;
    calls().run(kAdd, [this, suggestion](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto dialogCall = RenameDialog::open(this, suggestion);
        const std::optional<StreetRenameEntry> rename = co_await ticket.step(dialogCall);
        if (!rename)
            co_return;
        BusinessController* c = &controller();
        auto addCall = guard(this, [c, body = rename->toJson()] { return DeliveryZonesApi(*c).addStreetRename(body); });
        const std::optional<StreetRename> recorded = co_await ticket.step(addCall);
        if (!recorded)
            co_return;
        // The message uses the names from the server's answer rather than the typed ones.
        showInfo(this, Strings::of(this).delivery().recorded(recorded->oldName, recorded->newName));
        _load();
    });
}

void StreetRenamesScreen::_revoke(const StreetRename& pair) {
    if (!offersAction(controller(), u"zone/edit"_s))
        return;
    const DeliveryTexts& t = Strings::of(this).delivery();
    const ReasonAsk ask{
        .title = t.revokeTitle(pair.oldName, pair.newName), .hint = t.switchReason(), .note = t.revokeNote()};
    // The id is copied because the flow outlasts this call: pair is only a reference, here into
    // the action of a tile that a reload replaces while the reason is still being asked for.
    const QString id = pair.id;
    calls().run(kRevoke, [this, ask, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto reasonCall = askReason(this, ask);
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        BusinessController* c = &controller();
        auto revokeCall =
            guard(this, [c, id, reason = *reason] { return DeliveryZonesApi(*c).revokeStreetRename(id, reason); });
        const std::optional<StreetRename> revoked = co_await ticket.step(revokeCall);
        if (revoked)
            _load();
    });
}

// Rebuilds all tiles from _data and the current language: the introduction, a note if the map has
// no streets, the recorded pairs or a line saying there are none, then the suggestions for an
// editor. Before the first successful load it does nothing.
void StreetRenamesScreen::_show() {
    if (!_data)
        return;
    const DeliveryTexts& t = Strings::of(this).delivery();
    std::vector<GeoTile> tiles;
    tiles.push_back({.kind = GeoTile::Kind::note, .key = u"renamesIntro"_s, .title = t.renamesIntro()});
    if (_data->mapStreets == 0)
        tiles.push_back({.kind = GeoTile::Kind::note, .key = u"noMapStreets"_s, .title = t.noMapStreets()});
    const QList<StreetRename>& renames = _data->renames;
    for (const StreetRename& pair : renames) {
        const bool revoked = pair.revoked;
        QStringList source;
        // Empty parts are left out so that no stray commas appear: a title "Act" with number "12"
        // and no date gives "Act, 12".
        for (const QString& part : {pair.sourceTitle, pair.decision, pair.decidedOn})
            if (!part.isEmpty())
                source << part;
        QStringList lines;
        if (!source.isEmpty())
            lines << source.join(u", "_s);
        if (!pair.sourceUrl.isEmpty())
            lines << pair.sourceUrl;
        // A revoked pair shows the reason in place of its map state; an active one shows the state
        // only if there is a text for it.
        if (revoked)
            lines << t.revokedBecause(pair.revokeReason);
        else if (const QString state = t.mapState(pair.mapState); !state.isEmpty())
            lines << state;
        GeoTile tile{.key = u"rename-"_s + pair.oldName,
                     .title = t.renamePair(pair.oldName, pair.newName),
                     .subtitle = lines.join(u'\n'),
                     .struck = revoked};
        if (editable && !revoked) {
            tile.icon = TabroIcon::named(u"undo");
            tile.tooltip = t.revokeRename();
            // The pair is captured by value, since a reload replaces _data and with it the list
            // that the loop variable refers to.
            tile.onAction = [this, pair] { _revoke(pair); };
        }
        tiles.push_back(std::move(tile));
    }
    if (renames.isEmpty())
        tiles.push_back({.key = u"noPairs"_s, .title = t.noPairs()});
    const QList<StreetRename>& suggested = _data->suggested;
    // Suggestions are of use only to someone who can add them, so a reader gets neither the
    // heading nor the divider.
    if (editable && !suggested.isEmpty()) {
        tiles.push_back({.kind = GeoTile::Kind::divider, .key = u"suggestedDivider"_s});
        tiles.push_back(
            {.kind = GeoTile::Kind::heading, .key = u"suggestedTitle"_s, .title = t.suggestedTitle()});
        for (const StreetRename& suggestion : suggested) {
            tiles.push_back(
                {.key = u"suggested-"_s + suggestion.oldName,
                 .title = t.renamePair(suggestion.oldName, suggestion.newName),
                 .subtitle = t.suggestedLine(suggestion.sourceTitle, suggestion.decidedOn, suggestion.level),
                 .actionText = t.add(),
                 .onAction = [this, suggestion] { _add(suggestion); }});
        }
    }
    _list->setTiles(std::move(tiles));
}

void StreetRenamesScreen::apply() {
    // The stack is null until the constructor has made it, so an earlier call has nothing to
    // switch.
    if (!_stack)
        return;
    // Data is tested before the error, so a failed reload leaves the loaded list in view; the
    // retry page appears only when nothing was ever loaded.
    _stack->setCurrentWidget(_data ? _listPage : (_error ? _retry : _spinner));
    if (_addButton)
        _addButton->setVisible(bool(_data));
    _placeFloating();
}

void StreetRenamesScreen::retranslate() {
    // The texts of the tiles come from the answer and the catalogue together.
    _show();
}

void StreetRenamesScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    _placeFloating();
}

// Pins the button 24 px from the right and bottom edges. On a screen of 800 by 600 a button of 120
// by 40 goes to x = 656, y = 536. It must run again whenever the screen's size changes, and it
// raises the button so that the list does not cover it.
void StreetRenamesScreen::_placeFloating() {
    if (!_addButton)
        return;
    const QSize size = _addButton->sizeHint();
    _addButton->setGeometry(width() - size.width() - 24, height() - size.height() - 24, size.width(),
                            size.height());
    _addButton->raise();
}

void StreetRenamesScreen::showEvent(QShowEvent* event) {
    AppScreen::showEvent(event);
    followGeoBack(this, _back);
}

#include "moc_street_renames_screen.cpp"
