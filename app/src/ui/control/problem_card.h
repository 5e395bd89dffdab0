#pragma once
// The problem card: one problem with its times, history and related objects, the work actions
// that take it to its end, the server's question and action rows, and the window and page
// that hold it.

#include "theme/tabro_icon.h"
#include "ui/app_screen.h"
#include "state/problem_record.h"
#include "ui/common/windows/floating_windows.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QJsonObject>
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
// How the card dials a number; by default the system's handler. Gives whether it opened.
std::function<bool(const QUrl& link)>& callPhone();
// The "tel" link of a number of digits with an optional leading "+", once spaces, dashes and
// brackets are dropped; none for anything else.
std::optional<QUrl> phoneLink(const QString& phone);

// A date-time as the card writes it against now: HH:MM today, "вчера HH:MM", else the day.
QString problemTimeLabel(const QWidget* context, const std::optional<QDateTime>& at, const QDateTime& now);

struct ProblemButton {
    TabroIcon icon{};
    QString key;
    QString label;
    std::function<void()> onPressed{};
};

// A label's width in the buttons' style (weight 600, at the text scale).
using ProblemTextMeasure = std::function<int(const QString& label)>;

struct ProblemOneLine {
    QStringList line;
    QStringList menu;
    bool operator==(const ProblemOneLine&) const = default;
};
struct ProblemBar {
    std::optional<QString> main;
    std::optional<QString> secondary;
    QStringList menu;
    bool operator==(const ProblemBar&) const = default;
};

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
                                          const std::optional<QString>& userId);
    static ProblemOneLine OneLine(const QList<ProblemButton>& buttons, const QString& label, int width,
                                  double scale, const ProblemTextMeasure& measure);
    static std::optional<ProblemBar> _bottomBar(const QList<ProblemButton>& buttons,
                                                const std::optional<QString>& main, const QString& status,
                                                int windowWidth, double scale,
                                                const ProblemTextMeasure& measure);
    // Who may resolve, as the action box reads it.
    static QString _resolvers(const QWidget* context, const ProblemResolvers& resolveBy);

    QList<ProblemButton> _buttons() const;

protected:
    void retranslate() override;
    void restyle() override;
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

    void _load();
    void _rebuild();
    QString _layoutKey() const;
    QWidget* _head(const Problem& p);
    QWidget* _times(const Problem& p, int width);
    QWidget* _history(const Problem& p);
    QWidget* _related(const Problem& p);
    QWidget* _tasks(const Problem& p);
    QWidget* _ask(const Problem& p);
    QWidget* _rows(const Problem& p);
    QWidget* _row(const ProblemActionRow& row);
    QWidget* _picker();
    QWidget* _actionBox(const Problem& p, int width);
    QWidget* _oneLineWidget(const QList<ProblemButton>& buttons, int width);
    QWidget* _moreMenu(const QList<ProblemButton>& buttons, bool bordered);
    QWidget* _bar(const Problem& p);
    QString _whereTo(const Problem& p) const;
    std::optional<ProblemScreenLink> _screenOf(const Problem& p) const;

    void _act(Call call);
    QCoro::Task<bool> _actIn(TabroCallTicket& ticket, Call call);
    void _take();
    void _assign();
    void _text(bool task);
    void _resolve();
    void _openScreen(ProblemScreenLink screen);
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
    QLineEdit* _search;
    QLineEdit* _reason;
    std::optional<Draft> _comment, _task, _resolution;
    ProblemTextMeasure _measure;
    QString _shownLayout;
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
