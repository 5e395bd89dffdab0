#pragma once
// The small dialogs of the equipment screen: adding a found printer, adding a device, a
// device's screen theme, and the theme choice the last two share.

#include "state/stock/production_station_records.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <functional>
#include <optional>

class FitSegmentedButton;

// "Тема экрана" with the light and dark segments; a pick calls back with "LIGHT" or "DARK".
class ScreenThemeChoice : public TabroControl {
    Q_OBJECT
public:
    ScreenThemeChoice(const QString& theme, std::function<void(const QString&)> onChange,
                      QWidget* parent = nullptr);
    void setTheme(const QString& theme);

private:
    std::function<void(const QString&)> _onChange;
    FitSegmentedButton* _segments = nullptr;
};

// The device kinds offered when adding one, in order.
const QStringList& offeredDeviceKinds();
// Kinds whose device is a screen (it has a theme).
bool isScreenKind(const QString& kind);

// The purpose picked for a found printer ("KITCHEN" or "RECEIPT"), or none.
QCoro::Task<std::optional<QString>> addFoundDialog(QWidget* context, QString label);

struct NewDevice {
    QString kind;
    QString name;
    std::optional<QString> stationId;
    std::optional<QString> screenTheme;
};
struct AddDeviceAnswer {
    std::optional<NewDevice> device;
    // The user went to the stations page instead.
    bool openStations = false;
};
// stations: the screen's list as it stands at each redraw; withStationsLink: the home screen
// can open the stations page.
QCoro::Task<AddDeviceAnswer>
addDeviceDialog(QWidget* context, std::function<QList<ProductionStation>()> stations, bool withStationsLink);

// The theme chosen for the device, or none when cancelled.
QCoro::Task<std::optional<QString>> screenThemeDialog(QWidget* context, QString deviceName, QString theme);
