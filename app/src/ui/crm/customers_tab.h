#pragma once
// The network's guests: searched (from 2 characters, on Enter), sorted, filtered by lifecycle
// segment (and by one own segment when given), as a table beside the chosen guest's card on wide
// windows, or as cards in a narrow page. The server computes everything; the list shows its
// first 100 and how many match in all.

#include "state/guests/crm_customer_records.h"
#include "ui/app_screen.h"
#include "widgets/controls.h"
#include "widgets/painted_list.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class PageLoading;
class QBoxLayout;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class RefreshWhenShown;
class TabroSelect;
class TabroTable;

// A guest as a card of the narrow layout, its texts made once per load and language.
struct CustomerCard {
    QString key; // "customer-" and the id
    QString id;
    QString name;
    QString phone;
    QString segments;
    QString orders;
    QString revenue;
    QString last;
    QString branch;
    QString measure{};
    // The one-line widths of its texts, measured when first laid out: every width a layout
    // asks reuses them (the card fonts are the same for the whole run).
    struct Widths {
        int name = -1;
        int phone = 0;
        int orders = 0;
        int revenue = 0;
        int last = 0;
        int branch = 0;
    };
    mutable Widths widths{};
};

class CustomerCards : public TabroKeyedRows<CustomerCard, std::vector<CustomerCard>> {
    Q_OBJECT
public:
    explicit CustomerCards(std::function<void(const QString& id)> onTap, QWidget* parent = nullptr);

protected:
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override { return _rows[size_t(row)].measure; }
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int, int) const override { return true; }

private:
    // Lays the card out in the width; paints it too when a painter is given. Its height.
    int _place(const CustomerCard& card, int width, QPainter* painter, const QPoint& at) const;
};

// A segment chip: selected when its code is chosen; its hint shows after a 300 ms hover.
// The kit's filter chip with a hint of its own under it on hover.
class SegmentChip : public TabroFilterChip {
    Q_OBJECT
public:
    SegmentChip(QString code, QWidget* parent = nullptr);
    void setSelected(bool selected);
    void setLabel(const QString& label);
    void setHint(const QString& hint);
    QString hint() const { return _hint; }
    // The hint's popup ("segmentHint-" and the code); none for the chip of all guests.
    QLabel* hintLabel() const { return _hintLabel; }

protected:
    bool event(QEvent* event) override;

private:
    void _showHint();
    QString _hint;
    QTimer* _hover = nullptr;
    QLabel* _hintLabel = nullptr;
};

class CustomersTab : public AppScreen {
    Q_OBJECT
public:
    explicit CustomersTab(BusinessController& controller, std::optional<QString> segment = std::nullopt,
                          std::optional<QString> segmentId = std::nullopt, QWidget* parent = nullptr);
    ~CustomersTab() override;

    // Reloads without the loading frame or a failure shown.
    void refreshQuietly();
    QCoro::Task<void> _load(bool quiet = false);

    // The state, for tests.
    const std::optional<CustomerList>& answer() const { return _answer; }
    const std::optional<QString>& segment() const { return _segment; }
    const QString& sort() const { return _sort; }
    const std::optional<QString>& chosen() const { return _chosen; }
    const QHash<QString, QString>& hints() const { return _hints; }
    // The guest of the side panel and the marked row: the chosen one, else the first listed.
    std::optional<QString> shownId() const;
    bool tableLayout() const { return _tableLayout; }
    bool sidePanel() const { return _wide; }
    TabroTable* table() const { return _table; }
    CustomerCards* cards() const { return _cards; }
    QWidget* panel() const { return _panel; }
    SegmentChip* chip(const QString& code) const;

Q_SIGNALS:
    // An answer was stored and drawn.
    void loaded();

protected:
    void retranslate() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void widthChanged(WidthClass now) override;

private:
    QCoro::Task<void> _loading(TabroCallTicket& ticket, bool quiet);
    void _loadRules();
    void _open(const QString& id);
    void _choose(std::optional<QString> segment);
    void _layOut();
    void _redraw();
    void _drawTable();
    void _drawCards();
    void _drawPanel();
    void _drawSummary();
    void _drawHints();
    void _drawSort();
    void _placeBar();

    const std::optional<QString> _segmentId;
    std::optional<QString> _segment;
    QString _sort = QStringLiteral("lastOrder");
    std::optional<CustomerList> _answer;
    std::optional<QString> _chosen;
    QHash<QString, QString> _hints;
    bool _tableLayout = true;
    bool _wide = false;
    QString _panelId;

    QHBoxLayout* _root = nullptr;
    QFrame* _surface = nullptr;
    QScrollArea* _list = nullptr;
    QVBoxLayout* _column = nullptr;
    QWidget* _bar = nullptr;
    QBoxLayout* _barLayout = nullptr;
    QLineEdit* _search = nullptr;
    TabroSelect* _sortChoice = nullptr;
    QWidget* _chips = nullptr;
    std::vector<SegmentChip*> _chipList;
    QPointer<PageLoading> _pageLoading;
    QLabel* _noCustomers = nullptr;
    TabroTable* _table = nullptr;
    CustomerCards* _cards = nullptr;
    QLabel* _summary = nullptr;
    QWidget* _panel = nullptr;
    QScrollArea* _panelScroll = nullptr;
    QPointer<QWidget> _guestView;
    RefreshWhenShown* _whenShown = nullptr;
};
