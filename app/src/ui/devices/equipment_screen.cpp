#include "ui/devices/equipment_screen.h"

#include "async/awaiters.h"
#include "async/owner_watch.h"
#include "i18n/strings.h"
#include "state/business_controller.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/app_foreground.h"
#include "ui/common/ask_reason.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/stack_page.h"
#include "ui/devices/device_dialogs.h"
#include "ui/devices/device_pairing.h"
#include "ui/devices/equipment_rows.h"
#include "ui/devices/printer_dialog.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QBoxLayout>
#include <QFrame>
#include <QJsonDocument>
#include <QLabel>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

QString idOf(const QJsonObject& record) {
    return record.value(u"id"_s).toString();
}

// An absent "active" counts as on.
bool isOn(const QJsonObject& record) {
    return record.value(u"active"_s) != QJsonValue(false);
}

bool isPaired(const QJsonObject& device) {
    return device.value(u"paired"_s).toBool(false);
}

std::optional<QString> textOf(const QJsonValue& value) {
    if (value.isString() && !value.toString().isEmpty())
        return value.toString();
    return std::nullopt;
}

QString joined(const QStringList& parts, const QString& separator) {
    QStringList kept;
    for (const QString& part : parts)
        if (!part.isEmpty())
            kept.append(part);
    return kept.join(separator);
}

struct EquipmentLists {
    QList<QJsonObject> devices;
    QList<QJsonObject> printers;
    QList<QJsonObject> stations;
};

// One after the other, so the three lists always come from one moment's reads.
QCoro::Task<EquipmentLists> readLists(BusinessController* c) {
    EquipmentLists lists;
    auto devicesCall = c->devices();
    lists.devices = co_await std::move(devicesCall);
    auto printersCall = c->printers();
    lists.printers = co_await std::move(printersCall);
    auto stationsCall = c->stations();
    lists.stations = co_await std::move(stationsCall);
    co_return lists;
}

// The found printers, or none at all when they cannot be read.
QCoro::Task<QList<QJsonObject>> foundOrNone(BusinessController* c) {
    try {
        auto foundCall = c->foundPrinters();
        co_return co_await std::move(foundCall);
    } catch (...) {
        co_return QList<QJsonObject>();
    }
}

// A job read that fails counts as no news.
QCoro::Task<std::optional<QJsonObject>> jobOrNone(BusinessController* c, QString jobId) {
    try {
        auto jobCall = c->printJob(jobId);
        co_return co_await std::move(jobCall);
    } catch (...) {
        co_return std::nullopt;
    }
}

bool stillPrinting(const QString& status) {
    return status == u"PENDING" || status == u"CLAIMED";
}

QString testMessage(const SettingsTexts& t, const QString& status, const QString& lastError) {
    if (status == u"SUCCEEDED")
        return t.testPrinted();
    if (stillPrinting(status))
        return t.testWaiting();
    static const QRegularExpression code(u"^[A-Z_]+: "_s);
    QString rest = lastError;
    const QRegularExpressionMatch found = code.match(rest);
    if (found.hasMatch())
        rest = rest.mid(found.capturedLength());
    rest = rest.trimmed();
    return rest.isEmpty() ? t.testFailed() : t.testFailedBecause(rest);
}

// A row's button, painted with the row; without an action it is shown disabled.
TabroCellPart rowButton(const QString& label, const QString& key, std::function<void()> action) {
    return {.key = key, .kind = TabroPartKind::button, .text = label, .tone = TabroStatus::neutral,
            .onPress = std::move(action)};
}

} // namespace

// ---- HeaderRow -------------------------------------------------------------------------------

HeaderRow::HeaderRow(QLabel* title, const QList<QWidget*>& actions, QWidget* parent)
    : QWidget(parent), _title(title), _actions(new QWidget(this)) {
    auto* row = new QHBoxLayout(_actions);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (QWidget* action : actions)
        row->addWidget(action);
    _layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(8);
    _title->setParent(this);
    _layout->addWidget(_title, 1);
    _layout->addWidget(_actions, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

bool HeaderRow::stacked() const {
    return _layout->direction() == QBoxLayout::TopToBottom;
}

void HeaderRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    _place(event->size().width());
}

void HeaderRow::_place(int width) {
    const int wanted =
        _title->fontMetrics().horizontalAdvance(_title->text()) + 16 + _actions->sizeHint().width();
    const auto direction = wanted > width ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (_layout->direction() != direction)
        _layout->setDirection(direction);
}

// ---- EquipmentScreen -------------------------------------------------------------------------

EquipmentScreen::EquipmentScreen(BusinessController& controller, EquipmentTiming timing, QWidget* parent)
    : AppScreen(controller, parent), _timing(timing), _refresh(new QTimer(this)) {
    setObjectName(u"equipmentPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _stack = new QStackedWidget(this);
    layout->addWidget(_stack);
    _refresh->setObjectName(u"equipmentRefresh"_s);
    _refresh->setInterval(_timing.refresh);
    connect(_refresh, &QTimer::timeout, this, [this] { _load(true); });
    connect(&AppForeground::instance(), &AppForeground::returned, this, [this] {
        if (isVisible())
            _load(true);
    });
    retranslate();
    apply();
    _load(false);
}

void EquipmentScreen::showEvent(QShowEvent* event) {
    AppScreen::showEvent(event);
    _refresh->start();
}

void EquipmentScreen::hideEvent(QHideEvent* event) {
    AppScreen::hideEvent(event);
    _refresh->stop();
}

void EquipmentScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    if (actionsBelow(this) != _narrow)
        _rebuild();
}

QCoro::Task<void> EquipmentScreen::load(bool quiet) {
    return calls().runAwaited(u"load"_s, [this, quiet](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The newest load wins: an older one ends at its next step.
        auto listsCall = loadGuarded(
            this, [c] { return readLists(c); }, quiet);
        const std::optional<EquipmentLists> lists = co_await ticket.step(listsCall);
        if (!lists)
            co_return;
        // Most quiet reloads bring what is shown already: the rows are made again only for a change.
        const bool changed =
            _devices != lists->devices || _printers != lists->printers || _stations != lists->stations;
        _devices = lists->devices;
        _printers = lists->printers;
        _stations = lists->stations;
        if (changed)
            _rebuild();
        auto foundCall = foundOrNone(c);
        const QList<QJsonObject> found = co_await ticket.step(foundCall);
        if (found != _found) {
            _found = found;
            _rebuild();
        }
        Q_EMIT loaded();
    });
}

void EquipmentScreen::_load(bool quiet) {
    (void)load(quiet);
}

// The page's headings and rows hold the texts and colours of the moment: both changes make
// them anew.
void EquipmentScreen::retranslate() {
    _lists = {};
    _rebuild();
}

void EquipmentScreen::restyle() {
    _lists = {};
    _rebuild();
}

QString EquipmentScreen::_stationName(const QString& id) const {
    for (const QJsonObject& station : _stations)
        if (idOf(station) == id)
            return station.value(u"name"_s).toString();
    return {};
}

void EquipmentScreen::_printer(std::optional<QJsonObject> printer) {
    calls().run(u"printer"_s, [this, printer](TabroCallTicket& ticket) -> QCoro::Task<void> {
        PrinterDialogInput input{.printer = printer, .stations = _stations};
        for (const QJsonObject& device : _devices.value_or(QList<QJsonObject>()))
            if (device.value(u"kind"_s) == u"PRINT_AGENT"_s && isOn(device))
                input.agents.append(device);
        for (const QJsonObject& found : _found)
            if (found.value(u"connection"_s) == u"USB"_s)
                input.usbPrinters.append(found);
        auto dialogCall = printerDialog(this, input);
        const std::optional<QJsonObject> body = co_await ticket.step(dialogCall);
        if (!body)
            co_return;
        BusinessController* c = &controller();
        const QJsonObject fields = *body;
        if (printer) {
            const QString id = idOf(*printer);
            const qint64 version = printer->value(u"version"_s).toInteger();
            auto saveCall =
                guard(this, [c, id, version, fields] { return c->updatePrinter(id, version, fields); });
            co_await ticket.step(saveCall);
        } else {
            auto saveCall = guard(this, [c, fields] { return c->createPrinter(fields); });
            co_await ticket.step(saveCall);
        }
        // Whatever came of the save, the list shows what the server holds now.
        _load();
    });
}

void EquipmentScreen::_addFound(const QJsonObject& found) {
    calls().run(u"addFound"_s, [this, found](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto dialogCall = addFoundDialog(this, found.value(u"label"_s).toString());
        const std::optional<QString> purpose = co_await ticket.step(dialogCall);
        if (!purpose)
            co_return;
        const SettingsTexts& t = Strings::of(this).settings();
        QJsonObject fields{{u"name"_s, t.printPurpose(*purpose)},
                           {u"purpose"_s, *purpose},
                           {u"connection"_s, found.value(u"connection"_s)},
                           {u"address"_s, found.value(u"address"_s)},
                           {u"printLanguage"_s, u"RU"_s},
                           {u"agentDeviceId"_s, found.value(u"agentDeviceId"_s)}};
        BusinessController* c = &controller();
        auto addCall = guard(this, [c, fields] { return c->createPrinter(fields); });
        const bool added = co_await ticket.step(addCall);
        if (!added)
            co_return;
        showInfo(this, Strings::of(this).settings().printerAdded());
        _load();
    });
}

void EquipmentScreen::_addDevice() {
    calls().run(u"addDevice"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const auto stations = whileOwnerLives(this, [this] { return _stations; });
        BusinessController* c = &controller();
        auto dialogCall = addDeviceDialog(this, stations, bool(c->openPlace));
        const AddDeviceAnswer answer = co_await ticket.step(dialogCall);
        if (answer.openStations) {
            if (c->openPlace)
                c->openPlace(u"settings/stations"_s, false);
            co_return;
        }
        if (!answer.device)
            co_return;
        const NewDevice device = *answer.device;
        auto createCall = guard(this, [c, device] {
            return c->createDevice(device.kind, device.name, device.stationId, device.screenTheme);
        });
        const std::optional<QJsonObject> created = co_await ticket.step(createCall);
        if (!created)
            co_return;
        auto codeCall = showPairingCode(this, *created);
        co_await ticket.step(codeCall);
        _load();
    });
}

void EquipmentScreen::_deactivate(const QJsonObject& device) {
    calls().run(u"deactivate"_s, [this, device](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SettingsTexts& t = Strings::of(this).settings();
        auto reasonCall = askReason(this, {.title = t.disconnectOf(device.value(u"name"_s).toString())});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        BusinessController* c = &controller();
        const QString id = idOf(device);
        const QString given = *reason;
        auto offCall = guard(this, [c, id, given] { return c->deactivateDevice(id, given); });
        co_await ticket.step(offCall);
        _load();
    });
}

void EquipmentScreen::_screenTheme(const QJsonObject& device) {
    calls().run(u"theme"_s, [this, device](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const std::optional<QString> stored = textOf(device.value(u"screenTheme"_s));
        auto dialogCall =
            screenThemeDialog(this, device.value(u"name"_s).toString(), stored.value_or(u"DARK"_s));
        const std::optional<QString> chosen = co_await ticket.step(dialogCall);
        // An absent stored theme differs from both, so saving it unchanged still sends it.
        if (!chosen || chosen == stored)
            co_return;
        BusinessController* c = &controller();
        const QString id = idOf(device);
        const QString theme = *chosen;
        auto themeCall = guard(this, [c, id, theme] { return c->setScreenTheme(id, theme); });
        co_await ticket.step(themeCall);
        _load();
    });
}

void EquipmentScreen::_newCode(const QJsonObject& device) {
    calls().run(u"code"_s, [this, device](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = idOf(device);
        auto codeCall = guard(this, [c, id] { return c->newPairingCode(id); });
        const std::optional<QJsonObject> answer = co_await ticket.step(codeCall);
        if (!answer)
            co_return;
        _showCode(*answer);
    });
}

void EquipmentScreen::_showCode(const QJsonObject& answer) {
    calls().run(u"showCode"_s, [this, answer](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto shownCall = showPairingCode(this, answer);
        co_await ticket.step(shownCall);
        _load();
    });
}

void EquipmentScreen::_connectBranchComputer() {
    calls().run(u"branchComputer"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto codeCall = guard(this, [c] { return c->branchSetupCode(); });
        const std::optional<QJsonObject> answer = co_await ticket.step(codeCall);
        if (!answer)
            co_return;
        auto shownCall = showBranchSetup(this, *answer);
        co_await ticket.step(shownCall);
        _load();
    });
}

void EquipmentScreen::_testPrint(const QJsonObject& printer) {
    const QString id = idOf(printer);
    if (_underTest.contains(id))
        return;
    _underTest.insert(id);
    _rebuild();
    calls().run(u"test-"_s + id, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        try {
            auto startCall = guard(this, [c, id] { return c->testPrint(id); });
            const std::optional<QJsonObject> job = co_await ticket.step(startCall);
            if (!job) {
                _underTest.remove(id);
                _rebuild();
                co_return;
            }
            const QString jobId = job->value(u"id"_s).toString();
            QString status = job->value(u"status"_s).toString();
            QString lastError = job->value(u"lastError"_s).toString();
            for (int poll = 0; poll < kTestPrintPolls && stillPrinting(status); ++poll) {
                // A closed screen ends the test here, without a message.
                auto pauseCall = sleepFor(_timing.poll);
                co_await ticket.step(pauseCall);
                auto readCall = jobOrNone(c, jobId);
                const std::optional<QJsonObject> read = co_await ticket.step(readCall);
                if (!read)
                    continue;
                status = read->value(u"status"_s).toString();
                lastError = read->value(u"lastError"_s).toString();
            }
            showInfo(this, testMessage(Strings::of(this).settings(), status, lastError));
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            _underTest.remove(id);
            _rebuild();
            throw;
        }
        _underTest.remove(id);
        _rebuild();
        Q_EMIT testEnded(id);
    });
}

EquipmentRow EquipmentScreen::_deviceRow(const QJsonObject& device, bool edgeWorks) {
    const SettingsTexts& t = Strings::of(this).settings();
    const TabroTheme& theme = this->theme();
    const QString id = idOf(device);
    const QString kind = device.value(u"kind"_s).toString();
    const bool on = isOn(device);
    const bool paired = isPaired(device);
    const bool screen = isScreenKind(kind);
    EquipmentRow row{.key = u"device-"_s + id, .iconKey = u"deviceIcon-"_s + id};
    if (on && paired) {
        row.icon = TabroIcon::named(u"check_circle");
        row.iconColor = theme.isDark() ? theme.palette.darkAccent : theme.palette.color;
    } else {
        row.icon = on ? TabroIcon::named(u"hourglass_empty") : TabroIcon::named(u"block");
        row.iconColor = theme.neutrals.outline;
    }
    QStringList parts{t.deviceKind(kind)};
    if (const std::optional<QString> station = textOf(device.value(u"stationId"_s)))
        parts.append(_stationName(*station));
    parts.append(on ? (paired ? t.devicePaired() : t.deviceWaiting()) : t.deviceOff());
    if (screen)
        parts.append(t.themeIs(textOf(device.value(u"screenTheme"_s)).value_or(u"DARK"_s)));
    if (const std::optional<QString> version = textOf(device.value(u"packageVersion"_s)))
        parts.append(t.versionIs(*version));
    if (screen && on && paired) {
        const QString route = device.value(u"route"_s).toString();
        if (route == u"EDGE")
            parts.append(t.viaEdge());
        else if (route == u"CLOUD")
            parts.append(edgeWorks ? t.viaCloudNotEdge() : t.viaCloudNoEdge());
    }
    row.first = device.value(u"name"_s).toString();
    row.firstKey = u"deviceName-"_s + id;
    row.second = joined(parts, u" · "_s);
    row.secondKey = u"deviceLine-"_s + id;
    if (on) {
        if (kind != u"POS_TILL")
            row.actions.push_back(rowButton(t.newCode(), u"newCode-"_s + id, [this, device] { _newCode(device); }));
        if (screen)
            row.actions.push_back(
                rowButton(t.screenTheme(), u"theme-"_s + id, [this, device] { _screenTheme(device); }));
        row.actions.push_back(
            rowButton(t.disconnect(), u"deactivate-"_s + id, [this, device] { _deactivate(device); }));
    }
    return row;
}

EquipmentRow EquipmentScreen::_printerRow(const QJsonObject& printer) {
    const SettingsTexts& t = Strings::of(this).settings();
    const TabroTheme& theme = this->theme();
    const QString id = idOf(printer);
    const bool on = isOn(printer);
    QStringList parts{printer.value(u"name"_s).toString(),
                      t.printPurpose(printer.value(u"purpose"_s).toString())};
    if (const std::optional<QString> station = textOf(printer.value(u"stationId"_s)))
        parts.append(t.stationOf(_stationName(*station)));
    if (printer.value(u"receiptOnSend"_s).toBool(false))
        parts.append(t.receiptOnSendShort());
    if (!on)
        parts.append(t.offLower());
    EquipmentRow row{.key = u"printer-"_s + id,
                     .icon = TabroIcon::named(u"print"),
                     .iconColor = on ? theme.neutrals.icon : theme.neutrals.outline,
                     .iconKey = u"printerIcon-"_s + id,
                     .first = joined(parts, u" · "_s),
                     .firstKey = u"printerName-"_s + id,
                     .second = joined({t.printConnection(printer.value(u"connection"_s).toString()),
                                       printer.value(u"address"_s).toString()},
                                      u" "_s),
                     .secondKey = u"printerLine-"_s + id,
                     .onTap = [this, printer] { _printer(printer); }};
    if (on) {
        const bool testing = _underTest.contains(id);
        row.actions.push_back(rowButton(t.testPrint(), u"testPrint-"_s + id,
                                        testing ? std::function<void()>() : [this, printer] { _testPrint(printer); }));
    }
    return row;
}

EquipmentRow EquipmentScreen::_foundRow(const QJsonObject& found, int index) {
    const SettingsTexts& t = Strings::of(this).settings();
    const TabroTheme& theme = this->theme();
    const QString key = QString::number(index);
    return {.key = u"found-"_s + key,
            .icon = TabroIcon::named(u"local_printshop"),
            .iconColor = theme.neutrals.outline,
            .iconKey = u"foundIcon-"_s + key,
            .first = found.value(u"label"_s).toString(),
            .firstKey = u"foundName-"_s + key,
            .second = t.foundVia(found.value(u"connection"_s).toString(), found.value(u"agentName"_s).toString()),
            .secondKey = u"foundLine-"_s + key,
            .actions = {rowButton(t.add(), u"addFound-"_s + key, [this, found] { _addFound(found); })}};
}

void EquipmentScreen::_rebuild() {
    if (!_stack)
        return;
    if (!_devices) {
        // The loader stays while the first load is failing: it holds the retry.
        if (!_page)
            replaceStackPage(_stack, _page, new PageLoading(this));
        return;
    }
    if (!_lists.devices || _narrow != actionsBelow(this))
        _buildPage();
    _fill();
}

// The rows from the lists as they are now; the page around them stays.
void EquipmentScreen::_fill() {
    bool edgeWorks = false;
    for (const QJsonObject& device : *_devices)
        edgeWorks =
            edgeWorks || (device.value(u"kind"_s) == u"BRANCH_EDGE"_s && isOn(device) && isPaired(device));
    std::vector<EquipmentRow> devices;
    devices.reserve(size_t(_devices->size()));
    for (const QJsonObject& device : *_devices)
        devices.push_back(_deviceRow(device, edgeWorks));
    std::vector<EquipmentRow> printers;
    printers.reserve(size_t(_printers.size()));
    for (const QJsonObject& printer : std::as_const(_printers))
        printers.push_back(_printerRow(printer));
    std::vector<EquipmentRow> found;
    found.reserve(size_t(_found.size()));
    for (int i = 0; i < _found.size(); ++i)
        found.push_back(_foundRow(_found[i], i));
    _lists.devices->setRows(std::move(devices), _narrow);
    _lists.printers->setRows(std::move(printers), _narrow);
    _lists.found->setRows(std::move(found), _narrow);
    _lists.noDevices->setVisible(_devices->isEmpty());
    _lists.noPrinters->setVisible(_printers.isEmpty());
    _lists.foundNone->setVisible(_found.isEmpty());
}

// The page in the texts and colours of the moment, its lists still empty.
void EquipmentScreen::_buildPage() {
    _narrow = actionsBelow(this);
    const SettingsTexts& t = Strings::of(this).settings();
    const TabroTheme& theme = this->theme();
    int scrolled = 0;
    if (auto* before = qobject_cast<QScrollArea*>(_page))
        scrolled = before->verticalScrollBar()->value();
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"equipmentScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(pagePadding(this));
    column->setSpacing(0);
    const auto heading = [&](const QString& text, const QString& key) {
        QLabel* label = tabroPlainLabel(text, 22, 700, theme.neutrals.text, key);
        return label;
    };
    const auto note = [&](const QString& text, const QString& key) {
        QLabel* label = tabroPlainLabel(text, 14, 400, theme.neutrals.muted, key);
        column->addWidget(label);
        return label;
    };
    const auto list = [&](const QString& key) {
        auto* rows = new EquipmentRows;
        rows->setObjectName(key);
        column->addWidget(rows);
        return rows;
    };

    auto* connectComputer = new TabroButton({.label = t.connectBranchComputer(),
                                             .action = [this] { _connectBranchComputer(); },
                                             .glyph = TabroIcon::named(u"computer"),
                                             .compact = true,
                                             .key = u"connectBranchComputer"_s});
    auto* addDevice = new TabroButton({.label = t.device(),
                                       .action = [this] { _addDevice(); },
                                       .glyph = TabroIcon::named(u"add"),
                                       .kind = TabroButtonKind::secondary,
                                       .compact = true,
                                       .key = u"addDevice"_s});
    auto* refresh = new QToolButton;
    refresh->setObjectName(u"equipmentReload"_s);
    refresh->setToolTip(t.refresh());
    refresh->setAccessibleName(t.refresh());
    refresh->setAutoRaise(true);
    refresh->setCursor(Qt::PointingHandCursor);
    refresh->setIcon(TabroIcon::named(u"refresh").toIcon(theme.neutrals.icon));
    refresh->setIconSize({22, 22});
    connect(refresh, &QToolButton::clicked, this, [this] { _load(false); });
    auto* devicesHeader =
        new HeaderRow(heading(Strings::of(this).sectionName(u"devices"_s), u"devicesTitle"_s),
                      {connectComputer, addDevice, refresh});
    devicesHeader->setObjectName(u"devicesHeader"_s);
    column->addWidget(devicesHeader);
    column->addSpacing(8);
    _lists.noDevices = note(t.noDevices(), u"noDevices"_s);
    _lists.devices = list(u"deviceRows"_s);

    column->addSpacing(16);
    auto* divider = new TabroDivider;
    column->addWidget(divider);
    column->addSpacing(16);

    auto* addPrinter = new TabroButton({.label = t.printer(),
                                        .action = [this] { _printer(std::nullopt); },
                                        .glyph = TabroIcon::named(u"add"),
                                        .kind = TabroButtonKind::secondary,
                                        .compact = true,
                                        .key = u"addPrinter"_s});
    auto* printersHeader = new HeaderRow(heading(t.printers(), u"printersTitle"_s), {addPrinter});
    printersHeader->setObjectName(u"printersHeader"_s);
    column->addWidget(printersHeader);
    column->addSpacing(8);
    _lists.noPrinters = note(t.noPrinters(), u"noPrinters"_s);
    _lists.printers = list(u"printerRows"_s);

    column->addSpacing(24);
    column->addWidget(tabroPlainLabel(t.foundPrinters(), 17, 600, theme.neutrals.text, u"foundTitle"_s));
    column->addSpacing(8);
    _lists.foundNone = note(t.foundPrintersNone(), u"foundNone"_s);
    _lists.found = list(u"foundRows"_s);
    column->addStretch(1);
    scroll->setWidget(body);
    replaceStackPage(_stack, _page, scroll);
    scroll->verticalScrollBar()->setValue(scrolled);
}
