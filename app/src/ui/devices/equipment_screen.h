#pragma once
// The hardware of the current branch: its devices (screens, print agents, the branch computer,
// check-in points, tills), its printers and the printers its print agents found nearby. The
// page reloads quietly every 20 s while shown and when the program comes back to the
// foreground; it starts the pairing, set-up and test print flows.

#include "state/settings/device_records.h"
#include "state/settings/kitchen_records.h"
#include "state/stock/production_station_records.h"
#include "ui/app_screen.h"
#include "ui/devices/equipment_rows.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QSet>

#include <functional>

#include <chrono>
#include <optional>

class QBoxLayout;
class QLabel;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

inline constexpr std::chrono::milliseconds equipmentRefresh{20000};
inline constexpr std::chrono::milliseconds testPrintPoll{1000};
// A test print follows its job at most this many reads.
inline constexpr int kTestPrintPolls = 45;

// The screen's waits; tests give shorter ones.
struct EquipmentTiming {
    std::chrono::milliseconds refresh = equipmentRefresh;
    std::chrono::milliseconds poll = testPrintPoll;
};

// A section heading with its actions beside it; the two stack when there is no room.
class HeaderRow : public QWidget {
    Q_OBJECT
public:
    HeaderRow(QLabel* title, const QList<QWidget*>& actions, QWidget* parent = nullptr);
    bool stacked() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void _place(int width);
    QLabel* _title;
    QWidget* _actions;
    QBoxLayout* _layout;
};

class EquipmentScreen : public AppScreen {
    Q_OBJECT
public:
    explicit EquipmentScreen(BusinessController& controller, EquipmentTiming timing = {},
                             QWidget* parent = nullptr);

    // None until the first load succeeds.
    const std::optional<QList<Device>>& devices() const { return _devices; }
    const QList<Printer>& printers() const { return _printers; }
    const QList<ProductionStation>& stations() const { return _stations; }
    const QList<FoundPrinter>& found() const { return _found; }
    const QSet<QString>& printersUnderTest() const { return _underTest; }
    QTimer* refreshTimer() const { return _refresh; }

    // Reloads everything; done when this load has ended (or a newer one took its place).
    QCoro::Task<void> load(bool quiet = false);

Q_SIGNALS:
    // A load has replaced the lists (the found printers included).
    void loaded();
    // A test print of the printer has ended with its message.
    void testEnded(const QString& printerId);

protected:
    void retranslate() override;
    void restyle() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void widthChanged(WidthClass now) override;

private:
    void _load(bool quiet = false);
    void _printer(std::optional<Printer> printer);
    void _addFound(const FoundPrinter& found);
    void _addDevice();
    void _deactivate(const Device& device);
    void _screenTheme(const Device& device);
    void _newCode(const Device& device);
    void _showCode(const PairingCode& answer);
    void _connectBranchComputer();
    void _testPrint(const Printer& printer);

    EquipmentRow _deviceRow(const Device& device, bool edgeWorks);
    EquipmentRow _printerRow(const Printer& printer);
    EquipmentRow _foundRow(const FoundPrinter& found, int index);
    QString _stationName(const QString& id) const;
    void _rebuild();
    void _buildPage();
    void _fill();

    EquipmentTiming _timing;
    std::optional<QList<Device>> _devices;
    QList<Printer> _printers;
    QList<ProductionStation> _stations;
    QList<FoundPrinter> _found;
    QSet<QString> _underTest;
    QTimer* _refresh;
    QStackedWidget* _stack;
    QWidget* _page = nullptr;
    bool _narrow = false;
    // The painted lists of the page and the notes shown when one is empty; none until the page
    // is built on the first load.
    struct Lists {
        QPointer<EquipmentRows> devices;
        QPointer<EquipmentRows> printers;
        QPointer<EquipmentRows> found;
        QPointer<QLabel> noDevices;
        QPointer<QLabel> noPrinters;
        QPointer<QLabel> foundNone;
    };
    Lists _lists;
};
