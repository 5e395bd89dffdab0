/*
 * Builds the small equipment dialogs and turns the way each one was closed into a typed answer.
 * Every dialog hands openEquipmentDialog a lambda that makes the content and buttons for the given
 * route; the main button pops a value on that route, and the returned task waits for it and
 * converts it. In the printer and theme dialogs the pick travels through a shared string, which
 * the choice control writes and the main button reads. The add-device form keeps its state in
 * members, redraws from them after each change, and gives its button an action only while the
 * input is complete.
 */
#include "ui/devices/device_dialogs.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/form_helpers.h"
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

TabroButton* cancelButton(TabroRoute* route, const QString& key) {
    // The captured QPointer turns null once the route is destroyed, so a late press does nothing
    // instead of using a dead pointer.
    return dialogTextButton(TabroStrings::of(route).cancel(), key, [open = QPointer<TabroRoute>(route)] {
        if (open)
            open->dismiss();
    });
}

QCoro::Task<std::optional<QVariant>> closedWith(TabroRoute* route) {
    return TabroRoute::result(route);
}

// The dialog's main button: closes it with the text chosen.
TabroButton* pickButton(TabroRoute* route, const QString& label, const QString& key,
                        std::shared_ptr<QString> chosen) {
    const QPointer<TabroRoute> open(route);
    return new TabroButton({.label = label,
                            .action =
                                [open, chosen] {
                                    // The string is read at the press, not when the button is
                                    // made, so the last pick counts. The isClosed() check keeps a
                                    // second press from popping the same route again.
                                    if (open && !open->isClosed())
                                        open->pop(*chosen);
                                },
                            .key = key});
}

// The text a dialog closed with, or none when it was dismissed.
QCoro::Task<std::optional<QString>> pickedText(TabroRoute* route) {
    // The task is kept in a local, so it lives in the coroutine frame for as long as this waits.
    auto endedCall = closedWith(route);
    const std::optional<QVariant> ended = co_await std::move(endedCall);
    // Any value other than a QString counts as no pick. pickButton pops a QString, so "RECEIPT"
    // comes through as it is.
    if (!ended || ended->typeId() != QMetaType::QString)
        co_return std::nullopt;
    co_return ended->toString();
}

// The add-device dialog's form; its button's state follows every change.
class AddDeviceBody : public TabroControl {
public:
    // Lays the controls out without filling the selects: their options come from apply(), first
    // run by setButton(). apply() uses the raw control pointers assigned here, so it must not run
    // before all of them are set.
    AddDeviceBody(TabroRoute* route, std::function<QList<ProductionStation>()> stations,
                  bool withStationsLink)
        : _route(route), _stations(std::move(stations)) {
        const SettingsTexts& t = Strings::of(route).settings();
        const QList<ProductionStation> loaded = _stations();
        // The first loaded station is preselected, so with stations on hand a name alone completes
        // the default kind. An empty list leaves _stationId without a value.
        if (!loaded.isEmpty())
            _stationId = loaded.first().id;
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        _kindList = new TabroSelect({}, this);
        _kindList->setObjectName(u"deviceKind"_s);
        column->addWidget(_kindList);
        _noStations = tabroMakeLabel(this, Strings::of(route).emptyChoice(u"stations"_s));
        _noStations->setObjectName(u"deviceNoStations"_s);
        inkLabel(_noStations, 13, 400, LabelInk::muted);
        column->addWidget(_noStations);
        if (withStationsLink) {
            _stationsLink = new TabroButton({.label = t.stationsTab(),
                                             .action =
                                                 [this] {
                                                     // Closes the form with openStations set and no
                                                     // device, so whatever was typed is dropped.
                                                     if (_route && !_route->isClosed())
                                                         _route->pop(QVariant::fromValue(
                                                             AddDeviceAnswer{.openStations = true}));
                                                 },
                                             .kind = TabroButtonKind::secondary,
                                             .compact = true,
                                             .key = u"deviceStationsLink"_s},
                                            this);
            column->addWidget(_stationsLink, 0, Qt::AlignLeft);
        }
        _stationList = new TabroSelect({}, this);
        _stationList->setObjectName(u"deviceStation"_s);
        column->addWidget(_stationList);
        _theme = new ScreenThemeChoice(
            _chosenTheme,
            [this](const QString& theme) {
                _chosenTheme = theme;
                apply();
            },
            this);
        _theme->setObjectName(u"deviceTheme"_s);
        column->addWidget(_theme);
        _name = new QLineEdit(this);
        _name->setObjectName(u"deviceName"_s);
        _name->setPlaceholderText(t.deviceNameHint());
        column->addWidget(new LabeledField(t.name(), _name));
        connect(_name, &QLineEdit::textChanged, this, [this] { apply(); });
    }

    // The button is made outside the form and after it, hence the separate call. It also runs the
    // first apply(), without which the selects would stay empty and the button would not follow
    // the form.
    void setButton(TabroButton* button) {
        _getCode = button;
        apply();
    }

    // Redraws every control that depends on the state. Handlers change their member first and then
    // call this, so the controls need not know about each other. The name field is only read here,
    // never written, which leaves the text and cursor alone while the user types.
    void apply() {
        const SettingsTexts& t = Strings::of(this).settings();
        TabroSelectParams kinds{.value = _kind, .label = t.device()};
        for (const QString& kind : offeredDeviceKinds())
            kinds.options.emplace_back(kind, t.deviceKind(kind));
        kinds.onChanged = [this](const QVariant& value) {
            _kind = value.toString();
            apply();
        };
        _kindList->setParams(std::move(kinds));
        // Asked again on each redraw, so stations that arrive after the dialog opened are picked
        // up at the next change in the form.
        const QList<ProductionStation> stations = _stations();
        const bool station = _kind == u"KDS_STATION";
        // For KDS_STATION either the note (with the link, if there is one) or the list is visible,
        // never both; for the other kinds all of them are hidden.
        _noStations->setVisible(station && stations.isEmpty());
        if (_stationsLink)
            _stationsLink->setVisible(station && stations.isEmpty());
        _stationList->setVisible(station && !stations.isEmpty());
        // With no station chosen the value is an invalid QVariant, not an empty id.
        TabroSelectParams list{.value = _stationId ? QVariant(*_stationId) : QVariant()};
        for (const ProductionStation& s : stations)
            list.options.emplace_back(s.id, s.name);
        list.onChanged = [this](const QVariant& value) {
            _stationId = value.toString();
            apply();
        };
        _stationList->setParams(std::move(list));
        _theme->setVisible(isScreenKind(_kind));
        // After a pick in the theme control this finds the same theme already recorded there and
        // returns at once, so the segments are not replaced from inside their own callback.
        _theme->setTheme(_chosenTheme);
        if (_getCode) {
            // Only KDS_STATION needs a station. With that kind and an empty list this is false
            // whatever the name; with PRINT_AGENT it is true at once, and the name "Bar" makes the
            // form ready, while a name of spaces trims to nothing and does not.
            const bool stationChosen = !station || (_stationId && !stations.isEmpty());
            const bool ready = !_name->text().trimmed().isEmpty() && stationChosen;
            // While the form is not ready the button holds an empty function, so _finish() cannot
            // be reached and need not check the name again.
            _getCode->setAction(ready ? std::function<void()>([this] { _finish(); })
                                      : std::function<void()>());
        }
    }

private:
    void _finish() {
        // The route is held weakly and may be gone or already answered by the time of the press.
        if (!_route || _route->isClosed())
            return;
        NewDevice device{.kind = _kind, .name = _name->text().trimmed()};
        // _chosenTheme has a value for every kind, so it is copied only for screens; a PRINT_AGENT
        // goes out with no theme even if one was picked earlier.
        if (isScreenKind(_kind))
            device.screenTheme = _chosenTheme;
        // The station stays remembered when the kind changes. Without the kind check, switching
        // from KDS_STATION to ASSEMBLY would send a station with a device that has none.
        if (_kind == u"KDS_STATION" && _stationId)
            device.stationId = _stationId;
        _route->pop(QVariant::fromValue(AddDeviceAnswer{.device = device}));
    }

    QPointer<TabroRoute> _route;
    std::function<QList<ProductionStation>()> _stations;
    QString _kind = u"KDS_STATION"_s;
    QString _chosenTheme = u"DARK"_s;
    std::optional<QString> _stationId;
    TabroSelect* _kindList;
    QLabel* _noStations;
    // Null unless the form was made with withStationsLink.
    TabroButton* _stationsLink = nullptr;
    TabroSelect* _stationList;
    ScreenThemeChoice* _theme;
    QLineEdit* _name;
    // Null until setButton(); apply() skips the readiness check while it is.
    TabroButton* _getCode = nullptr;
};

} // namespace

// The first segments are built through setTheme(), which finds _segments null and appends them
// under the caption. _onChange is not called for this starting theme.
ScreenThemeChoice::ScreenThemeChoice(const QString& theme, std::function<void(const QString&)> onChange,
                                     QWidget* parent)
    : TabroControl(parent), _onChange(std::move(onChange)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    QLabel* caption = tabroMakeLabel(this, Strings::of(this).settings().screenTheme());
    inkLabel(caption, 12, 500, LabelInk::muted);
    column->addWidget(caption);
    setTheme(theme);
}

// Shows the given theme without calling _onChange. The theme on show is kept as a property of the
// segments: an equal one changes nothing, a different one builds new segments in place of the old.
void ScreenThemeChoice::setTheme(const QString& theme) {
    if (_segments && _segments->property("theme").toString() == theme)
        return;
    const SettingsTexts& t = Strings::of(this).settings();
    // The parameter hides the inherited theme() method, hence the explicit this.
    const QColor ink = this->theme().neutrals.text;
    auto* segments =
        new FitSegmentedButton({.segments = {{.value = u"LIGHT"_s,
                                              .label = t.screenThemeName(u"LIGHT"_s),
                                              .icon = TabroIcon::named(u"light_mode").toIcon(ink),
                                              .key = u"themeLIGHT"_s},
                                             {.value = u"DARK"_s,
                                              .label = t.screenThemeName(u"DARK"_s),
                                              .icon = TabroIcon::named(u"dark_mode").toIcon(ink),
                                              .key = u"themeDARK"_s}},
                                .selected = theme,
                                .onChanged =
                                    [this](const QVariant& value) {
                                        // The segments show the pick themselves.
                                        const QString picked = value.toString();
                                        // Recorded before _onChange runs, because the callback may
                                        // call setTheme() with the same value, as AddDeviceBody
                                        // does through apply(). With the old value still here that
                                        // call would replace the very segments that are reporting
                                        // the pick.
                                        if (_segments)
                                            _segments->setProperty("theme", picked);
                                        if (_onChange)
                                            _onChange(picked);
                                    }},
                               this);
    segments->setProperty("theme", theme);
    if (_segments) {
        // replaceWidget() keeps the place under the caption but leaves the old widget a child of
        // this control, so it has to be dropped separately.
        delete layout()->replaceWidget(_segments, segments); // the old layout item is ours
        QWidget* old = _segments;
        dropLater(old);
    } else {
        layout()->addWidget(segments);
    }
    _segments = segments;
}

// The order here is the order of the options in the add-device form. The list is a function
// static, so the returned reference stays valid after the call.
const QStringList& offeredDeviceKinds() {
    static const QStringList kinds{u"KDS_STATION"_s, u"ASSEMBLY"_s, u"STATUS_BOARD"_s, u"PRINT_AGENT"_s,
                                   u"BRANCH_EDGE"_s};
    return kinds;
}

// Decides both whether the form shows the theme choice and whether a theme goes into the answer,
// so the two cannot disagree. A new screen kind has to be added here as well as to the offered
// kinds.
bool isScreenKind(const QString& kind) {
    return kind == u"KDS_STATION" || kind == u"ASSEMBLY" || kind == u"STATUS_BOARD";
}

QCoro::Task<std::optional<QString>> addFoundDialog(QWidget* context, QString label) {
    // Shared by the segments and the add button, both of which outlive this call. Adding without
    // touching the segments gives "KITCHEN"; picking the other one first overwrites it with
    // "RECEIPT".
    auto purpose = std::make_shared<QString>(u"KITCHEN"_s);
    TabroRoute* route = openEquipmentDialog(context, [label, purpose](TabroRoute* r) -> QWidget* {
        const SettingsTexts& t = Strings::of(r).settings();
        const QColor ink = TabroTheme::of(r).neutrals.text;
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        column->addWidget(tabroPlainLabel(t.printPurposeLabel(), 12, 500, TabroTheme::of(r).neutrals.muted,
                                          u"foundPurposeLabel"_s));
        column->addWidget(new FitSegmentedButton(
            {.segments = {{.value = u"KITCHEN"_s,
                           .label = t.printPurpose(u"KITCHEN"_s),
                           .icon = TabroIcon::named(u"kitchen").toIcon(ink),
                           .key = u"foundKITCHEN"_s},
                          {.value = u"RECEIPT"_s,
                           .label = t.printPurpose(u"RECEIPT"_s),
                           .icon = TabroIcon::named(u"receipt").toIcon(ink),
                           .key = u"foundRECEIPT"_s}},
             .selected = *purpose,
             .onChanged = [purpose](const QVariant& value) { *purpose = value.toString(); }}));
        return equipmentDialogBody(
            r, u"addFoundDialog"_s, t.addFoundOf(label), content,
            {cancelButton(r, u"foundCancel"_s), pickButton(r, t.add(), u"foundAdd"_s, purpose)});
    });
    return pickedText(route);
}

// A coroutine, so the station function is taken by value and copied again into the form, which
// calls it for as long as it is open.
QCoro::Task<AddDeviceAnswer>
addDeviceDialog(QWidget* context, std::function<QList<ProductionStation>()> stations, bool withStationsLink) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* route = openEquipmentDialog(context, [stations, withStationsLink](TabroRoute* r) -> QWidget* {
        const SettingsTexts& t = Strings::of(r).settings();
        auto* form = new AddDeviceBody(r, stations, withStationsLink);
        auto* getCode = new TabroButton({.label = t.getCode(), .key = u"deviceGetCode"_s});
        QWidget* body = equipmentDialogBody(r, u"addDeviceDialog"_s, t.newDevice(), form,
                                            {cancelButton(r, u"deviceCancel"_s), getCode});
        form->setButton(getCode);
        return body;
    });
    auto endedCall = closedWith(route);
    const std::optional<QVariant> ended = co_await page.step(endedCall);
    // A dialog closed without an answer gives the default one: no device and openStations false.
    // Callers therefore check both fields instead of an outer optional.
    if (!ended || !ended->canConvert<AddDeviceAnswer>())
        co_return AddDeviceAnswer();
    co_return ended->value<AddDeviceAnswer>();
}

QCoro::Task<std::optional<QString>> screenThemeDialog(QWidget* context, QString deviceName, QString theme) {
    // Starts as the theme passed in, so saving without a pick returns that same theme, not none;
    // none is left for a cancelled dialog.
    auto chosen = std::make_shared<QString>(theme);
    TabroRoute* route = openEquipmentDialog(context, [deviceName, chosen](TabroRoute* r) -> QWidget* {
        const SettingsTexts& t = Strings::of(r).settings();
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        auto* choice = new ScreenThemeChoice(
            *chosen, [chosen](const QString& picked) { *chosen = picked; }, content);
        choice->setObjectName(u"themeChoice"_s);
        column->addWidget(choice);
        column->addWidget(
            tabroPlainLabel(t.screenThemeSoon(), 13, 400, TabroTheme::of(r).neutrals.muted, u"themeSoon"_s));
        return equipmentDialogBody(
            r, u"themeDialog"_s, t.screenThemeOf(deviceName), content,
            {cancelButton(r, u"themeCancel"_s), pickButton(r, t.save(), u"themeSave"_s, chosen)});
    });
    return pickedText(route);
}

#include "moc_device_dialogs.cpp"
