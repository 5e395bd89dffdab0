#pragma once
// The first kitchen block of the branch card: how the branch's kitchen receives orders. The
// mode is chosen here and saved by the card (through the callback, with a reason); in the
// mixed mode each station's way (its screen or a ticket on a kitchen printer) is changed here.

#include "state/settings/kitchen_records.h"
#include "ui/app_screen.h"

#include <QList>

#include <functional>
#include <optional>

class PageLoading;
class QLabel;
class QVBoxLayout;
class TabroCard;
class TabroSegmented;

class KitchenModeBlock : public AppScreen {
    Q_OBJECT
public:
    using ModeCallback = std::function<void(const QString& mode)>;
    KitchenModeBlock(BusinessController& controller, QString kitchenMode, ModeCallback onMode,
                     QWidget* parent = nullptr);

    // The card's mode after its reload; the lists are read again only when it changed.
    void setKitchenMode(const QString& mode);
    const QString& kitchenMode() const { return _mode; }
    // Active stations; none until the first load succeeded.
    const std::optional<QList<KitchenStation>>& stations() const { return _stations; }
    // Active kitchen printers.
    const QList<Printer>& printers() const { return _printers; }

    // The station's own kitchen printer, else one serving every station.
    std::optional<Printer> _printerOf(const KitchenStation& station) const;
    void _way(const KitchenStation& station, const QString& way);
    void _load();

protected:
    void retranslate() override;
    void apply() override;
    void widthChanged(WidthClass now) override;

private:
    void _drawStations();

    // What the station rows were made from.
    struct Drawn {
        std::optional<QList<KitchenStation>> stations;
        QList<Printer> printers;
        QString mode;
        bool can = false;
        bool operator==(const Drawn&) const = default;
    };
    std::optional<Drawn> _drawn;

    QString _mode;
    ModeCallback _onMode;
    std::optional<QList<KitchenStation>> _stations;
    QList<Printer> _printers;

    TabroSegmented* _modes;
    QLabel* _hint;
    QWidget* _stationsPlace;
    PageLoading* _loading;
    QWidget* _stationsCard;
    QWidget* _rows = nullptr;
    QVBoxLayout* _stationsLayout;
    TabroCard* _how;
    QLabel* _howLines;
};
