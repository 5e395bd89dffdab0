#pragma once
// The page of the section "today": what waits for the user right now (decisions with their
// direct actions, stock documents to post and those sent to others), four figures of the
// user's control board, the accountant's day, recent places and quick actions. It reloads the
// decisions on its poll timer and keeps the badge of waiting decisions in step.

#include "state/common/decision_records.h"
#include "state/control/dashboard_records.h"
#include "state/finance/accountant_day_records.h"
#include "ui/app_screen.h"
#include "ui/today/today_rows.h"
#include "ui/today/waiting.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class AccountantDayBlock;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class Strings;
struct Rights;

class TodayScreen : public AppScreen {
    Q_OBJECT
public:
    explicit TodayScreen(BusinessController& controller,
                         std::chrono::milliseconds pollPeriod = std::chrono::seconds(20),
                         QWidget* parent = nullptr);

    // The three loads; each applies only its newest answer.
    QCoro::Task<void> _load();
    QCoro::Task<void> _loadKpis();
    QCoro::Task<void> _loadAccountant();
    // A pull (F5) and a language switch: the three, one after another.
    QCoro::Task<void> reloadInLanguage();

    // The board of the four figures for these rights.
    static QString boardFor(const Rights& rights);
    // Columns of figures and quick actions: four on a wide page, else two where two fit in
    // the width the block has.
    static int columnsFor(WidthClass page, int width, double textScale);
    static QString _docTitle(const Strings& strings, const DecisionDocument& document);
    static QString _docNote(const Strings& strings, const DecisionDocument& document, bool author = true);

    const std::optional<Decisions>& decisions() const { return _decisions; }
    const std::optional<Waiting>& waiting() const { return _waiting; }
    const std::optional<QList<DashboardKpi>>& kpis() const { return _kpis; }
    const std::optional<AccountantDay>& accountantDay() const { return _accountantDay; }
    bool failed() const { return _failed; }
    QTimer* pollTimer() const { return _poll; }
    // Main and side groups stand side by side.
    bool sideBySide() const { return _sideBySide; }

protected:
    // The blocks stay and take their new words; the loads a switch starts bring the rest.
    void retranslate() override { _redraw(); }
    void apply() override;
    // The blocks paint in the theme's colours of the moment: they stay, and only the page's own
    // labels are re-coloured.
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The recent places change as other sections open: a page hidden behind them is drawn again
    // once it shows, not on every visit.
    void _changed();
    void _redraw();
    // The block of that key as last drawn while what it shows (look) stays the same, else made
    // anew; kept in other words (a new language), it is re-worded in place, and fitted to the
    // page's width where it takes one.
    QWidget* _kept(const QString& key, const QString& look, const QString& words, const std::function<QWidget*()>& make,
                   const std::function<void(QWidget*)>& reword, const std::function<void(QWidget*)>& fit = {});
    QWidget* _rowsBlock(const QString& key, const QString& title, int count, const QString& note,
                        QList<TodayRowValues> rows);
    bool _wantsSideBySide() const;
    void _relay();
    void _pull();
    void _openPlace(const QString& place);
    void _openDocument(const QString& id, const QString& type, const QString& number);
    void _openWaiting(const WaitingItem& item);
    void _act(const WaitingItem& item);
    TodayRowValues _answerRow(const WaitingItem& item);
    // The answer rows as far as the cap, then the links to what is left over.
    QList<TodayRowValues> _answerRows();
    QWidget* _block(const QString& key, const QString& title, int count, const QString& note, QWidget* inside,
                    bool padded);

    std::optional<Decisions> _decisions;
    std::optional<Waiting> _waiting;
    std::optional<QList<DashboardKpi>> _kpis;
    std::optional<AccountantDay> _accountantDay;
    bool _failed = false;
    bool _sideBySide = false;
    QTimer* _poll;
    QPointer<QObject> _scope;
    QVBoxLayout* _root;
    QWidget* _content = nullptr;
    // Kept across redraws: a list page it opened reloads the day once it closes.
    QPointer<AccountantDayBlock> _accountant;
    QPointer<TodayRows> _answers;
    // Blocks kept over redraws, so that a new answer makes only its own block anew.
    struct KeptBlock {
        QPointer<QWidget> widget;
        QString look;
        QString words;
    };
    QHash<QString, KeptBlock> _keptBlocks;
    QSet<QString> _drawnBlocks;
    bool _relayPending = false;
    bool _staleWhileHidden = false;
    // A decisions answer not drawn yet: it is taken in by the next redraw, which the relay
    // queues, so that the figures and the accountant's day answering in the same turn of the
    // loop are drawn with it.
    struct Arrived {
        Decisions decisions;
        Waiting waiting;
    };
    std::optional<Arrived> _arrived;
};
