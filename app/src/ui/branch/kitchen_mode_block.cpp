/*
 * Shows the choice of kitchen mode and, in mixed mode, one row per active station to choose
 * between screen and print. Loading fetches stations and printers together, keeps the usable ones
 * and calls apply(), which pushes the current state into the controls and rebuilds the station
 * rows when their inputs differ from the last drawing. A tapped mode is handed to the owner's
 * callback, and _mode itself changes through setKitchenMode(). A tapped station way goes through
 * _way(), which asks for a reason, saves and then loads the lists again.
 */
#include "ui/branch/kitchen_mode_block.h"

#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/settings/branch_settings_api.h"
#include "theme/tabro_theme.h"
#include "ui/branch/kitchen_block_parts.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/page_loading.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "widgets/components.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The order here is the order of the segments, and the same strings are compared in apply() and
// _drawStations(), so a changed value has to change there too.
const QStringList kModes{u"KDS"_s, u"PRINT_ONLY"_s, u"MIXED"_s};
const QStringList kWays{u"SCREEN"_s, u"PRINT"_s};

// Both lists come back as one result: if either request throws, neither list is returned, and
// stations are not paired with printers from another load.
struct KitchenLists {
    QList<KitchenStation> stations;
    QList<Printer> printers;
};

// Stations first, then printers, as one action.
QCoro::Task<KitchenLists> loadLists(BusinessController* c) {
    KitchenLists lists;
    auto stationsCall = BranchSettingsApi::kitchenStations(*c);
    lists.stations = co_await std::move(stationsCall);
    auto printersCall = BranchSettingsApi::printers(*c);
    lists.printers = co_await std::move(printersCall);
    co_return lists;
}

// Anything other than "PRINT" reads as "SCREEN", so the result is one of kWays and a segment can
// be selected for it.
QString wayOf(const KitchenStation& station) {
    return station.delivery == u"PRINT"_s ? u"PRINT"_s : u"SCREEN"_s;
}

} // namespace

KitchenModeBlock::KitchenModeBlock(BusinessController& controller, QString kitchenMode, ModeCallback onMode,
                                   QWidget* parent)
    : AppScreen(controller, parent), _mode(std::move(kitchenMode)), _onMode(std::move(onMode)) {
    setObjectName(u"kitchenModeBlock"_s);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(24);
    auto* column = new QWidget(this);
    column->setMaximumWidth(720);
    auto* lines = new QVBoxLayout(column);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(8);
    BoundTexts& texts = boundTexts(this);
    QLabel* title = texts.text(tabroMakeLabel(column, {}), &SettingsTexts::kitchenModeTitle);
    inkLabel(title, 16, 600, LabelInk::text);
    _modes = new TabroSegmented({}, column);
    _modes->setObjectName(u"kitchenMode"_s);
    _hint = tabroMakeLabel(column, {});
    _hint->setObjectName(u"kitchenModeHint"_s);
    inkLabel(_hint, 13, 400, LabelInk::muted);
    QLabel* keeps = texts.text(tabroMakeLabel(column, {}), &SettingsTexts::kitchenModeKeeps);
    keeps->setObjectName(u"kitchenModeKeeps"_s);
    inkLabel(keeps, 12, 400, LabelInk::muted);
    lines->addWidget(title);
    lines->addWidget(_modes);
    lines->addWidget(_hint);
    lines->addWidget(keeps);

    // Not a stacked widget: that takes the height of its tallest page.
    _stationsPlace = new QWidget(column);
    auto* place = new QVBoxLayout(_stationsPlace);
    place->setContentsMargins(0, 0, 0, 0);
    // The loading sign and the stations card share this place; apply() shows the sign until a list
    // of stations is there, and the card from then on.
    _loading = new PageLoading(this);
    _loading->setMinimumHeight(120);
    place->addWidget(_loading);
    auto* inner = new QWidget;
    _stationsLayout = new QVBoxLayout(inner);
    _stationsLayout->setContentsMargins(0, 0, 0, 0);
    _stationsLayout->setSpacing(4);
    QLabel* stationsTitle = texts.text(tabroMakeLabel(inner, {}), &SettingsTexts::stationWays);
    inkLabel(stationsTitle, 14, 600, LabelInk::text);
    _stationsLayout->addWidget(stationsTitle);
    auto* card = new TabroCard({.child = inner});
    card->setObjectName(u"stationWays"_s);
    _stationsCard = card;
    place->addWidget(card);
    lines->addWidget(_stationsPlace);
    lines->addStretch(1);
    outer->addWidget(column, 1);

    auto* howInner = new QWidget;
    auto* howLines = new QVBoxLayout(howInner);
    howLines->setContentsMargins(0, 0, 0, 0);
    QLabel* howTitle = texts.text(tabroMakeLabel(howInner, {}), &SettingsTexts::kitchenModeHowTitle);
    inkLabel(howTitle, 14, 600, LabelInk::text);
    _howLines = tabroMakeLabel(howInner, {});
    _howLines->setObjectName(u"kitchenModeHowLines"_s);
    inkLabel(_howLines, 13, 400, LabelInk::text);
    howLines->addWidget(howTitle);
    howLines->addWidget(_howLines);
    howLines->addStretch(1);
    _how = new TabroCard({.child = howInner});
    _how->setObjectName(u"kitchenModeHow"_s);
    // apply() measures the wrapped text for this width, so the width has to be fixed before the
    // first apply().
    _how->setFixedWidth(300);
    _how->hide();
    outer->addWidget(_how, 0, Qt::AlignTop);
    outer->addStretch(0);

    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    retranslate();
    apply();
    // Comes after all the widgets are made, because a finished load calls apply(), which touches
    // nearly all of them.
    _load();
}

// The new mode is shown at once with the lists already held, then the lists are fetched again.
// Going from "KDS" to "MIXED" can therefore draw rows before the new answer arrives. The same mode
// again does nothing.
void KitchenModeBlock::setKitchenMode(const QString& mode) {
    if (mode == _mode)
        return;
    _mode = mode;
    apply();
    _load();
}

// A printer tied to the station wins over one tied to none, wherever they stand in the list;
// within each pass the first match is taken. With printer A tied to no station and B tied to
// station 1, station 1 gets B and station 2 gets A. With B alone, station 2 gets nothing.
std::optional<Printer> KitchenModeBlock::_printerOf(const KitchenStation& station) const {
    for (const Printer& printer : _printers)
        if (printer.stationId == station.id)
            return printer;
    for (const Printer& printer : _printers)
        if (!printer.stationId)
            return printer;
    return std::nullopt;
}

void KitchenModeBlock::_way(const KitchenStation& station, const QString& way) {
    // Tapping the way already in force asks for no reason and sends nothing.
    if (way == wayOf(station))
        return;
    // Copied because station may belong to the closure of the deferred tap, which can be gone
    // while the coroutine still waits for the reason or the server.
    const QString id = station.id;
    const QString name = station.name;
    // The station's id is part of the key, so each station's change is told apart from the others
    // and from "load".
    calls().run(u"way:"_s + id, [this, id, name, way](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto changeCall =
            changeKitchenStation(this, &controller(), ticket,
                                 {.id = id,
                                  .title = Strings::of(this).settings().stationWayReason(name, way),
                                  .edit = {.delivery = way}});
        const bool done = co_await ticket.step(changeCall);
        // The held lists are not edited here: the row shows the new way once the reload brings it
        // back. A declined reason or a failed save leaves them as they are.
        if (done)
            _load();
    });
}

void KitchenModeBlock::_load() {
    calls().run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto listsCall = guard(this, [c] { return loadLists(c); });
        const std::optional<KitchenLists> lists = co_await ticket.step(listsCall);
        // Without a result, the stations and printers of the last successful load stay in place.
        if (!lists)
            co_return;
        QList<KitchenStation> stations;
        for (const KitchenStation& station : lists->stations)
            if (station.active)
                stations.append(station);
        QList<Printer> printers;
        // Filtering here means _printerOf() can take any entry as a working kitchen printer
        // without checking again.
        for (const Printer& printer : lists->printers)
            if (printer.purpose == u"KITCHEN"_s && printer.active)
                printers.append(printer);
        // Both lists are replaced before apply(), so the rows are drawn once from a matching pair.
        // An empty list still counts as loaded and ends the loading sign.
        _stations = stations;
        _printers = printers;
        apply();
    });
}

void KitchenModeBlock::retranslate() {
    // The headings and the station rows are bound; the mode's choices are worded by apply().
    apply();
}

// The explanation stands beside the block on a wide page only.
void KitchenModeBlock::widthChanged(WidthClass now) {
    _how->setVisible(now == WidthClass::wide);
}

// Can be called at any time and repeatedly: it derives everything from _mode, the lists, the
// rights, the language and the page width.
void KitchenModeBlock::apply() {
    const SettingsTexts& t = Strings::of(this).settings();
    const bool can = BranchSettingsApi::canManageKitchen(controller());
    TabroSegmented::Params modes{.selected = _mode};
    for (const QString& mode : kModes)
        modes.segments.push_back({.value = mode, .label = t.kitchenMode(mode), .key = u"mode-"_s + mode});
    // Without the right to manage the kitchen no handler is set, so the control shows the mode but
    // reports no choice.
    if (can)
        modes.onChanged = [this](const QVariant& value) {
            const QString mode = value.toString();
            // Deferred because the callback may lead back through setKitchenMode() to apply(),
            // which gives new params to the very control being tapped.
            kitchenLater(this, [this, mode] {
                if (_onMode)
                    _onMode(mode);
            });
        };
    _modes->setParams(std::move(modes));
    _hint->setText(t.kitchenModeHint(_mode));
    QStringList how;
    for (const QString& line : t.kitchenModeHow(_mode))
        how << u"• "_s + line;
    _howLines->setText(how.join(u'\n'));
    // Its height for its own width: the hint of wrapped lines alone would make the row taller.
    _how->setFixedHeight(_how->layout()->totalHeightForWidth(_how->width()));
    _how->setVisible(wideWidth());
    const bool mixed = _mode == u"MIXED"_s;
    _stationsPlace->setVisible(mixed);
    _loading->setVisible(!_stations);
    _stationsCard->setVisible(_stations.has_value());
    // The rows are made once per list of stations and printers; a new language re-words them.
    const Drawn drawn{.stations = _stations, .printers = _printers, .mode = _mode, .can = can};
    // Rights belong to the comparison because the rows get their handlers when drawn. When nothing
    // differs, the rows and the focus in them stay untouched.
    if (drawn != _drawn) {
        _drawn = drawn;
        _drawStations();
    }
}

void KitchenModeBlock::_drawStations() {
    // Dropped before the checks below, so leaving mixed mode removes the rows rather than just
    // hiding them.
    kitchenDrop(_rows);
    if (!_stations || _mode != u"MIXED"_s)
        return;
    const SettingsTexts& t = Strings::of(this).settings();
    const bool can = BranchSettingsApi::canManageKitchen(controller());
    _rows = new QWidget;
    auto* rows = new QVBoxLayout(_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // An empty list means the load found no active station and gets a line of its own; a list not
    // yet loaded has already returned above.
    if (_stations->isEmpty()) {
        auto* none = boundTexts(this).text(inkedLabel(_rows, {}, 13, 400, LabelInk::muted, u"noKitchenStations"_s),
                                           &SettingsTexts::noKitchenStations);
        rows->addWidget(none);
    }
    bool first = true;
    // QList shares its data between copies, so reading it as const keeps the loop from detaching a
    // copy of its own.
    for (const KitchenStation& station : std::as_const(*_stations)) {
        if (!first)
            rows->addWidget(kitchenDivider(_rows));
        first = false;
        const QString& id = station.id;
        const QString way = wayOf(station);
        auto* row = new KitchenSplitRow(u"station-"_s + id, 480, 220, _rows);
        row->title()->setText(station.name);
        const std::optional<Printer> printer = way == u"SCREEN"_s ? std::nullopt : _printerOf(station);
        // Holds copies of the way and the printer, so the note can be worded again in a new
        // language after this loop has ended.
        const auto subtitleOf = [way, printer](const SettingsTexts& now) {
            if (way == u"SCREEN"_s)
                return now.stationOnScreen();
            return printer ? now.stationPrintedBy(printer->name) : now.stationNoPrinter();
        };
        row->subtitle()->setText(subtitleOf(t));
        // Warns when the station is set to print and neither a printer of its own nor a general
        // one was found.
        row->setWarning(way != u"SCREEN"_s && !printer);
        auto* side = new QVBoxLayout(row->side());
        side->setContentsMargins(0, 0, 0, 0);
        TabroSegmented::Params ways{.selected = way, .compact = true, .expand = true};
        for (const QString& each : kWays)
            ways.segments.push_back(
                {.value = each, .label = t.stationWay(each), .key = u"stationWay-"_s + id + u'-' + each});
        // The handler keeps its own copy of the station, since a later load replaces the list this
        // loop reads from.
        if (can)
            ways.onChanged = [this, station](const QVariant& value) {
                const QString tapped = value.toString();
                kitchenLater(this, [this, station, tapped] { _way(station, tapped); });
            };
        auto* choice = new TabroSegmented(std::move(ways), row->side());
        choice->setObjectName(u"stationWay-"_s + id);
        // The row re-words itself: a focused choice keeps the focus.
        retextOnLanguage(row, [this, row, choice, subtitleOf] {
            const SettingsTexts& now = Strings::of(this).settings();
            row->subtitle()->setText(subtitleOf(now));
            // The lambda borrows now by reference, which holds because kitchenRelabel() calls it
            // before returning.
            kitchenRelabel(choice, [&now](const QString& value) { return now.stationWay(value); });
        });
        side->addWidget(choice);
        rows->addWidget(row);
    }
    // The container has no parent until it is added here, already filled; from then on the card's
    // inner widget owns it until kitchenDrop() takes it out.
    _stationsLayout->addWidget(_rows);
}

#include "moc_kitchen_mode_block.cpp"
