#pragma once
// The problems section: the open, own or lately closed problems narrowed by domain and
// severity, as a table or compact rows beside a resizable panel with the selected problem's
// card on a wide window, as cards that open the problem in a window on a narrow one; and the
// server's checks run on demand.

#include "state/control/control_records.h"
#include "ui/app_screen.h"
#include "widgets/painted_list.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QPointer>

#include <optional>

class BusinessController;
class PageLoading;
class ProblemDetail;
class QLabel;
class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;
class TabroButton;
class TabroSegmented;
class TabroTable;

// One problem as the compact rows and the cards paint it; texts made once per load, the due
// text (a date read and told in local time) only once the row is painted.
struct ProblemRow {
    QString key;
    QString id;
    QString severity;
    QString severityLabel;
    QString typeName;
    QString summary;
    QString place;
    std::optional<QDateTime> dueAt;
    QDateTime now;
    mutable std::optional<QString> due;
    bool overdue = false;
    QString owner;
    bool selected = false;
};

class ProblemRows : public TabroKeyedRows<ProblemRow, std::vector<ProblemRow>> {
    Q_OBJECT
public:
    // cards: the narrow layout's cards; else the compact rows beside the panel.
    ProblemRows(bool cards, std::function<void(const QString& id)> onTap, QWidget* parent = nullptr);

protected:
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int, int cell) const override { return cell < 0; }

private:
    const QString& _due(const ProblemRow& row) const;
    bool _cards;
};

// The side panel's widths in a split area W wide at a text scale.
struct ProblemsWidths {
    double smallest = 0;
    double largest = 0;
    double shown = 0;
    bool table = false;
};

class ProblemsTab : public AppScreen {
    Q_OBJECT
public:
    explicit ProblemsTab(BusinessController& controller, QWidget* parent = nullptr);

    static ProblemsWidths _widths(double available, double scale, std::optional<double> saved);
    static QString _hm(const QWidget* context, const std::optional<QDateTime>& at, const QDateTime& now);
    static QString _due(const QWidget* context, const ProblemSummary& problem, const QDateTime& now);
    static QString _dueText(const QWidget* context, bool overdue, const std::optional<QDateTime>& dueAt,
                            const QDateTime& now);
    // The problem to move to once `resolved` is closed, in the items as drawn; none keeps it.
    static std::optional<QString> _next(const QList<ProblemSummary>& items, const QString& resolved);

    // Read by tests.
    const std::optional<ProblemList>& answer() const { return _answer; }
    int limit() const { return _limit; }
    const std::optional<QString>& selection() const { return _selection; }
    std::optional<QString> effectiveSelection() const;
    std::optional<double> panelWidth() const { return _panelWidth; }
    bool wide() const;
    bool loading() const;
    ProblemDetail* detail() const;
    QCoro::Task<void> reloadNow() { return _load(); }

Q_SIGNALS:
    void loaded();

protected:
    void retranslate() override;
    void restyle() override;
    void widthChanged(WidthClass now) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<void> _load();
    void _reload();
    void _redraw();
    void _header();
    void _filters();
    void _counts();
    void _list();
    void _split();
    void _panel();
    void _open(const ProblemSummary& problem);
    void _resolved(const QString& id);
    void _sweep();
    void _setFilter(const std::function<void()>& change);
    QList<ProblemSummary> _items() const;
    void _drag(int dx, bool done);

    BusinessController& _c;
    std::optional<ProblemList> _answer;
    QString _status = QStringLiteral("ACTIVE");
    bool _mine = false;
    std::optional<QString> _domain;
    std::optional<QString> _severity;
    int _limit = 100;
    std::optional<QString> _selection;
    std::optional<QDateTime> _updated;
    std::optional<double> _panelWidth;
    QList<ProblemSummary> _drawn; // the items of the list as last drawn
    QList<ProblemSummary> _beforeChange;
    std::optional<bool> _wasWide;
    double _shownWidth = 0;
    std::optional<double> _dragFrom;

    QVBoxLayout* _root;
    QWidget* _top = nullptr;
    TabroSegmented* _view = nullptr;
    TabroButton* _check = nullptr;
    PageLoading* _pageLoading = nullptr;
    QWidget* _body;
    QLabel* _subtitle;
    TabroSegmented* _domains;
    TabroSegmented* _severities;
    QLabel* _overdue;
    QWidget* _splitArea;
    QScrollArea* _scroll;
    QLabel* _noProblems;
    TabroTable* _table;
    ProblemRows* _rows;
    ProblemRows* _cards;
    TabroButton* _more;
    QLabel* _cap;
    QWidget* _divider;
    QWidget* _panelHolder;
    QVBoxLayout* _panelBox;
    QScrollArea* _panelScroll;
    QPointer<ProblemDetail> _detail;
};
