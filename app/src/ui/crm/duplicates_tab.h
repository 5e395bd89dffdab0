#pragma once
// Likely duplicate guests, pair by pair: why the server thinks they are one person, both cards
// side by side, and for a manager a new search, a merge keeping either side, or "different
// people". Each merge and dismissal asks for a written reason, sent with it.

#include "state/guests/duplicates_api.h"
#include "ui/app_screen.h"
#include "widgets/cell_parts.h"
#include "widgets/painted_list.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;
class TabroButton;

// A pair as the list paints it, its texts made once per load and language.
struct DuplicateRow {
    struct Side {
        QString title; // the name (or "no name") and the phone
        QString line;  // orders and the last order's date
        QStringList addresses;
    };
    QString key; // "duplicate-" and the pair's id
    QString id;
    QString alike;
    Side a;
    Side b;
    std::vector<TabroCellPart> actions{};
    QString measure{};
};

class DuplicateRows : public TabroKeyedRows<DuplicateRow, std::vector<DuplicateRow>> {
    Q_OBJECT
public:
    explicit DuplicateRows(QWidget* parent = nullptr);

protected:
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override { return _rows[size_t(row)].measure; }
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int, int) const override { return false; }
    void pressRow(int, int) override {}
    std::vector<TabroPlacedPart> rowParts(int row, const QRect& box) const override;

private:
    struct Placed {
        QRect card;
        QRect alike;
        QRect left;
        QRect right;
        std::vector<TabroPlacedPart> actions;
        int height = 0;
    };
    Placed _place(const DuplicateRow& row, const QRect& box) const;
};

class DuplicatesTab : public AppScreen {
    Q_OBJECT
public:
    explicit DuplicatesTab(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    void _scan();
    // Keeps one side of the pair and merges the other into it.
    void _merge(const QString& pairId, bool keepLeft);
    void _dismiss(const QString& pairId);

    const std::optional<QList<DuplicatePair>>& pairs() const { return _pairs; }
    DuplicateRows* rows() const { return _rows; }

Q_SIGNALS:
    // A list was stored and drawn.
    void loaded();
    // A search, merge or dismissal ended; ok when the server took it.
    void acted(bool ok);

protected:
    void retranslate() override;

private:
    void _redraw();
    std::optional<DuplicatePair> _pair(const QString& id) const;

    std::optional<QList<DuplicatePair>> _pairs;
    QPointer<QWidget> _pageLoading;
    QLabel* _none = nullptr;
    DuplicateRows* _rows = nullptr;
};
