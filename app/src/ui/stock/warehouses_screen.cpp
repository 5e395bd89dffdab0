/*
 * Shows a branch's warehouses as a form: rows to switch or rename them, and selects for the
 * default warehouses. load() fetches the settings and copies the defaults into _main, _receipt and
 * _stations, and _rebuild() draws the whole body from that state. The selects change those copies
 * alone until save() sends them, while adding, renaming and switching go out at once and then load
 * again. The flows run through calls() under string keys, and their awaits pass through the ticket
 * they are given.
 */
#include "ui/stock/warehouses_screen.h"

#include "api/uuid.h"
#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/stock/stock_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/stock/stock_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/name_dialog.h"
#include "ui/stock/stock_common.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// An unset choice travels through the select as an empty string, and choiceOf() turns it back: no
// value becomes "" and then no value again, while an id comes back unchanged. The empty value is
// also that of the main warehouse option in _options().
QVariant choiceValue(const std::optional<QString>& id) { return id ? QVariant(*id) : QVariant(QString()); }

std::optional<QString> choiceOf(const QVariant& value) {
    const QString id = value.toString();
    return id.isEmpty() ? std::nullopt : std::optional<QString>(id);
}

} // namespace

// The heading sits outside the scroll area, so it stays in place when _rebuild() replaces the
// body. The scroll area must exist before load() starts, as the answer is drawn into it.
WarehousesScreen::WarehousesScreen(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("warehousesScreen"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* heading = tabroMakeLabel(this, QString(), false);
    inkLabel(heading, 20, QFont::Bold, LabelInk::text);
    heading->setObjectName(QStringLiteral("warehousesTitle"));
    heading->setContentsMargins(16, 12, 16, 4);
    root->addWidget(heading);
    boundTexts(this).text(heading, &StockTexts::branchWarehouses);
    _scroll = new QScrollArea(this);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    root->addWidget(_scroll, 1);
    restyle();
    spawn(load(), QStringLiteral("warehouses load"));
}

// The one right behind adding, renaming, switching and saving. _rebuild() asks for it once and
// uses the answer for the whole body; the flows themselves do not ask again.
bool WarehousesScreen::_mayChange() const { return RightsTable::allowsAction(controller(), QStringLiteral("inventory/post")); }

QCoro::Task<void> WarehousesScreen::load() {
    // Adds, renames and switches may overlap, each reloading: the newest load wins.
    return calls().runAwaited(QStringLiteral("load"),
                              [this](TabroCallTicket& ticket) { return _loading(ticket); });
}

// Fetches the settings and starts the editable defaults afresh from them.
QCoro::Task<void> WarehousesScreen::_loading(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    auto settingsCall = guard(this, [c] { return StockApi(*c).branchWarehouseSettings(); });
    const std::optional<BranchWarehouseSettings> settings = co_await ticket.step(settingsCall);
    // Without an answer the earlier settings and the body drawn from them stay as they are.
    if (!settings)
        co_return;
    _settings = *settings;
    // These are working copies: the selects write to them, while _settings keeps what was loaded.
    _main = settings->mainWarehouseId;
    _receipt = settings->receiptWarehouseId;
    // Emptied first, so that a reload replaces the stations and does not append them a second
    // time. The order is that of the settings, and the station selects find their entry by its
    // position.
    _stations.clear();
    for (const WarehouseStation& station : settings->stations)
        _stations.append({station.stationId, station.warehouseId});
    _rebuild();
}

// Joins the state with the roles the warehouse holds. It compares with _main and _receipt, not
// with the loaded settings, so a role moves to another row as soon as it is chosen and the body
// rebuilt, before saving. An unset default equals no id and so marks no row.
QString WarehousesScreen::_note(const BranchWarehouse& warehouse) const {
    const StockTexts& t = Strings::of(this).stock();
    const QString& id = warehouse.id;
    QStringList parts{warehouse.active ? t.warehouseOn() : t.warehouseOff()};
    if (_main == id)
        parts << t.mainLower();
    if (_receipt == id)
        parts << t.receiptsHere();
    return parts.join(QStringLiteral(" · "));
}

// Lists the warehouses a select may offer; _settings must be loaded. With A on and B off, a select
// set to A offers A alone, while one set to B offers A and B, the latter with the off mark. Once B
// is given up there, the next rebuild no longer offers it. withMain puts the unset choice first.
std::vector<std::pair<QVariant, QString>> WarehousesScreen::_options(const std::optional<QString>& chosen,
                                                                     bool withMain) const {
    const StockTexts& t = Strings::of(this).stock();
    std::vector<std::pair<QVariant, QString>> options;
    if (withMain)
        options.emplace_back(QVariant(QString()), t.mainWarehouse());
    for (const BranchWarehouse& warehouse : _settings->warehouses) {
        const QString& id = warehouse.id;
        const QString& name = warehouse.name;
        if (warehouse.active)
            options.emplace_back(QVariant(id), name);
        else if (chosen == id)
            // A saved choice that was switched off stays shown, so saving keeps it.
            options.emplace_back(QVariant(id), name + QStringLiteral(" (") + t.warehouseOff().toLower() + u')');
    }
    return options;
}

// Draws the body anew from _settings, the working copies and _saving. It can be called at any
// time: before the first answer it shows the loading note. Code that changes that state has to
// call it for the change to be seen.
void WarehousesScreen::_rebuild() {
    const Strings& s = Strings::of(this);
    const StockTexts& t = s.stock();
    const bool may = _mayChange();
    // takeWidget() hands the old body over to this method, which must then dispose of it; it is
    // null when nothing was set yet.
    if (QWidget* old = _scroll->takeWidget()) {
        // Deletion waits for the event loop because a rebuild can start inside a control of this
        // very body: the save button's action leads to save(), which rebuilds at once. Hiding
        // removes the old body from view meanwhile.
        old->hide();
        old->deleteLater();
    }
    // Looks the texts up on each call. The callbacks for a language change use this and not t,
    // which serves for building alone.
    const auto stock = [this]() -> const StockTexts& { return Strings::of(this).stock(); };
    if (!_settings) {
        QWidget* loading = loadingNote(t.loadingWarehouses());
        retextOnLanguage(loading, [loading, stock] {
            if (auto* label = loading->findChild<QLabel*>())
                label->setText(stock().loadingWarehouses());
        });
        _scroll->setWidget(loading);
        return;
    }
    // Everything below is the screen's: its callbacks never outlive it.
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("warehouses"));
    auto* column = new QVBoxLayout(body);
    followStockPagePadding(column, this, 880);
    column->setSpacing(16);

    auto* head = new QHBoxLayout;
    QLabel* note = tabroMakeLabel(body, t.warehousesNote());
    note->setMaximumWidth(560);
    tabroStyleLabel(note, 14, 400, TabroTheme::of(this).neutrals.muted);
    retextOnLanguage(note, [note, stock] { note->setText(stock().warehousesNote()); });
    head->addWidget(note, 1);
    // Without the right the add, rename and save buttons are left out, while the switches and
    // selects are still drawn but get an empty change handler.
    if (may) {
        auto* addButton = new TabroButton({.label = t.newWarehouse(),
                                     .action = [this] { spawn(add(), QStringLiteral("warehouse add")); },
                                     .glyph = TabroIcon::named(u"add"),
                                     .key = QStringLiteral("addWarehouse")},
                                    body);
        retextOnLanguage(addButton, [addButton, stock] { addButton->setLabel(stock().newWarehouse()); });
        head->addWidget(addButton, 0, Qt::AlignTop);
    }
    column->addLayout(head);

    std::vector<QWidget*> rows;
    for (const BranchWarehouse& warehouse : _settings->warehouses) {
        // Copied, as the callbacks below outlive this loop and a later load replaces the list that
        // the reference points into.
        const QString id = warehouse.id;
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("warehouse-") + id);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        // Serves both the first build and a change of language. The warehouse is captured by value
        // for the same reason as the id, while the note is worked out anew on each call.
        const auto switchParams = [this, warehouse, id, may] {
            return TabroSwitchRowParams{.title = warehouse.name,
                                        .note = _note(warehouse),
                                        .value = warehouse.active,
                                        .onChanged = may ? std::function<void(bool)>([this, id](bool on) {
                                            spawn(_switch(id, on), QStringLiteral("warehouse switch"));
                                        })
                                                         : std::function<void(bool)>()};
        };
        auto* active = new TabroSwitchRow(switchParams(), row);
        active->setObjectName(QStringLiteral("warehouseActive-") + id);
        retextOnLanguage(active, [active, switchParams] { active->setParams(switchParams()); });
        line->addWidget(active, 1);
        if (may) {
            auto* edit = new TabroRoundButton(
                TabroIcon::named(u"edit").toIcon(TabroTheme::of(this).neutrals.icon), t.rename(),
                [this, id] { spawn(rename(id), QStringLiteral("warehouse rename")); }, false, row);
            edit->setObjectName(QStringLiteral("renameWarehouse-") + id);
            retextOnLanguage(edit, [edit, stock] {
                edit->setToolTip(stock().rename());
                edit->setAccessibleName(stock().rename());
            });
            line->addWidget(edit);
        }
        rows.push_back(row);
    }
    auto* list = new TabroFormSection({.title = t.warehouses(), .fields = rows}, body);
    list->setObjectName(QStringLiteral("warehouseList"));
    retextOnLanguage(list, [list, stock] { list->setTitle(stock().warehouses()); });
    column->addWidget(list);

    // A choice is read from the screen's state each time: a new language sets the same one.
    const auto select = [&](const QString& key, std::function<QString()> caption,
                            std::function<std::optional<QString>()> chosen, bool withMain,
                            std::function<void(std::optional<QString>)> set) -> QWidget* {
        // The outer lambda may capture by reference because it runs within this method, but this
        // one is kept by the language callback and so holds copies. After a change the body is
        // rebuilt because the notes in the list and the offered options depend on the choice.
        const auto params = [this, caption, chosen, withMain, set, may] {
            return TabroSelectParams{
                .value = choiceValue(chosen()),
                .options = _options(chosen(), withMain),
                .onChanged = may ? std::function<void(const QVariant&)>([this, set](const QVariant& v) {
                    set(choiceOf(v));
                    // Rebuilt later: the select itself is still handing on its change.
                    QMetaObject::invokeMethod(
                        this, [this] { _rebuild(); }, Qt::QueuedConnection);
                })
                                 : std::function<void(const QVariant&)>(),
                .label = caption()};
        };
        // Made without a parent; the field group takes it as its child, and the section below
        // takes the group as a field.
        auto* field = new TabroSelect(params());
        field->setObjectName(key);
        auto* group = new TabroFieldGroup({.label = caption(), .child = field});
        // The options hold translated words too, such as the main warehouse entry and the off
        // mark, so the select gets its full params again and not just a caption.
        retextOnLanguage(group, [field, group, params, caption] {
            field->setParams(params());
            group->setTexts(caption());
        });
        return group;
    };
    std::vector<QWidget*> defaults;
    // The main warehouse has no "main warehouse" option, as it cannot refer to itself. The receipt
    // and station selects do have it, and choosing it leaves their value unset.
    defaults.push_back(select(
        QStringLiteral("mainWarehouse"), [stock] { return stock().mainWarehouse(); }, [this] { return _main; }, false,
        [this](std::optional<QString> id) { _main = id; }));
    defaults.push_back(select(
        QStringLiteral("receiptWarehouse"), [stock] { return stock().receiptWarehouse(); },
        [this] { return _receipt; }, true, [this](std::optional<QString> id) { _receipt = id; }));
    // _stations holds just the station id and its choice, so the names for the captions are looked
    // up in the settings by id.
    QHash<QString, QString> stationNames;
    for (const WarehouseStation& station : _settings->stations)
        stationNames.insert(station.stationId, station.stationName);
    for (qsizetype i = 0; i < _stations.size(); ++i) {
        const QString station = _stations[i].first;
        const QString stationName = stationNames.value(station);
        // The position is checked on each use because a load refills _stations while the old body
        // still waits for deletion. If three stations become two, the old select at position 2
        // reads no value and writes nothing, where it would otherwise run past the end.
        defaults.push_back(select(
            QStringLiteral("stationWarehouse-") + station, [stock, stationName] { return stock().station(stationName); },
            [this, i]() -> std::optional<QString> { return i < _stations.size() ? _stations[i].second : std::nullopt; },
            true, [this, i](std::optional<QString> id) {
                if (i < _stations.size())
                    _stations[i].second = id;
            }));
    }
    auto* defaultsSection =
        new TabroFormSection({.title = t.defaults(), .note = t.defaultsNote(), .fields = defaults}, body);
    retextOnLanguage(defaultsSection, [defaultsSection, stock] {
        defaultsSection->setTitle(stock().defaults());
        defaultsSection->setNote(stock().defaultsNote());
    });
    column->addWidget(defaultsSection);
    if (may) {
        auto* saveRow = new QHBoxLayout;
        saveRow->addStretch(1);
        // While a save is under way the button is drawn with an empty action. save() rebuilds both
        // when it sets _saving and when it clears it, which brings the action back.
        auto* saveButton =
            new TabroButton({.label = s.common().save(),
                             .action = _saving ? std::function<void()>() : std::function<void()>([this] {
                                 spawn(save(), QStringLiteral("warehouse defaults"));
                             }),
                             .glyph = TabroIcon::named(u"check"),
                             .key = QStringLiteral("saveWarehouseDefaults")},
                            body);
        retextOnLanguage(saveButton,
                         [this, saveButton] { saveButton->setLabel(Strings::of(this).common().save()); });
        saveRow->addWidget(saveButton);
        column->addLayout(saveRow);
    }
    column->addStretch(1);
    // The scroll area takes ownership of the body here, until the next takeWidget().
    _scroll->setWidget(body);
}

// Sends the new state at once, with no wait for the save button. The key holds the id, so switches
// of different warehouses run under different keys.
QCoro::Task<void> WarehousesScreen::_switch(QString id, bool on) {
    return calls().runAwaited(
        QStringLiteral("switch-") + id, [this, id, on](TabroCallTicket& ticket) -> QCoro::Task<void> {
            BusinessController* c = &controller();
            auto switchCall = guard(this, [c, id, on] {
                return StockApi(*c).updateWarehouse(id, {.active = on});
            });
            const bool done = co_await ticket.step(switchCall);
            if (!done) {
                // The switch shows the loaded value again.
                _rebuild();
                co_return;
            }
            // The body is redrawn by the load, so there is no rebuild here after a success.
            auto reloadCall = load();
            co_await ticket.step(reloadCall);
        });
}

// Creates the warehouse for the add dialog and tells it whether that worked. The operation id
// comes from add(), so that repeated tries from one dialog carry the same one.
QCoro::Task<bool> WarehousesScreen::_create(TabroCallTicket& ticket, QString operationId, QString name) {
    BusinessController* c = &controller();
    auto createCall = guard(this, [c, operationId, name] { return StockApi(*c).createWarehouse(operationId, name); });
    const bool created = co_await ticket.step(createCall);
    if (!created)
        co_return false;
    // Spawned and not awaited: the dialog gets its answer without waiting for the list to be
    // fetched again.
    spawn(load(), QStringLiteral("warehouses load"));
    co_return true;
}

// Opens the name dialog, which sends the name itself through .send, so a failed try can be
// answered with false while the dialog is still in use. A run that yields no value counts as false
// too.
QCoro::Task<void> WarehousesScreen::add() {
    return calls().runAwaited(QStringLiteral("add"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const StockTexts& t = Strings::of(this).stock();
        // One id for this dialog: a retry after a lost answer is the same operation.
        const QString operationId = uuidV7();
        auto nameCall = askName(this, NameAsk{.title = t.newWarehouseTitle(),
                                              .note = t.newWarehouseNote(),
                                              .label = t.nameField(),
                                              .maxLength = 100,
                                              .confirm = t.add(),
                                              .cancel = Strings::of(this).common().cancel(),
                                              .fieldKey = QStringLiteral("warehouseName"),
                                              .confirmKey = QStringLiteral("saveWarehouse"),
                                              // A flow of its own: the dialog may be gone, and this
                                              // flow with it, before the answer comes.
                                              .send = [this, operationId](QString name) {
                                                  return valueOr(calls().runFor(QStringLiteral("create"),
                                                                                [this, operationId, name](
                                                                                    TabroCallTicket& sendTicket) {
                                                                                    return _create(sendTicket,
                                                                                                   operationId, name);
                                                                                }),
                                                                 false);
                                              }});
        // The dialog's result is not needed, as _create() has already started the reload.
        co_await ticket.step(nameCall);
    });
}

// Asks for a new name and then sends it. Before the first load there is no list to take the
// current name from, so the call ends at once with a finished task.
QCoro::Task<void> WarehousesScreen::rename(QString id) {
    if (!_settings)
        return doneTask();
    return calls().runAwaited(
        QStringLiteral("rename-") + id, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // The last of that id, as the list names it.
            QString current;
            for (const BranchWarehouse& warehouse : _settings->warehouses)
                if (warehouse.id == id)
                    current = warehouse.name;
            const Strings& s = Strings::of(this);
            // No .send is given here, unlike in add(): the dialog hands back the name and this
            // flow makes the call afterwards.
            auto nameCall = askName(this, NameAsk{.title = s.stock().warehouseName(),
                                                  .label = s.stock().nameField(),
                                                  .initial = current,
                                                  .maxLength = 100,
                                                  .confirm = s.common().save(),
                                                  .cancel = s.common().cancel(),
                                                  .needsText = false,
                                                  .fieldKey = QStringLiteral("warehouseName"),
                                                  .confirmKey = QStringLiteral("saveWarehouse")});
            const std::optional<QString> name = co_await ticket.step(nameCall);
            // needsText is false, so an empty text can come back; it is treated like a dialog
            // closed without a name, and nothing is sent. A name left as it was is still sent.
            if (!name || name->isEmpty())
                co_return;
            BusinessController* c = &controller();
            const QString newName = *name;
            auto renameCall = guard(this, [c, id, newName] {
                return StockApi(*c).updateWarehouse(id, {.name = newName});
            });
            const bool renamed = co_await ticket.step(renameCall);
            if (!renamed)
                co_return;
            auto reloadCall = load();
            co_await ticket.step(reloadCall);
        });
}

// Sends the working copies of the defaults together, whichever of them changed.
QCoro::Task<void> WarehousesScreen::save() {
    // A second call during a save does nothing, and neither does one before the settings have
    // come, when the copies hold no loaded values.
    if (_saving || !_settings)
        return doneTask();
    // Set before the rebuild, since the rebuild reads it to decide whether the button has an
    // action.
    _saving = true;
    _rebuild();
    return calls().runAwaited(QStringLiteral("save"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // A snapshot taken before the await: a select changed while the call runs does not alter
        // what is sent.
        const WarehouseDefaults body{.mainWarehouseId = _main, .receiptWarehouseId = _receipt, .stations = _stations};
        auto saveCall = guard(this, [c, body] { return StockApi(*c).saveBranchWarehouseSettings(body); });
        const bool saved = co_await ticket.step(saveCall);
        // Cleared before the result is looked at, so the button works again after a failure as
        // well. The working copies are not reset then, so the rebuilt form still shows the user's
        // choices and they can be sent again.
        _saving = false;
        _rebuild();
        if (!saved)
            co_return;
        showInfo(this, Strings::of(this).stock().defaultsSaved());
        // Loading again replaces the working copies with what the server now holds.
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
    });
}

#include "moc_warehouses_screen.cpp"
