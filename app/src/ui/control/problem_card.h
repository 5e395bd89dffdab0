#pragma once
// The problem card: one problem with its times, history and related objects, the work actions
// that take it to its end, the server's question and action rows, and the window and page
// that hold it.

#include "state/control/problem_records.h"
#include "ui/app_screen.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/control/problem_action_layout.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class BusinessController;
class PageLoading;
class QLineEdit;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class SayWindowTitle;
class TabroCallTicket;

// The clock the card and the problems list read the local time from.
std::function<QDateTime()>& problemsNow();
// Now on the chosen branch's clock: every time the problems show is told in its zone.
QDateTime problemsBranchNow();
// How the card dials a number; by default the system's handler. Gives whether it opened.
std::function<bool(const QUrl& link)>& callPhone();
// The "tel" link of a number of digits with an optional leading "+", once spaces, dashes and
// brackets are dropped; none for anything else.
std::optional<QUrl> phoneLink(const QString& phone);

// A date-time as the card writes it against now: HH:MM today, "вчера HH:MM", else the day.
QString problemTimeLabel(const QWidget* context, const std::optional<QDateTime>& at, const QDateTime& now);

struct ProblemDetailParams {
    QString id;
    std::function<QCoro::Task<void>()> onChanged{};
    std::function<void()> onResolved{};
    std::function<void()> onClose{};
    bool page = false;
};

class ProblemDetail : public AppScreen {
    Q_OBJECT
public:
    ProblemDetail(BusinessController& controller, ProblemDetailParams params, QWidget* parent = nullptr);
    ~ProblemDetail() override;

    const std::optional<Problem>& problem() const { return _problem; }
    QTimer* redrawTimer() const { return _redraw; }
    void setTextMeasure(ProblemTextMeasure measure);
    void reload();

    // The rules of the work actions, read by the card and its tests.
    static std::optional<QString> _mainOf(const Problem& problem, bool resolveOffered,
                                          const std::optional<QString>& userId) {
        return ProblemActionLayout::mainOf(problem, resolveOffered, userId);
    }
    static ProblemOneLine OneLine(const QList<ProblemButton>& buttons, const QString& label, int width,
                                  double scale, const ProblemTextMeasure& measure) {
        return ProblemActionLayout::oneLine(buttons, label, width, scale, measure);
    }
    static std::optional<ProblemBar> _bottomBar(const QList<ProblemButton>& buttons,
                                                const std::optional<QString>& main, const QString& status,
                                                int pageWidth, double scale,
                                                const ProblemTextMeasure& measure) {
        return ProblemActionLayout::bottomBar(buttons, main, status, pageWidth, scale, measure);
    }
    static QString _resolvers(const QWidget* context, const ProblemResolvers& resolveBy) {
        return ProblemActionLayout::resolvers(context, resolveBy);
    }

    QList<ProblemButton> _buttons() const;

protected:
    void apply() override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Pick {
        QString code;
        bool needsReason = false;
        QString target;
    };
    struct Draft {
        QString result;
        QString text;
    };
    using Call = std::function<QCoro::Task<Problem>()>;

    // What decides the card's parts: the record without its words, and what the parts are cut
    // to (the width form, the rights, the deadline passed, which actions fit on their line).
    struct Shape {
        Problem skeleton;
        QString rest;
        bool operator==(const Shape&) const = default;
    };

    void _load();
    // Words the card again where it stands, or makes it anew where its shape changed.
    void _reword();
    void _rebuild();
    Shape _shape(const Problem& p);
    void _sayTitle();
    QString _layoutKey() const;
    int _mainWidth() const;
    QWidget* _ask(const Problem& p);
    QWidget* _rows(const Problem& p);
    QWidget* _row(const Problem& p, qsizetype index);
    QWidget* _picker();
    // The picker's options, its wait or its failure, made when they come.
    void _fillPicker();
    // The search shows the options it finds and hides the rest; none is made again.
    void _filterOptions();
    ProblemActionsShown _shown(const Problem& p) const;
    QString _whereTo(const Problem& p) const;
    std::optional<ProblemScreenLink> _screenOf(const Problem& p) const;

    void _act(Call call);
    QCoro::Task<bool> _actIn(TabroCallTicket& ticket, Call call);
    void _take();
    void _assign();
    void _text(bool task);
    void _resolve();
    void _openScreen(ProblemScreenLink screen);
    void _openRef(const ProblemRef& ref);
    void _pick(const QString& target, const ProblemRowAction& action);
    void _choose(const ProblemOption& option);
    void _call(const QString& phone);
    void _answer(const ProblemAnswer& answer);

    BusinessController& _c;
    ProblemDetailParams _params;
    std::optional<Problem> _problem;
    QTimer* _redraw;
    PageLoading* _loading = nullptr;
    QWidget* _body = nullptr;
    QScrollArea* _scroll = nullptr;
    QWidget* _barHolder = nullptr;
    QVBoxLayout* _layout;
    SayWindowTitle* _title = nullptr;
    bool _allHistory = false;
    bool _detailsOpen = false;
    std::optional<Pick> _open;
    std::optional<QList<ProblemOption>> _options;
    bool _optionsFailed = false;
    QString _filter;
    QPointer<QWidget> _pickerOptions;
    QList<QPointer<QWidget>> _optionRows;
    QLineEdit* _search;
    QLineEdit* _reason;
    std::optional<Draft> _comment, _task, _resolution;
    ProblemTextMeasure _measure;
    QString _shownLayout;
    std::optional<Shape> _shownShape;
};

// The page of a problem window: the card in a window, or a page of its own outside one.
class ProblemScreen : public AppScreen {
    Q_OBJECT
public:
    ProblemScreen(BusinessController& controller, QString id, QWidget* parent = nullptr);
    // The card, made when the page is first shown.
    ProblemDetail* card() const { return _card; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString _id;
    bool _inWindow;
    ProblemDetail* _card = nullptr;
};

WindowSpec problemWindow(BusinessController& controller, QString id, QString title,
                         std::optional<QString> place = std::nullopt);
