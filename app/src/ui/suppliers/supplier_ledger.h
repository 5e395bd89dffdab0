#pragma once
// What a supplier's operations page and the reconciliation act share: the supplier they are
// about, their period and its two day buttons' rule, and the ledger table (the opening row, one
// row per operation with its running balance, the closing row with the period's totals).

#include "state/purchase/supplier_debts_api.h"
#include "ui/app_screen.h"

#include <QDate>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QVBoxLayout;
class TabroButton;
class TabroTable;
class TabroTheme;
class SupplierTexts;
struct SupplierCardLine;

struct SupplierRef {
    QString id;
    QString name;
    bool operator==(const SupplierRef&) const = default;
};

// The days of a ledger: the end day given, else today; the start day given, else the first of
// the end day's month. A picked start after the end moves the end to it, and the reverse.
struct SupplierPeriod {
    QDate from;
    QDate to;
    static SupplierPeriod of(std::optional<QDate> from, std::optional<QDate> to, const QDate& today);
    void pickFrom(const QDate& day);
    void pickTo(const QDate& day);
};

struct SupplierLedgerTable {
    QString key;
    QString openingKey;
    QString closingKey;
    QString openingCaption;
    QString closingCaption;
    // The opening and closing rows' days, as shown.
    QString fromDay;
    QString toDay;
    // The row of an empty period; none: the act's table, which has none.
    std::optional<QString> emptyText{};
    // An operation's key, and its muted second line (empty: none).
    std::function<QString(const SupplierLedgerEntry&)> rowKey;
    std::function<QString(const SupplierLedgerEntry&)> detail{};
    std::function<void(const SupplierLedgerEntry&)> onTap{};
    std::function<void(const SupplierLedgerEntry&, QPoint globalPos)> onMenu{};
};

// The ledger in a kit table of five columns; rows are made as they are painted. The parts (their
// captions and texts) are bound in the owner's texts: made again for each language, in place.
TabroTable* supplierLedgerTable(QWidget* owner, const SupplierLedger& ledger,
                                std::function<SupplierLedgerTable(const SupplierTexts&)> parts,
                                const TabroTheme& theme);

// A money line of a card.
SupplierCardLine sumCardLine(const QString& caption, const SupplierMoney& value, bool bold = false);

// A bar button's label and action set again (no action: disabled).
void setBarButton(TabroButton* button, const QString& label, std::function<void()> action);

// The frame of a page over a period: a scrolling column within the page margins whose body (the
// base's) is replaced as the answer comes and goes, wide by the base's width class, and the day
// buttons' picking. The page loads when first shown and again after each picked day.
class SupplierPeriodPage : public AppScreen {
    Q_OBJECT
public:
    const SupplierPeriod& period() const { return _period; }
    bool wide() const { return wideWidth(); }

protected:
    SupplierPeriodPage(BusinessController& controller, SupplierPeriod period, QWidget* parent);
    // The scrolling column under outer, its scroll area keyed so.
    QVBoxLayout* scrollingPage(QVBoxLayout* outer, const QString& key);
    // The wrapping bar (10 apart both ways) of the buttons before, the two day buttons
    // (prefix + "From" / "To") and the buttons after.
    QWidget* periodBar(const QString& prefix, const std::vector<QWidget*>& before,
                       const std::vector<QWidget*>& after);
    // The day picker on the start or the end day; a picked day is set as the period's rule
    // says, then showAnew.
    void pickPeriodDay(bool start);
    // The body shown from now on, in place of the one before.
    void showBody(QWidget* body);
    QWidget* shownBody() const { return bodyRows(); }
    bool started() const { return firstShown(); }
    // Drops what was shown, redraws and loads again: after a picked day (or another supplier).
    virtual void showAnew() = 0;
    virtual void redraw() = 0;
    virtual void load() = 0;

    void firstShow() override;
    void widthChanged(WidthClass now) override;

    SupplierPeriod _period;
    TabroButton* _fromButton = nullptr;
    TabroButton* _toButton = nullptr;

private:
    // Whether the body on show was drawn wide: only a crossing of the wide breakpoint redraws.
    bool _drawnWide = false;
    QVBoxLayout* _page = nullptr;
};
