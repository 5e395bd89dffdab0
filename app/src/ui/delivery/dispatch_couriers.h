#pragma once
// The couriers bar above the dispatch board: how many couriers are free, busy, unavailable and
// off shift, and one card per courier with its state, its shift so far and its cash; a courier
// that can be reported takes a press to report a broken-down vehicle.

#include "state/dispatch_models.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_theme.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class DeliveryTexts;
class QHBoxLayout;
class QLabel;

// Neither off shift nor unavailable, and the user may assign.
bool courierReportable(const Courier& courier, const QSet<QString>& permissions);
TabroStatus courierTone(const QString& status);
QString courierStateLine(const Courier& courier, const std::optional<CourierDay>& day,
                         const DeliveryTexts& texts);
QString courierTooltip(const Courier& courier, bool reportable, const DeliveryTexts& texts);

class CourierCardView : public TabroPressable {
    Q_OBJECT
public:
    CourierCardView(const Courier& courier, const std::optional<CourierDay>& day, bool reportable,
                    std::function<void(const Courier&)> onReport, QWidget* parent = nullptr);

protected:
    void paintSurface(QPainter& painter) override;
};

class CouriersBar : public QWidget {
    Q_OBJECT
public:
    explicit CouriersBar(std::function<void(const Courier&)> onReport, QWidget* parent = nullptr);

    // Re-makes the cards only when the couriers, their days or the rights changed.
    void setBoard(const Board& board, bool wide, const QSet<QString>& permissions);
    void invalidate() { _made = false; }

private:
    std::function<void(const Courier&)> _onReport;
    bool _made = false;
    QList<Courier> _couriers;
    QList<CourierDay> _days;
    bool _wide = false;
    bool _canAssign = false;
    QLabel* _counts = nullptr;
    QLabel* _hint = nullptr;
    QWidget* _strip = nullptr;
    QHBoxLayout* _row = nullptr;
};
