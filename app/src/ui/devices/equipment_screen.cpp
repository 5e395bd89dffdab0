/*
 * Shows a branch's devices, its printers and the printers found nearby, and runs the changes made
 * to them. load() reads the lists into members, _rebuild() builds the page once they have arrived,
 * and _fill() turns them into painted rows. A press on a row or button starts a keyed call that
 * typically asks in a dialog, sends the change through guard() and loads again, so the rows come
 * from what was read and not from what was typed. Quiet reloads run on a timer while the screen is
 * shown and when the app returns to the foreground.
 */
#include "ui/devices/equipment_screen.h"

#include "async/awaiters.h"
#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/settings/devices_api.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/app_foreground.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/stack_page.h"
#include "ui/common/theme_inks.h"
#include "ui/devices/device_dialogs.h"
#include "ui/devices/device_pairing.h"
#include "ui/devices/equipment_rows.h"
#include "ui/devices/printer_dialog.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Empty parts are dropped before joining, so no separator stands alone: "Kitchen", "" and "Paired"
// give "Kitchen · Paired".
QString joined(const QStringList& parts, const QString& separator) {
    QStringList kept;
    for (const QString& part : parts)
        if (!part.isEmpty())
            kept.append(part);
    return kept.join(separator);
}

struct EquipmentLists {
    QList<Device> devices;
    QList<Printer> printers;
    QList<ProductionStation> stations;
};

// One after the other, so the three lists always come from one moment's reads.
QCoro::Task<EquipmentLists> readLists(BusinessController* c) {
    const DevicesApi api(*c);
    // Filled step by step and returned only at the end; a read that throws leaves no half-filled
    // set behind.
    EquipmentLists lists;
    auto devicesCall = api.devices();
    lists.devices = co_await std::move(devicesCall);
    auto printersCall = api.printers();
    lists.printers = co_await std::move(printersCall);
    auto stationsCall = api.stations();
    lists.stations = co_await std::move(stationsCall);
    co_return lists;
}

// The found printers, or none at all when they cannot be read.
QCoro::Task<QList<FoundPrinter>> foundOrNone(BusinessController* c) {
    try {
        auto foundCall = DevicesApi(*c).foundPrinters();
        co_return co_await std::move(foundCall);
    } catch (...) {
        // The failure stops here, so load() keeps the devices and printers it has already stored,
        // and only the found section turns empty.
        co_return QList<FoundPrinter>();
    }
}

// A job read that fails counts as no news.
QCoro::Task<std::optional<PrinterJob>> jobOrNone(BusinessController* c, QString jobId) {
    // nullopt lets the polling in _testPrint go on with the status it knew before.
    try {
        auto jobCall = DevicesApi(*c).printJob(jobId);
        co_return co_await std::move(jobCall);
    } catch (...) {
        co_return std::nullopt;
    }
}

QString testMessage(const SettingsTexts& t, const PrinterJob& job) {
    // The order decides the wording: success first, then a job still pending after the last poll,
    // and whatever else is left counts as failed.
    if (job.status == u"SUCCEEDED")
        return t.testPrinted();
    if (job.pending())
        return t.testWaiting();
    // Cuts a leading code in capitals: "PAPER_OUT: no paper" becomes "no paper", while "Paper:
    // none" stays whole because of its small letters.
    static const QRegularExpression code(u"^[A-Z_]+: "_s);
    QString rest = job.lastError;
    const QRegularExpressionMatch found = code.match(rest);
    if (found.hasMatch())
        rest = rest.mid(found.capturedLength());
    rest = rest.trimmed();
    // An error that was only a code, such as "PAPER_OUT: ", leaves nothing to quote and gets the
    // plain failure text.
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
    // The buttons share one inner widget, so turning the outer layout moves them as a group and
    // they stay side by side.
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
    // A title of 180 and buttons of 300 want 180 + 16 + 300 = 496: at a width of 500 they share a
    // line, at 480 the buttons go below.
    const int wanted =
        _title->fontMetrics().horizontalAdvance(_title->text()) + 16 + _actions->sizeHint().width();
    const auto direction = wanted > width ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    // The direction is set only when it flips, so an ordinary resize does not disturb the layout
    // again.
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
    // Only connected here; showEvent starts the timer and hideEvent stops it, so a hidden screen
    // does not poll.
    connect(_refresh, &QTimer::timeout, this, [this] { _load(true); });
    connect(&AppForeground::instance(), &AppForeground::returned, this, [this] {
        if (isVisible())
            _load(true);
    });
    // With no devices read yet this puts up the loader, so it is in place before the first load
    // starts. That load is not quiet, unlike the timer's.
    _rebuild();
    apply();
    _load(false);
}

void EquipmentScreen::showEvent(QShowEvent* event) {
    AppScreen::showEvent(event);
    // start() on a running timer begins the interval anew, so a repeated show event does no harm.
    _refresh->start();
}

void EquipmentScreen::hideEvent(QHideEvent* event) {
    AppScreen::hideEvent(event);
    _refresh->stop();
}

// The rows take the new width's layout; the page around them stays.
void EquipmentScreen::widthChanged(WidthClass) {
    // _narrow is the layout _fill() last used. A change between two classes that are both not
    // narrow leaves the rows alone, and before the page exists there is nothing to fill.
    if (_lists.devices && (widthClass() == WidthClass::narrow) != _narrow)
        _fill();
}

QCoro::Task<void> EquipmentScreen::load(bool quiet) {
    return calls().runAwaited(u"load"_s, [this, quiet](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The newest load wins: an older one ends at its next step.
        auto listsCall = loadGuarded(
            this, [c] { return readLists(c); }, quiet);
        const std::optional<EquipmentLists> lists = co_await ticket.step(listsCall);
        // Without an answer the lists shown so far stay, and the load ends without the loaded
        // signal.
        if (!lists)
            co_return;
        // Most quiet reloads bring what is shown already: the rows are made again only for a change.
        const bool changed =
            _devices != lists->devices || _printers != lists->printers || _stations != lists->stations;
        // An unset _devices differs from any list, even an empty one, so the first answer always
        // counts as a change and replaces the loader.
        _devices = lists->devices;
        _printers = lists->printers;
        _stations = lists->stations;
        if (changed)
            _rebuild();
        // Read after the page has been filled, so a slow search for printers does not hold back
        // the devices and printers.
        auto foundCall = foundOrNone(c);
        const QList<FoundPrinter> found = co_await ticket.step(foundCall);
        if (found != _found) {
            _found = found;
            _rebuild();
        }
        // Sent after each load that gets this far, whether or not anything changed.
        Q_EMIT loaded();
    });
}

// For callers that do not wait: the task is dropped here, while load() hands it out to be awaited.
void EquipmentScreen::_load(bool quiet) {
    (void)load(quiet);
}

// The page's own words and colours follow by themselves; the painted rows are worded and
// coloured as they are computed, so both changes compute them again.
void EquipmentScreen::retranslate() {
    // The page's widgets exist only after the first answer; until then there are no rows to word
    // again.
    if (_lists.devices)
        _fill();
}

void EquipmentScreen::restyle() {
    if (_lists.devices)
        _fill();
}

// An id that is not in the list gives an empty name, which joined() then leaves out of a device's
// line.
QString EquipmentScreen::_stationName(const QString& id) const {
    for (const ProductionStation& station : _stations)
        if (station.id == id)
            return station.name;
    return {};
}

// nullopt opens the dialog for a new printer, a value opens it for changing that one.
void EquipmentScreen::_printer(std::optional<Printer> printer) {
    // The rows and buttons are shown whatever the user's rights are, so the handlers that start a
    // change check the right themselves before anything opens.
    if (!controller().canManageDevices())
        return;
    // The printer is captured by value: a quiet reload may replace the lists and rows while the
    // dialog is open.
    calls().run(u"printer"_s, [this, printer](TabroCallTicket& ticket) -> QCoro::Task<void> {
        PrinterDialogInput input{.printer = printer, .stations = _stations};
        // Only active print agents are offered. The value_or covers devices that have not been
        // read, which leaves the choice empty.
        for (const Device& device : _devices.value_or(QList<Device>()))
            if (device.kind == u"PRINT_AGENT" && device.active)
                input.agents.append(device);
        // Found printers with another connection, or with none given, are left out of the dialog's
        // USB choice.
        for (const FoundPrinter& found : std::as_const(_found))
            if (found.connection == u"USB"_s)
                input.usbPrinters.append(found);
        auto dialogCall = printerDialog(this, input);
        const std::optional<PrinterFields> body = co_await ticket.step(dialogCall);
        if (!body)
            co_return;
        // The request lambdas below capture this pointer and copies of the values, not the screen,
        // so they do not read its members while the request runs.
        BusinessController* c = &controller();
        const PrinterFields fields = *body;
        if (printer) {
            const QString id = printer->id;
            // As before records: a printer without a readable version is sent as version 0.
            const qint64 version = printer->version.value_or(0);
            auto saveCall = guard(
                this, [c, id, version, fields] { return DevicesApi(*c).updatePrinter(id, version, fields); });
            co_await ticket.step(saveCall);
        } else {
            auto saveCall = guard(this, [c, fields] { return DevicesApi(*c).createPrinter(fields); });
            co_await ticket.step(saveCall);
        }
        // Whatever came of the save, the list shows what the server holds now.
        _load();
    });
}

void EquipmentScreen::_addFound(const FoundPrinter& found) {
    if (!controller().canManageDevices())
        return;
    calls().run(u"addFound"_s, [this, found](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto dialogCall = addFoundDialog(this, found.label);
        const std::optional<QString> purpose = co_await ticket.step(dialogCall);
        if (!purpose)
            co_return;
        const SettingsTexts& t = Strings::of(this).settings();
        // The new printer is named after its purpose in the current language; connection and
        // address come from the found printer unchanged, so nothing has to be typed.
        PrinterFields fields{.name = t.printPurpose(*purpose),
                             .purpose = *purpose,
                             .connection = found.connection,
                             .address = found.address,
                             .printLanguage = u"RU"_s};
        // Without the agent that found it, any agent of the branch prints.
        if (found.agentDeviceId)
            fields.agentDeviceId = found.agentDeviceId;
        BusinessController* c = &controller();
        auto addCall = guard(this, [c, fields] { return DevicesApi(*c).createPrinter(fields); });
        const bool added = co_await ticket.step(addCall);
        // A printer that was not added ends the flow here, with neither the message nor a reload.
        if (!added)
            co_return;
        // The texts are asked for again after the wait, so the message follows the language in
        // force now.
        showInfo(this, Strings::of(this).settings().printerAdded());
        _load();
    });
}

void EquipmentScreen::_addDevice() {
    if (!controller().canManageDevices())
        return;
    calls().run(u"addDevice"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The dialog gets a function and not a copy, so it can see the stations a reload brings
        // while it is open.
        const auto stations = whileOwnerLives(this, [this] { return _stations; });
        BusinessController* c = &controller();
        auto dialogCall = addDeviceDialog(this, stations, bool(c->openPlace));
        const AddDeviceAnswer answer = co_await ticket.step(dialogCall);
        // Looked at before the device: choosing to go to the stations ends this flow and creates
        // nothing.
        if (answer.openStations) {
            // Tested again because the dialog has been open since the first look; calling an empty
            // std::function would throw.
            if (c->openPlace)
                c->openPlace(u"settings/stations"_s, false);
            co_return;
        }
        if (!answer.device)
            co_return;
        // Copied out of the answer so that the request lambda holds its own device.
        const NewDevice device = *answer.device;
        auto createCall = guard(this, [c, device] {
            return DevicesApi(*c).createDevice(device.kind, device.name, device.stationId,
                                               device.screenTheme);
        });
        const std::optional<PairingCode> created = co_await ticket.step(createCall);
        if (!created)
            co_return;
        // The device exists by now; the code is shown until its dialog ends, and only then is the
        // list read again.
        auto codeCall = showPairingCode(this, *created);
        co_await ticket.step(codeCall);
        _load();
    });
}

void EquipmentScreen::_deactivate(const Device& device) {
    if (!controller().canManageDevices())
        return;
    // The device is captured by value, since the row whose button was pressed may be gone before
    // the reason is given.
    calls().run(u"deactivate"_s, [this, device](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SettingsTexts& t = Strings::of(this).settings();
        auto reasonCall = askReason(this, {.title = t.disconnectOf(device.name)});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        // No reason means the question was called off, and the device stays connected.
        if (!reason)
            co_return;
        BusinessController* c = &controller();
        const QString id = device.id;
        const QString given = *reason;
        auto offCall = guard(this, [c, id, given] { return DevicesApi(*c).deactivateDevice(id, given); });
        // The outcome is not looked at: the reload follows a refused request as well as a
        // successful one.
        co_await ticket.step(offCall);
        _load();
    });
}

void EquipmentScreen::_screenTheme(const Device& device) {
    if (!controller().canManageDevices())
        return;
    calls().run(u"theme"_s, [this, device](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Kept as an optional beside the DARK the dialog starts from. Compared with DARK itself, a
        // first explicit choice of DARK would be taken for no change and never sent.
        const std::optional<QString> stored = device.screenTheme;
        auto dialogCall = screenThemeDialog(this, device.name, stored.value_or(u"DARK"_s));
        const std::optional<QString> chosen = co_await ticket.step(dialogCall);
        // An absent stored theme differs from both, so saving it unchanged still sends it.
        if (!chosen || chosen == stored)
            co_return;
        BusinessController* c = &controller();
        const QString id = device.id;
        const QString theme = *chosen;
        auto themeCall = guard(this, [c, id, theme] { return DevicesApi(*c).setScreenTheme(id, theme); });
        co_await ticket.step(themeCall);
        _load();
    });
}

void EquipmentScreen::_newCode(const Device& device) {
    if (!controller().canManageDevices())
        return;
    calls().run(u"code"_s, [this, device](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = device.id;
        auto codeCall = guard(this, [c, id] { return DevicesApi(*c).newPairingCode(id); });
        const std::optional<PairingCode> answer = co_await ticket.step(codeCall);
        if (!answer)
            co_return;
        // The dialog runs as a call of its own, so the "code" call ends as soon as the answer is
        // here.
        _showCode(*answer);
    });
}

void EquipmentScreen::_showCode(const PairingCode& answer) {
    calls().run(u"showCode"_s, [this, answer](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto shownCall = showPairingCode(this, answer);
        co_await ticket.step(shownCall);
        // The device may have been paired while its code was on show, so the list is read again
        // once the dialog ends.
        _load();
    });
}

void EquipmentScreen::_connectBranchComputer() {
    if (!controller().canManageDevices())
        return;
    calls().run(u"branchComputer"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto codeCall = guard(this, [c] { return DevicesApi(*c).branchSetupCode(); });
        const std::optional<BranchSetupCode> answer = co_await ticket.step(codeCall);
        // Without a code there is nothing to show, and the list is not read again.
        if (!answer)
            co_return;
        auto shownCall = showBranchSetup(this, *answer);
        co_await ticket.step(shownCall);
        _load();
    });
}

void EquipmentScreen::_testPrint(const Printer& printer) {
    if (!controller().canManageDevices())
        return;
    // Copied before anything else: printer may live in the pressed button's handler, which the
    // _rebuild() below replaces. After that only the id is used.
    const QString id = printer.id;
    if (_underTest.contains(id))
        return;
    // The id goes in before the rebuild, because _printerRow reads the set to paint the button
    // disabled. Each way out below that leaves the screen in use must take it out again and
    // rebuild.
    _underTest.insert(id);
    _rebuild();
    // The id is part of the call's key, so tests of two printers are separate calls.
    calls().run(u"test-"_s + id, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        try {
            auto startCall = guard(this, [c, id] { return DevicesApi(*c).testPrint(id); });
            const std::optional<PrinterJob> started = co_await ticket.step(startCall);
            if (!started) {
                _underTest.remove(id);
                _rebuild();
                co_return;
            }
            const QString jobId = started->id;
            PrinterJob job = *started;
            // Waits before each read and makes at most kTestPrintPolls rounds; a job that is
            // already settled when it starts skips the loop.
            for (int poll = 0; poll < kTestPrintPolls && job.pending(); ++poll) {
                // A closed screen ends the test here, without a message.
                auto pauseCall = sleepFor(_timing.poll);
                co_await ticket.step(pauseCall);
                auto readCall = jobOrNone(c, jobId);
                const std::optional<PrinterJob> read = co_await ticket.step(readCall);
                // A failed read still uses up one round, so a lost connection cannot keep the loop
                // going forever.
                if (!read)
                    continue;
                job.status = read->status;
                job.lastError = read->lastError;
            }
            showInfo(this, testMessage(Strings::of(this).settings(), job));
        } catch (const TabroFlowEnded&) {
            // Stands before the catch-all on purpose: here the flow itself has ended, and the
            // screen's members must not be touched on the way out.
            throw;
        } catch (...) {
            // Another failure leaves the screen usable, so the button is given back before the
            // error goes on to the caller.
            _underTest.remove(id);
            _rebuild();
            throw;
        }
        _underTest.remove(id);
        _rebuild();
        Q_EMIT testEnded(id);
    });
}

// edgeWorks says whether the branch has a working edge device. _fill() finds it once for all rows,
// as one device's row cannot tell.
EquipmentRow EquipmentScreen::_deviceRow(const Device& device, bool edgeWorks) {
    const SettingsTexts& t = Strings::of(this).settings();
    const TabroTheme& theme = this->theme();
    const QString& id = device.id;
    const QString& kind = device.kind;
    const bool on = device.active;
    const bool paired = device.paired;
    const bool screen = isScreenKind(kind);
    EquipmentRow row{.key = u"device-"_s + id, .iconKey = u"deviceIcon-"_s + id};
    // Three states: active and paired gets the check, active but not yet paired the hourglass, and
    // switched off the block sign, whatever its pairing.
    if (on && paired) {
        row.icon = TabroIcon::named(u"check_circle");
        row.iconColor = theme.isDark() ? theme.palette.darkAccent : theme.palette.color;
    } else {
        row.icon = on ? TabroIcon::named(u"hourglass_empty") : TabroIcon::named(u"block");
        row.iconColor = theme.neutrals.outline;
    }
    QStringList parts{t.deviceKind(kind)};
    if (device.stationId)
        parts.append(_stationName(*device.stationId));
    parts.append(on ? (paired ? t.devicePaired() : t.deviceWaiting()) : t.deviceOff());
    if (screen)
        parts.append(t.themeIs(device.screenTheme.value_or(u"DARK"_s)));
    if (device.packageVersion)
        parts.append(t.versionIs(*device.packageVersion));
    // The route is told only for a screen that is on and paired. A missing or unknown route adds
    // no words.
    if (screen && on && paired) {
        const QString route = device.route.value_or(QString());
        if (route == u"EDGE")
            parts.append(t.viaEdge());
        else if (route == u"CLOUD")
            parts.append(edgeWorks ? t.viaCloudNotEdge() : t.viaCloudNoEdge());
    }
    row.first = device.name;
    row.firstKey = u"deviceName-"_s + id;
    row.second = joined(parts, u" · "_s);
    row.secondKey = u"deviceLine-"_s + id;
    // A device that is off keeps its row but gets no buttons.
    if (on) {
        // The handlers hold their own copy of the device, so they stay usable when a reload
        // replaces _devices.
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

EquipmentRow EquipmentScreen::_printerRow(const Printer& printer) {
    const SettingsTexts& t = Strings::of(this).settings();
    const TabroTheme& theme = this->theme();
    const QString& id = printer.id;
    const bool on = printer.active;
    // Name and purpose come first; with a station and switched off, the line has four parts, and
    // joined() drops an empty name or purpose.
    QStringList parts{printer.name, t.printPurpose(printer.purpose.value_or(QString()))};
    if (printer.stationId)
        parts.append(t.stationOf(_stationName(*printer.stationId)));
    if (printer.receiptOnSend)
        parts.append(t.receiptOnSendShort());
    if (!on)
        parts.append(t.offLower());
    EquipmentRow row{
        .key = u"printer-"_s + id,
        .icon = TabroIcon::named(u"print"),
        .iconColor = on ? theme.neutrals.icon : theme.neutrals.outline,
        .iconKey = u"printerIcon-"_s + id,
        .first = joined(parts, u" · "_s),
        .firstKey = u"printerName-"_s + id,
        .second =
            joined({t.printConnection(printer.connection.value_or(QString())), printer.address}, u" "_s),
        .secondKey = u"printerLine-"_s + id,
        .onTap = [this, printer] { _printer(printer); }};
    // A printer that is off loses only its test button; its card still opens the dialog.
    if (on) {
        const bool testing = _underTest.contains(id);
        // While the test runs the button has an empty handler, which paints it disabled;
        // _testPrint also refuses a second start by itself.
        row.actions.push_back(rowButton(t.testPrint(), u"testPrint-"_s + id,
                                        testing ? std::function<void()>() : [this, printer] { _testPrint(printer); }));
    }
    return row;
}

EquipmentRow EquipmentScreen::_foundRow(const FoundPrinter& found, int index) {
    const SettingsTexts& t = Strings::of(this).settings();
    const TabroTheme& theme = this->theme();
    // The keys number positions, so "found-0" may be another printer after a reload. The button
    // does not depend on that: it holds the printer it was made for.
    const QString key = QString::number(index);
    return {.key = u"found-"_s + key,
            .icon = TabroIcon::named(u"local_printshop"),
            .iconColor = theme.neutrals.outline,
            .iconKey = u"foundIcon-"_s + key,
            .first = found.label,
            .firstKey = u"foundName-"_s + key,
            .second = t.foundVia(found.connection.value_or(QString()), found.agentName),
            .secondKey = u"foundLine-"_s + key,
            .actions = {rowButton(t.add(), u"addFound-"_s + key, [this, found] { _addFound(found); })}};
}

void EquipmentScreen::_rebuild() {
    if (!_stack)
        return;
    // Unset means that no answer has come yet, which is not the same as an empty list; an empty
    // list builds the page with its "none" notes.
    if (!_devices) {
        // The loader stays while the first load is failing: it holds the retry.
        if (!_page)
            replaceStackPage(_stack, _page, new PageLoading(this));
        return;
    }
    // _lists.devices doubles as the sign that the page exists, so later rebuilds only fill it and
    // the widgets around the rows are kept.
    if (!_lists.devices)
        _buildPage();
    _fill();
}

// The rows from the lists as they are now; the page around them stays.
void EquipmentScreen::_fill() {
    // Remembered for widthChanged(), which compares the new class with it. This method needs the
    // page built and _devices set, as it uses both unchecked.
    _narrow = (widthClass() == WidthClass::narrow);
    bool edgeWorks = false;
    // One branch edge that is both active and paired is enough; one that still waits for pairing
    // does not count.
    for (const Device& device : *_devices)
        edgeWorks = edgeWorks || (device.kind == u"BRANCH_EDGE" && device.active && device.paired);
    std::vector<EquipmentRow> devices;
    devices.reserve(size_t(_devices->size()));
    for (const Device& device : *_devices)
        devices.push_back(_deviceRow(device, edgeWorks));
    std::vector<EquipmentRow> printers;
    printers.reserve(size_t(_printers.size()));
    for (const Printer& printer : std::as_const(_printers))
        printers.push_back(_printerRow(printer));
    std::vector<EquipmentRow> found;
    found.reserve(size_t(_found.size()));
    // The position goes into the keys, so this loop counts where the others do not.
    for (int i = 0; i < _found.size(); ++i)
        found.push_back(_foundRow(_found[i], i));
    _lists.devices->setRows(std::move(devices), _narrow);
    _lists.printers->setRows(std::move(printers), _narrow);
    _lists.found->setRows(std::move(found), _narrow);
    // Each note shows exactly when its list is empty, so a section has either rows or words.
    _lists.noDevices->setVisible(_devices->isEmpty());
    _lists.noPrinters->setVisible(_printers.isEmpty());
    _lists.foundNone->setVisible(_found.isEmpty());
}

// The page, made once: its words and colours follow the language and the theme; its lists
// still empty.
void EquipmentScreen::_buildPage() {
    BoundTexts& texts = boundTexts(this);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"equipmentScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(pagePadding(this));
    column->setSpacing(0);
    // Only makes the label, because HeaderRow places it. The two helpers after it also add to the
    // column, so the order of their calls is the order on the page.
    const auto heading = [&](TextOf text, const QString& key) {
        return texts.text(themedLabel({}, 22, 700, textInk, key), std::move(text));
    };
    const auto note = [&](TextOf text, const QString& key) {
        QLabel* label = texts.text(themedLabel({}, 14, 400, mutedInk, key), std::move(text));
        column->addWidget(label);
        return label;
    };
    const auto list = [&](const QString& key) {
        auto* rows = new EquipmentRows;
        rows->setObjectName(key);
        column->addWidget(rows);
        return rows;
    };

    // The button is made without a label; texts sets it and keeps it in the current language.
    auto* connectComputer = texts.text(new TabroButton({.action = [this] { _connectBranchComputer(); },
                                                        .glyph = TabroIcon::named(u"computer"),
                                                        .compact = true,
                                                        .key = u"connectBranchComputer"_s}),
                                       &SettingsTexts::connectBranchComputer);
    auto* addDevice = texts.text(new TabroButton({.action = [this] { _addDevice(); },
                                                  .glyph = TabroIcon::named(u"add"),
                                                  .kind = TabroButtonKind::secondary,
                                                  .compact = true,
                                                  .key = u"addDevice"_s}),
                                 &SettingsTexts::device);
    auto* refresh = new QToolButton;
    refresh->setObjectName(u"equipmentReload"_s);
    texts.tip(refresh, &SettingsTexts::refresh);
    refresh->setAutoRaise(true);
    refresh->setCursor(Qt::PointingHandCursor);
    // The icon is drawn in a theme colour, so it is made again when the theme changes.
    followTheme(refresh, [refresh](const TabroTheme& th) {
        refresh->setIcon(TabroIcon::named(u"refresh").toIcon(th.neutrals.icon));
    });
    refresh->setIconSize({22, 22});
    // A reload asked for by hand is not quiet, unlike those of the timer and of the return to the
    // foreground.
    connect(refresh, &QToolButton::clicked, this, [this] { _load(false); });
    auto* devicesHeader = new HeaderRow(
        heading([](const Strings& now) { return now.sectionName(u"devices"_s); }, u"devicesTitle"_s),
        {connectComputer, addDevice, refresh});
    devicesHeader->setObjectName(u"devicesHeader"_s);
    column->addWidget(devicesHeader);
    column->addSpacing(8);
    _lists.noDevices = note(&SettingsTexts::noDevices, u"noDevices"_s);
    // From here on the page counts as built for _rebuild(), retranslate(), restyle() and
    // widthChanged(). _fill() uses the other lists too, so they must be set before this method
    // returns.
    _lists.devices = list(u"deviceRows"_s);

    column->addSpacing(16);
    auto* divider = new TabroDivider;
    column->addWidget(divider);
    column->addSpacing(16);

    // nullopt opens the same dialog a printer's card does, but empty, for a new printer.
    auto* addPrinter = texts.text(new TabroButton({.action = [this] { _printer(std::nullopt); },
                                                   .glyph = TabroIcon::named(u"add"),
                                                   .kind = TabroButtonKind::secondary,
                                                   .compact = true,
                                                   .key = u"addPrinter"_s}),
                                  &SettingsTexts::printer);
    auto* printersHeader = new HeaderRow(heading(&SettingsTexts::printers, u"printersTitle"_s), {addPrinter});
    printersHeader->setObjectName(u"printersHeader"_s);
    column->addWidget(printersHeader);
    column->addSpacing(8);
    _lists.noPrinters = note(&SettingsTexts::noPrinters, u"noPrinters"_s);
    _lists.printers = list(u"printerRows"_s);

    column->addSpacing(24);
    column->addWidget(texts.text(themedLabel({}, 17, 600, textInk, u"foundTitle"_s),
                                 &SettingsTexts::foundPrinters));
    column->addSpacing(8);
    _lists.foundNone = note(&SettingsTexts::foundPrintersNone, u"foundNone"_s);
    _lists.found = list(u"foundRows"_s);
    // Takes the spare height, so short lists stay at the top and are not spread over the page.
    column->addStretch(1);
    scroll->setWidget(body);
    // Swapped in only once it is complete; until then the loader stays in the stack.
    replaceStackPage(_stack, _page, scroll);
}

#include "moc_equipment_screen.cpp"
