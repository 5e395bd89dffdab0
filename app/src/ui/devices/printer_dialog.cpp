/*
 * Asks for a printer's settings in a dialog and hands back the fields to send, or none.
 * printerDialog() opens the route and waits; the PrinterDialog inside keeps the choices in its
 * members and pushes them into the widgets through _apply(), which runs again after each pick. The
 * name and the address are the exception: they live in their line edits and are read from there.
 * The address edit also holds the address of a USB printer, although it is hidden then. save()
 * checks that address, builds the fields with body() and pops the route with them.
 */
#include "ui/devices/printer_dialog.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "theme/tabro_theme.h"
#include "ui/common/theme_inks.h"
#include "ui/devices/equipment_dialog.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The order here is the order of the options in the lists. The codes go into the saved fields as
// they are, while the shown words come from the texts, so a code added here needs its wording
// there too.
const QStringList kPurposes{u"KITCHEN"_s, u"RECEIPT"_s, u"LABEL"_s};
const QStringList kConnections{u"NETWORK"_s, u"USB"_s, u"FILE"_s};
const QStringList kLanguages{u"RU"_s, u"KK"_s, u"GUEST"_s};

// A stored code, or the dialog's own default when the server left it out or empty.
QString storedOr(const std::optional<QString>& code, const QString& otherwise) {
    return code && !code->isEmpty() ? *code : otherwise;
}

// False for no id as well as for an id that the list does not hold; _apply() then selects the
// list's first entry, the one with the empty value.
template <typename Record> bool holdsId(const QList<Record>& records, const std::optional<QString>& id) {
    if (!id)
        return false;
    return std::any_of(records.begin(), records.end(),
                       [&](const Record& record) { return record.id == *id; });
}

// An empty text stands for "none" in the lists whose first entry means none.
QVariant noneOr(const std::optional<QString>& id) {
    return id ? QVariant(*id) : QVariant(QString());
}

// The way back from noneOr(): the empty value of the first entry becomes no id, so picking that
// entry never stores an empty string as an id.
std::optional<QString> pickedId(const QVariant& value) {
    const QString id = value.toString();
    return id.isEmpty() ? std::nullopt : std::optional<QString>(id);
}

} // namespace

QCoro::Task<std::optional<PrinterFields>> printerDialog(QWidget* context, PrinterDialogInput input) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* route = openEquipmentDialog(context, [input](TabroRoute* r) -> QWidget* {
        const SettingsTexts& t = Strings::of(r).settings();
        auto* dialog = new PrinterDialog(r, input);
        // The buttons hold guarded pointers: a click that comes after the route or the dialog body
        // is destroyed finds null and does nothing.
        TabroButton* cancel = dialogTextButton(TabroStrings::of(r).cancel(), u"printerCancel"_s,
                                               [open = QPointer<TabroRoute>(r)] {
                                                   if (open)
                                                       open->dismiss();
                                               });
        const QPointer<PrinterDialog> body(dialog);
        auto* save = new TabroButton({.label = t.save(),
                                      .action =
                                          [body] {
                                              if (body)
                                                  body->save();
                                          },
                                      .key = u"printerSave"_s});
        return equipmentDialogBody(r, u"printerDialog"_s, input.printer ? t.printer() : t.newPrinter(),
                                   dialog, {cancel, save});
    });
    auto endedCall = TabroRoute::result(route);
    const std::optional<QVariant> ended = co_await page.step(endedCall);
    // Only save() pops a PrinterFields. An ending without a value, or with a value of another
    // type, becomes none, so the caller has a single case for "nothing to send".
    if (!ended || !ended->canConvert<PrinterFields>())
        co_return std::nullopt;
    co_return ended->value<PrinterFields>();
}

// The argument is moved into _input, so _editing has to read _input and not input. It must also
// stay declared after _input in the class, because members are initialised in the order of their
// declaration.
PrinterDialog::PrinterDialog(TabroRoute* route, PrinterDialogInput input)
    : _route(route), _input(std::move(input)), _editing(_input.printer.has_value()) {
    const SettingsTexts& t = Strings::of(route).settings();
    // For a new printer this is a default-made record, so the lines below serve both cases: a code
    // that is left out or empty turns into KITCHEN, NETWORK or RU.
    const Printer printer = _input.printer.value_or(Printer());
    _purpose = storedOr(printer.purpose, u"KITCHEN"_s);
    _connection = storedOr(printer.connection, u"NETWORK"_s);
    _language = storedOr(printer.printLanguage, u"RU"_s);
    _receiptOnSend = printer.receiptOnSend;
    _active = printer.active;
    _agentId = printer.agentDeviceId;
    _stationId = printer.stationId;
    // Remembered before the user can pick anything: body() needs to know that the stored printer
    // had a station even after _stationId has changed.
    _hadStation = _stationId.has_value();
    _storedConnection = printer.connection.value_or(QString());
    _storedAddress = printer.address;
    // Kept so that the saved printer can be offered in the USB list even when no print agent has
    // found it.
    if (_connection == u"USB" && !_storedAddress.isEmpty())
        _savedUsbAddress = _storedAddress;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    const auto muted = [this](const QString& text, const QString& key) {
        return inkedLabel(this, text, 12, 500, LabelInk::muted, key);
    };
    const auto problem = [this](const QString& text, const QString& key) {
        return inkedLabel(this, text, 12, 400, LabelInk::problem, key);
    };

    // A new printer starts with the wording of the kitchen purpose as its name; picking another
    // purpose later leaves the name as it is.
    _name = new QLineEdit(_editing ? printer.name : t.printPurpose(u"KITCHEN"_s));
    _name->setObjectName(u"printerName"_s);
    auto* nameLabel = muted(t.name(), u"printerNameLabel"_s);
    column->addWidget(nameLabel);
    column->addWidget(_name);

    _purposeList = new TabroSelect({}, this);
    _purposeList->setObjectName(u"printerPurpose"_s);
    column->addWidget(muted(t.printPurposeLabel(), u"printerPurposeLabel"_s));
    column->addWidget(_purposeList);

    _stationBox = new QWidget(this);
    auto* stationColumn = new QVBoxLayout(_stationBox);
    stationColumn->setContentsMargins(0, 0, 0, 0);
    stationColumn->setSpacing(4);
    _stationList = new TabroSelect({}, _stationBox);
    _stationList->setObjectName(u"printerStation"_s);
    stationColumn->addWidget(muted(t.printStationLabel(), u"printerStationLabel"_s));
    stationColumn->addWidget(_stationList);
    column->addWidget(_stationBox);

    _receiptSwitch = new TabroSwitchRow({}, this);
    _receiptSwitch->setObjectName(u"printerReceiptOnSend"_s);
    column->addWidget(_receiptSwitch);

    _languageList = new TabroSelect({}, this);
    _languageList->setObjectName(u"printerLanguage"_s);
    column->addWidget(muted(t.printLanguageLabel(), u"printerLanguageLabel"_s));
    column->addWidget(_languageList);
    _guestHint = muted(t.printLanguageGuestHint(), u"printerGuestHint"_s);
    column->addWidget(_guestHint);

    _connectionList = new TabroSelect({}, this);
    _connectionList->setObjectName(u"printerConnection"_s);
    column->addWidget(muted(t.printConnectionLabel(), u"printerConnectionLabel"_s));
    column->addWidget(_connectionList);

    _addressBox = new QWidget(this);
    auto* addressColumn = new QVBoxLayout(_addressBox);
    addressColumn->setContentsMargins(0, 0, 0, 0);
    addressColumn->setSpacing(4);
    _addressCaption = muted(QString(), u"printerAddressCaption"_s);
    // One edit serves all three connections. For USB its box is hidden and _usbChoice() writes the
    // picked address into it, so save() and body() have one place to read.
    _address = new QLineEdit(_storedAddress, _addressBox);
    _address->setObjectName(u"printerAddress"_s);
    _addressHelp = muted(QString(), u"printerAddressHelp"_s);
    _addressError = problem(t.printerAddressMissing(), u"printerAddressError"_s);
    addressColumn->addWidget(_addressCaption);
    addressColumn->addWidget(_address);
    addressColumn->addWidget(_addressHelp);
    addressColumn->addWidget(_addressError);
    column->addWidget(_addressBox);
    // textEdited fires for typing only, not for setText(). The handlers that set the address from
    // code therefore do not come through here and call _apply() themselves.
    connect(_address, &QLineEdit::textEdited, this, [this] {
        _error = false;
        _apply();
    });

    _usbBox = new QWidget(this);
    auto* usbColumn = new QVBoxLayout(_usbBox);
    usbColumn->setContentsMargins(0, 0, 0, 0);
    usbColumn->setSpacing(4);
    _usbNone = problem(t.usbPrinterNone(), u"usbPrinterNone"_s);
    _usbList = new TabroSelect({}, _usbBox);
    _usbList->setObjectName(u"printerUsb"_s);
    _usbError = problem(t.usbPrinterChoose(), u"printerUsbError"_s);
    usbColumn->addWidget(muted(t.usbPrinterLabel(), u"printerUsbLabel"_s));
    usbColumn->addWidget(_usbNone);
    usbColumn->addWidget(_usbList);
    usbColumn->addWidget(_usbError);
    column->addWidget(_usbBox);

    _agentList = new TabroSelect({}, this);
    _agentList->setObjectName(u"printerAgent"_s);
    column->addWidget(muted(t.printAgentLabel(), u"printerAgentLabel"_s));
    column->addWidget(_agentList);
    _agentHint = muted(t.anyAgentHint(), u"printerAgentHint"_s);
    column->addWidget(_agentHint);

    // A new printer gets no such switch: _activeSwitch stays null, which _apply() tests, and
    // body() leaves the active field unset.
    if (_editing) {
        _activeSwitch = new TabroSwitchRow({}, this);
        _activeSwitch->setObjectName(u"printerActive"_s);
        column->addWidget(_activeSwitch);
    }
    // Must come last: it writes to the widgets made above, whose pointers are not set until then,
    // and it fills the lists, which were made without options.
    _apply();
}

// The options of the USB list, one per address. Say the saved address is A and the agents found A
// and B: the list starts with A under its bare address, the found A replaces it in place with its
// own label and agent, and B is appended, which gives two entries. If nobody found A, it stays as
// the plain entry without an agent.
QList<PrinterDialog::UsbEntry> PrinterDialog::_usbEntries() const {
    QList<UsbEntry> entries;
    if (_savedUsbAddress)
        entries.append({.address = *_savedUsbAddress, .label = *_savedUsbAddress, .agentId = std::nullopt});
    for (const FoundPrinter& found : _input.usbPrinters) {
        const QString address = found.address.value_or(QString());
        const QString& label = found.label;
        const QString& agent = found.agentName;
        UsbEntry entry{.address = address,
                       .label = agent.isEmpty() ? label : label + u" · "_s + agent,
                       .agentId = found.agentDeviceId};
        // A found printer at the saved address stands in the saved entry's place.
        const auto same = std::find_if(entries.begin(), entries.end(),
                                       [&](const UsbEntry& e) { return e.address == address; });
        if (same != entries.end())
            *same = entry;
        else
            entries.append(entry);
    }
    return entries;
}

// The entries are worked out afresh on each call and the pick handler keeps its own copy, so a
// pick is looked up in the same list that was shown. An address that matches no entry leaves the
// list without a value. With no entries the note takes the place of both the list and its error.
void PrinterDialog::_usbChoice() {
    const QList<UsbEntry> entries = _usbEntries();
    _usbNone->setVisible(entries.isEmpty());
    _usbList->setVisible(!entries.isEmpty());
    _usbError->setVisible(!entries.isEmpty() && _error);
    const SettingsTexts& t = Strings::of(this).settings();
    TabroSelectParams params{.hint = t.usbPrinterChoose(), .label = t.usbPrinterLabel()};
    const QString current = _address->text();
    for (const UsbEntry& entry : entries) {
        params.options.emplace_back(entry.address, entry.label);
        if (entry.address == current)
            params.value = entry.address;
    }
    params.onChanged = [this, entries](const QVariant& value) {
        for (const UsbEntry& entry : entries) {
            if (entry.address != value.toString())
                continue;
            _error = false;
            // The hidden address edit is what gets saved; the list itself keeps nothing. An entry
            // with an agent also assigns the printer to the agent that found it, while the saved
            // entry, which has none, leaves _agentId alone.
            _address->setText(entry.address);
            if (entry.agentId)
                _agentId = entry.agentId;
        }
        _apply();
    };
    _usbList->setParams(std::move(params));
}

// Brings the widgets in line with the members. Handlers must store the new value before they call
// this, or the list would be set back to the old choice. It can run at any time without losing
// typed text, because it gives no text to the name and address edits.
void PrinterDialog::_apply() {
    const SettingsTexts& t = Strings::of(this).settings();
    {
        TabroSelectParams params{.value = _purpose, .label = t.printPurposeLabel()};
        for (const QString& purpose : kPurposes)
            params.options.emplace_back(purpose, t.printPurpose(purpose));
        params.onChanged = [this](const QVariant& value) {
            _purpose = value.toString();
            _apply();
        };
        _purposeList->setParams(std::move(params));
    }
    const bool kitchen = _purpose == u"KITCHEN";
    _stationBox->setVisible(kitchen);
    {
        // A stored station that is not in the list shows as the whole order, but _stationId keeps
        // it and body() still sends it for a kitchen printer until the user picks an entry. The
        // agent list below treats an unknown agent the same way.
        TabroSelectParams params{.value = holdsId(_input.stations, _stationId) ? noneOr(_stationId)
                                                                               : QVariant(QString()),
                                 .label = t.printStationLabel()};
        params.options.emplace_back(QString(), t.wholeOrder());
        for (const ProductionStation& station : _input.stations)
            params.options.emplace_back(station.id, t.onlyStation(station.name));
        params.onChanged = [this](const QVariant& value) {
            _stationId = pickedId(value);
            _apply();
        };
        _stationList->setParams(std::move(params));
    }
    // Hiding the switch does not clear _receiptOnSend. Once on for RECEIPT, it is sent as false
    // while the purpose is KITCHEN and is on again when the user returns to RECEIPT.
    _receiptSwitch->setVisible(_purpose == u"RECEIPT");
    _receiptSwitch->setParams({.title = t.receiptOnSend(),
                               .note = t.receiptOnSendHint(),
                               .value = _receiptOnSend,
                               .onChanged = [this](bool on) {
                                   _receiptOnSend = on;
                                   _apply();
                               }});
    {
        // A stored language outside the three shows as the first, and is kept until picked.
        TabroSelectParams params{.value = kLanguages.contains(_language) ? _language : u"RU"_s,
                                 .label = t.printLanguageLabel()};
        for (const QString& language : kLanguages)
            params.options.emplace_back(language, t.printLanguage(language));
        params.onChanged = [this](const QVariant& value) {
            _language = value.toString();
            _apply();
        };
        _languageList->setParams(std::move(params));
    }
    _guestHint->setVisible(_language == u"GUEST");
    {
        TabroSelectParams params{.value = _connection, .label = t.printConnectionLabel()};
        for (const QString& connection : kConnections)
            params.options.emplace_back(connection, t.printConnection(connection));
        params.onChanged = [this](const QVariant& value) {
            const QString chosen = value.toString();
            // An address belongs to its connection, so a change drops it. For a stored NETWORK
            // printer, picking FILE empties the edit and picking NETWORK again brings back the
            // stored address, without anything typed over it. Picking the current connection again
            // must leave the text alone, hence the test.
            if (chosen != _connection) {
                _address->setText(chosen == _storedConnection ? _storedAddress : QString());
                _connection = chosen;
            }
            _apply();
        };
        _connectionList->setParams(std::move(params));
    }
    const bool usb = _connection == u"USB";
    const bool file = _connection == u"FILE";
    _addressBox->setVisible(!usb);
    _usbBox->setVisible(usb);
    _addressCaption->setText(file ? t.printerDevice() : t.printerAddress());
    _addressHelp->setText(file ? t.printerFileHint() : t.printerAddressHint());
    _address->setPlaceholderText(file ? QString() : u"192.168.1.50:9100"_s);
    _addressError->setVisible(_error);
    if (usb)
        _usbChoice();
    {
        TabroSelectParams params{.value = holdsId(_input.agents, _agentId) ? noneOr(_agentId)
                                                                           : QVariant(QString()),
                                 .label = t.printAgentLabel()};
        params.options.emplace_back(QString(), t.anyAgent());
        for (const Device& agent : _input.agents)
            params.options.emplace_back(agent.id, agent.name);
        params.onChanged = [this](const QVariant& value) {
            _agentId = pickedId(value);
            _apply();
        };
        _agentList->setParams(std::move(params));
    }
    if (_activeSwitch)
        _activeSwitch->setParams({.title = t.printerOn(), .value = _active, .onChanged = [this](bool on) {
                                      _active = on;
                                      _apply();
                                  }});
}

PrinterFields PrinterDialog::body() const {
    PrinterFields body{.name = _name->text().trimmed(),
                       .purpose = _purpose,
                       .connection = _connection,
                       .address = _address->text().trimmed(),
                       .printLanguage = _language,
                       .receiptOnSend = _purpose == u"RECEIPT" && _receiptOnSend};
    // A new printer leaves out what it does not set; an edit sends null to clear it.
    if (_agentId || _editing)
        body.agentDeviceId = _agentId;
    // With no station picked, an edited kitchen printer sends null and a new one leaves the field
    // out. For other purposes a station picked earlier in the dialog is not sent.
    if (_purpose == u"KITCHEN") {
        if (_stationId || _editing)
            body.stationId = _stationId;
    } else if (_editing && _hadStation) {
        // An edited printer that had a station and is not for the kitchen must lose it. The empty
        // optional is that null; leaving the field unset would not clear anything.
        body.stationId = std::optional<QString>();
    }
    if (_editing)
        body.active = _active;
    return body;
}

// An address of spaces counts as empty. The check covers USB too, where the error shows under the
// list; with no USB printer to choose, the dialog stays open until another connection is picked
// and given an address.
void PrinterDialog::save() {
    if (_address->text().trimmed().isEmpty()) {
        _error = true;
        _apply();
        return;
    }
    // A route that has already closed must not be popped again, for example when a second click
    // follows the first.
    if (_route && !_route->isClosed())
        _route->pop(QVariant::fromValue(body()));
}

#include "moc_printer_dialog.cpp"
