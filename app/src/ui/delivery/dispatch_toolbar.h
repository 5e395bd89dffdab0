#pragma once
// The dispatch board's toolbar: automatic assignment and peak mode switches with the batch
// limit, the dispatch settings, the metrics view, a refresh and "distribute now". Controls
// that need the assignment right, or a setting the board does not give, are left out.

#include "state/delivery/dispatch_records.h"
#include "widgets/kit_control.h"

#include <functional>

class DeliveryTexts;
class QLabel;
class TabroButton;
class TabroRoundButton;
class TabroSwitchRow;
class WrapLayout;

struct DispatchToolbarActions {
    std::function<void(bool)> onAutoAssign{};
    std::function<void(bool)> onPeakMode{};
    std::function<void(const DispatchSettings&)> onSettings{};
    std::function<void()> onMetrics{};
    std::function<void()> onRefresh{};
    std::function<void()> onRunAuto{};
};

class DispatchToolbar : public TabroControl {
    Q_OBJECT
public:
    explicit DispatchToolbar(DispatchToolbarActions actions, QWidget* parent = nullptr);

    // Shows the board's switches and the controls the rights allow; wide rows sit at the end.
    void setBoard(const Board& board, bool wide, bool canAssign);
    // "пакет до N": the peak limit while peak mode is on, else the ordinary one.
    static int batchLimit(const Board& board);

    // One line of the controls shown; narrower, the row wraps.
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    // The switches are worded from the board.
    void retranslate() override { apply(); }

private:
    void apply();

    DispatchToolbarActions _actions;
    std::optional<Board> _board;
    bool _canAssign = false;
    WrapLayout* _row = nullptr;
    TabroSwitchRow* _autoAssign = nullptr;
    QWidget* _peak = nullptr;
    TabroSwitchRow* _peakSwitch = nullptr;
    QLabel* _batchLimit = nullptr;
    TabroRoundButton* _settings = nullptr;
    TabroRoundButton* _metrics = nullptr;
    TabroRoundButton* _refresh = nullptr;
    TabroButton* _runAuto = nullptr;
};

// What the server's distribution did, as the result dialog lists it.
struct DistributionLine {
    // "batch", "split" or "waiting".
    QString kind;
    QString title;
    QString subtitle;
};
QList<DistributionLine> distributionLines(const Distribution& answer, const Board& board,
                                          const std::function<QString(const QString&)>& courierName,
                                          const DeliveryTexts& d);
