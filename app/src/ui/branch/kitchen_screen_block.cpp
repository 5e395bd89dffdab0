/*
 * Draws the branch's marks choice, the choice of who marks an order ready, and a foldable list of
 * stations with their own marks. apply() derives what is shown from the settings, the loaded
 * stations and the open flag. A branch-wide pick asks for a reason and leaves through the
 * callback, so it takes effect here only when setSettings() brings it back. A station's pick is
 * sent by the block itself, which then loads the stations again. The station rows are rebuilt only
 * when the data they were made from differs.
 */
#include "ui/branch/kitchen_screen_block.h"

#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/settings/branch_settings_api.h"
#include "theme/tabro_theme.h"
#include "ui/branch/kitchen_block_parts.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"
#include "ui/common/guard.h"
#include "ui/common/retext.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The stored values, in the order of their segments; the labels come from the texts, so these
// strings must stay as the API knows them.
const QStringList kMarks{u"DISHES"_s, u"ORDERS"_s};
const QStringList kReadyBy{u"KITCHEN"_s, u"TILL"_s};

} // namespace

KitchenScreenBlock::KitchenScreenBlock(BusinessController& controller, BranchSettings settings,
                                       SaveCallback onSave, QWidget* parent)
    : AppScreen(controller, parent), _settings(std::move(settings)), _onSave(std::move(onSave)) {
    setObjectName(u"kitchenScreenBlock"_s);
    setMaximumWidth(720);
    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(8);
    BoundTexts& texts = boundTexts(this);
    QLabel* title = texts.text(tabroMakeLabel(this, {}), &SettingsTexts::kdsMarksTitle);
    inkLabel(title, 16, 600, LabelInk::text);
    _marksChoice = new TabroSegmented({}, this);
    _marksChoice->setObjectName(u"kdsMarks"_s);
    _marksHint = tabroMakeLabel(this, {});
    _marksHint->setObjectName(u"kdsMarksHint"_s);
    inkLabel(_marksHint, 13, 400, LabelInk::muted);
    lines->addWidget(title);
    lines->addWidget(_marksChoice);
    lines->addWidget(_marksHint);

    auto* ready = new QWidget;
    auto* readyLines = new QVBoxLayout(ready);
    readyLines->setContentsMargins(0, 0, 0, 0);
    readyLines->setSpacing(8);
    QLabel* readyTitle = texts.text(tabroMakeLabel(ready, {}), &SettingsTexts::readyByTitle);
    inkLabel(readyTitle, 14, 600, LabelInk::text);
    _assembler = texts.text(tabroMakeLabel(ready, {}), &SettingsTexts::readyByAssembler);
    _assembler->setObjectName(u"readyByAssembler"_s);
    inkLabel(_assembler, 13, 400, LabelInk::muted);
    _readyChoice = new TabroSegmented({}, ready);
    _readyChoice->setObjectName(u"orderReadyBy"_s);
    _readyHint = tabroMakeLabel(ready, {});
    _readyHint->setObjectName(u"readyByHint"_s);
    inkLabel(_readyHint, 13, 400, LabelInk::muted);
    readyLines->addWidget(readyTitle);
    readyLines->addWidget(_assembler);
    readyLines->addWidget(_readyChoice);
    readyLines->addWidget(_readyHint);
    _readyCard = new TabroCard({.child = ready});
    _readyCard->setObjectName(u"readyByCard"_s);
    lines->addWidget(_readyCard);

    _perStation = new TabroButton({.kind = TabroButtonKind::row, .key = u"perStation"_s});
    lines->addWidget(_perStation, 0, Qt::AlignLeft);
    auto* perStation = new QWidget;
    _stationLayout = new QVBoxLayout(perStation);
    _stationLayout->setContentsMargins(0, 0, 0, 0);
    _stationLayout->setSpacing(0);
    _stationCard = new TabroCard({.child = perStation});
    _stationCard->setObjectName(u"stationMarks"_s);
    lines->addWidget(_stationCard);
    QLabel* keeps = texts.text(tabroMakeLabel(this, {}), &SettingsTexts::kdsMarksKeeps);
    keeps->setObjectName(u"kdsMarksKeeps"_s);
    inkLabel(keeps, 12, 400, LabelInk::muted);
    lines->addWidget(keeps);

    // apply() selects the stored values, so a changed signal also puts back a pick that has not
    // been saved.
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    // Has to follow the creation of the widgets, since apply() writes to them. No station is
    // loaded yet, so the per-station button and card start hidden.
    retranslate();
    _load();
}

void KitchenScreenBlock::setSettings(const BranchSettings& settings) {
    // Compared before the assignment, after which both sides would be equal.
    const bool marksChanged = settings.kdsMarks != _settings.kdsMarks;
    _settings = settings;
    apply();
    // The stations' resulting marks come with the stations: after a change from DISHES to ORDERS,
    // those following the branch may still carry DISHES until this load ends.
    if (marksChanged)
        _load();
}

QString KitchenScreenBlock::_marks() const {
    return _settings.kdsMarks.value_or(u"DISHES"_s);
}

// ASSEMBLY stands for a missing value and is not among the offered segments, so with nothing
// stored picking either KITCHEN or TILL counts as a change.
QString KitchenScreenBlock::_readyBy() const {
    return _settings.orderReadyBy.value_or(u"ASSEMBLY"_s);
}

bool KitchenScreenBlock::_separate() const {
    return _settings.separateAssembly;
}

// Picking the current value ends before a reason is asked for.
void KitchenScreenBlock::_setMarks(const QString& value) {
    if (value == _marks())
        return;
    calls().run(u"marks"_s, [this, value](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SettingsTexts& t = Strings::of(this).settings();
        auto reasonCall = askReason(this, {.title = t.kdsMarksReason(t.kdsMarks(value))});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        // No reason means nothing is sent. The change names only the marks and the reason, and
        // _settings keeps its old value until the card returns new ones.
        if (reason && _onSave)
            _onSave({.kdsMarks = value, .reason = reason});
    });
}

// Takes the same path as _setMarks() under its own call key, comparing with the fallback value
// when nothing is stored.
void KitchenScreenBlock::_setReadyBy(const QString& value) {
    if (value == _readyBy())
        return;
    calls().run(u"readyBy"_s, [this, value](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SettingsTexts& t = Strings::of(this).settings();
        auto reasonCall = askReason(this, {.title = t.readyByReason(t.readyBy(value))});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (reason && _onSave)
            _onSave({.orderReadyBy = value, .reason = reason});
    });
}

// Compares with the station's own value, not the one shown. A station that follows a DISHES branch
// has no own value, so setting DISHES on it is a change and pins it there even if the branch later
// moves to ORDERS.
void KitchenScreenBlock::_setStation(const KitchenStation& station, std::optional<QString> value) {
    if (value == station.kdsMarks)
        return;
    // The id and name are copied for the coroutine, which can outlast the station passed in.
    const QString id = station.id;
    const QString name = station.name;
    calls().run(u"station:"_s + id, [this, id, name, value](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SettingsTexts& t = Strings::of(this).settings();
        // A null is sent as it is: the station follows the branch again.
        auto changeCall =
            changeKitchenStation(this, &controller(), ticket,
                                 {.id = id,
                                  .title = t.stationReason(name, value ? t.kdsMarks(*value) : t.asBranch()),
                                  .edit = {.kdsMarks = value}});
        // Only a completed change loads the stations again; otherwise the rows keep what they had.
        const bool done = co_await ticket.step(changeCall);
        if (done)
            _load();
    });
}

void KitchenScreenBlock::_load() {
    calls().run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto stationsCall = guard(this, [c] { return BranchSettingsApi::kitchenStations(*c); });
        const std::optional<QList<KitchenStation>> loaded = co_await ticket.step(stationsCall);
        // A failed load keeps the stations of the previous one.
        if (!loaded)
            co_return;
        QList<KitchenStation> kept;
        for (const KitchenStation& station : *loaded) {
            // Stations that receive by PRINT are left out along with the inactive ones, so a card
            // can stay hidden although the branch has stations.
            if (!station.active || station.receives == u"PRINT"_s)
                continue;
            kept.append(station);
            // A station with its own value opens the card; a load never closes it.
            if (station.kdsMarks)
                _perStationOpen = true;
        }
        _stations = kept;
        apply();
    });
}

void KitchenScreenBlock::retranslate() {
    // The headings and the station rows are bound; the marks' choices are worded by apply().
    apply();
}

// Can be repeated at any time after construction: it rewrites the choices and hints in full, and
// leaves the station rows alone unless their inputs changed.
void KitchenScreenBlock::apply() {
    const SettingsTexts& t = Strings::of(this).settings();
    const bool can = BranchSettingsApi::canManageKitchen(controller());
    const QString marks = _marks();
    TabroSegmented::Params choice{.selected = marks};
    for (const QString& value : kMarks)
        choice.segments.push_back(
            {.value = value, .label = t.kdsMarks(value), .key = u"kdsMarks-"_s + value});
    // Without the right the choice still shows the mode but gets no handler.
    if (can)
        choice.onChanged = [this](const QVariant& value) {
            // Read out before deferring, because the QVariant reference is only good during the
            // callback.
            const QString tapped = value.toString();
            kitchenLater(this, [this, tapped] { _setMarks(tapped); });
        };
    _marksChoice->setParams(std::move(choice));
    _marksHint->setText(t.kdsMarksHint(marks));

    // One station is enough: with the branch on DISHES and a single station whose marks are
    // ORDERS, the ready card is shown. A station without resulting marks does not count.
    bool ordersSomewhere = marks == u"ORDERS"_s;
    for (const KitchenStation& station : std::as_const(_stations))
        ordersSomewhere = ordersSomewhere || station.marks == u"ORDERS"_s;
    _readyCard->setVisible(ordersSomewhere);
    // With separate assembly the fixed line replaces the choice and its hint. The hidden choice is
    // still filled below, so it is current when it comes back.
    const bool separate = _separate();
    _assembler->setVisible(separate);
    _readyChoice->setVisible(!separate);
    _readyHint->setVisible(!separate);
    const QString readyBy = _readyBy();
    TabroSegmented::Params ready{.selected = readyBy};
    for (const QString& value : kReadyBy)
        ready.segments.push_back({.value = value, .label = t.readyBy(value), .key = u"readyBy-"_s + value});
    if (can)
        ready.onChanged = [this](const QVariant& value) {
            const QString tapped = value.toString();
            kitchenLater(this, [this, tapped] { _setReadyBy(tapped); });
        };
    _readyChoice->setParams(std::move(ready));
    _readyHint->setText(t.readyByHint(readyBy));

    const bool any = !_stations.isEmpty();
    _perStation->setVisible(any);
    _perStation->setParams(
        {.label = t.kdsMarksPerStation(),
         .action =
             [this] {
                 kitchenLater(this, [this] {
                     // The fold is a matter of view only and is not saved. As part of Drawn it
                     // makes the next apply() build or remove the rows.
                     _perStationOpen = !_perStationOpen;
                     apply();
                 });
             },
         .glyph = _perStationOpen ? TabroIcon::named(u"expand_less") : TabroIcon::named(u"expand_more"),
         .kind = TabroButtonKind::row,
         .key = u"perStation"_s});
    _stationCard->setVisible(any && _perStationOpen);
    // The rows are made once per list of stations and the branch's marks; a new language
    // re-words them.
    const Drawn drawn{.stations = _stations, .marks = marks, .open = _perStationOpen, .can = can};
    // _drawn is empty at first, so the first pass always differs. The right is compared as well,
    // since the handlers are set only while the rows are being built.
    if (drawn != _drawn) {
        _drawn = drawn;
        _drawStations();
    }
}

void KitchenScreenBlock::_drawStations() {
    // Dropped before the early return, so folding the card or losing the last station removes the
    // old rows too.
    kitchenDrop(_rows);
    if (_stations.isEmpty() || !_perStationOpen)
        return;
    const SettingsTexts& t = Strings::of(this).settings();
    const bool can = BranchSettingsApi::canManageKitchen(controller());
    _rows = new QWidget;
    auto* rows = new QVBoxLayout(_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    bool first = true;
    for (const KitchenStation& station : std::as_const(_stations)) {
        if (!first)
            rows->addWidget(kitchenDivider(_rows));
        first = false;
        const QString& id = station.id;
        const std::optional<QString> own = station.kdsMarks;
        // The resulting marks win, then the station's own value, then the branch's: with neither
        // of the first two and a DISHES branch, DISHES is selected.
        const QString shown = station.marks.value_or(own.value_or(_marks()));
        auto* row = new KitchenSplitRow(u"stationMarksRow-"_s + id, 520, 260, _rows);
        row->title()->setText(station.name);
        // One function words the subtitle now and after a language change; it captures by value
        // because it runs long after this loop.
        const auto subtitleOf = [own, shown](const SettingsTexts& now) {
            return own ? now.stationOwnMarks() : now.stationAsBranch(now.kdsMarks(shown));
        };
        row->subtitle()->setText(subtitleOf(t));
        auto* side = new QVBoxLayout(row->side());
        side->setContentsMargins(0, 0, 0, 0);
        side->setSpacing(4);
        TabroSegmented::Params choice{.selected = shown, .compact = true, .expand = true};
        for (const QString& value : kMarks)
            choice.segments.push_back({.value = value,
                                       .label = t.kdsMarksShort(value),
                                       .key = u"stationMarks-"_s + id + u'-' + value});
        // The whole station is captured, as _stations may be replaced before the deferred call
        // runs.
        if (can)
            choice.onChanged = [this, station](const QVariant& value) {
                const QString tapped = value.toString();
                kitchenLater(this, [this, station, tapped] { _setStation(station, tapped); });
            };
        auto* segmented = new TabroSegmented(std::move(choice), row->side());
        segmented->setObjectName(u"stationMarks-"_s + id);
        side->addWidget(segmented);
        TabroButton* asBranchButton = nullptr;
        // Only a station with its own value has something to give up. Without the right the button
        // is shown with no action.
        if (own) {
            TabroButtonParams asBranch{
                .label = t.asBranch(), .kind = TabroButtonKind::row, .key = u"stationAsBranch-"_s + id};
            if (can)
                asBranch.action = [this, station] {
                    kitchenLater(this, [this, station] { _setStation(station, std::nullopt); });
                };
            asBranchButton = new TabroButton(asBranch, row->side());
            side->addWidget(asBranchButton, 0, Qt::AlignLeft);
        }
        // The row re-words itself: a focused choice keeps the focus.
        retextOnLanguage(row, [this, row, segmented, asBranchButton, subtitleOf] {
            // The texts are fetched anew, since the ones used for building belong to the language
            // of that time.
            const SettingsTexts& now = Strings::of(this).settings();
            row->subtitle()->setText(subtitleOf(now));
            kitchenRelabel(segmented, [&now](const QString& value) { return now.kdsMarksShort(value); });
            if (asBranchButton)
                asBranchButton->setLabel(now.asBranch());
        });
        rows->addWidget(row);
    }
    _stationLayout->addWidget(_rows);
}

#include "moc_kitchen_screen_block.cpp"
