#pragma once
// The kitchen screen block of the branch card: whether cooks mark each dish or only see orders,
// for the branch and per station, and who marks an order fully ready. Branch-wide values are
// saved by the card through its callback, a station's own value by the block.

#include "state/settings/branch_settings_api.h"
#include "state/settings/branch_settings_records.h"
#include "state/settings/kitchen_records.h"
#include "ui/app_screen.h"

#include <QList>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;
class TabroButton;
class TabroCard;
class TabroSegmented;

class KitchenScreenBlock : public AppScreen {
    Q_OBJECT
public:
    using SaveCallback = std::function<void(BranchSettingsChange change)>;
    KitchenScreenBlock(BusinessController& controller, BranchSettings settings, SaveCallback onSave,
                       QWidget* parent = nullptr);

    // The card's settings after its reload; the stations are read again only when the branch's
    // marks mode changed.
    void setSettings(const BranchSettings& settings);
    // Stations on a screen; empty until loaded.
    const QList<KitchenStation>& stations() const { return _stations; }
    bool perStationOpen() const { return _perStationOpen; }

    QString _marks() const;
    QString _readyBy() const;
    bool _separate() const;
    void _setMarks(const QString& value);
    void _setReadyBy(const QString& value);
    // No value makes the station follow the branch again.
    void _setStation(const KitchenStation& station, std::optional<QString> value);
    void _load();

protected:
    void retranslate() override;
    void apply() override;

private:
    void _drawStations();

    // What the station rows were made from.
    struct Drawn {
        QList<KitchenStation> stations;
        QString marks;
        bool open = false;
        bool can = false;
        bool operator==(const Drawn&) const = default;
    };
    std::optional<Drawn> _drawn;

    BranchSettings _settings;
    SaveCallback _onSave;
    QList<KitchenStation> _stations;
    bool _perStationOpen = false;

    TabroSegmented* _marksChoice;
    QLabel* _marksHint;
    TabroCard* _readyCard;
    QLabel* _assembler;
    TabroSegmented* _readyChoice;
    QLabel* _readyHint;
    TabroButton* _perStation;
    TabroCard* _stationCard;
    QVBoxLayout* _stationLayout;
    QWidget* _rows = nullptr;
};
