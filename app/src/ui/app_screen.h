#pragma once
// The base of every app screen, and the shape each one keeps:
// - it builds its widgets once, in its constructor or when a part is first shown, and
//   recreates a widget only where it is keyed by an id or a step and meant to be fresh;
// - retranslate() sets its texts again when the language changes: the change reaches it
//   through changeEvent, as it reaches the kit's controls;
// - restyle() sets its colours again when the theme changes;
// - apply() sets what the state decides (busy, failures, which parts show); it runs after every
//   change of the central state and of the screen's calls;
// - it starts its calls through calls(): only the newest call of a key delivers, busy and
//   failure are read from there, and nothing is delivered once the screen is gone;
// - each of its coroutines is a flow that calls().run() runs under a key, awaiting through the
//   ticket's steps (async/screen_calls.h); a failure that leaves a flow shows in the page frame
//   (showFailure).
// Neither retranslate() nor apply() makes inputs, so typed text and focus survive every change.
// A screen's constructor ends with retranslate() and apply(), which are virtual.
//
// The base also keeps a page's life, so that a screen writes only what differs:
// - firstShow() runs once, when the screen is first shown (where a screen starts its load);
// - widthClass() is the screen's own width judged against the breakpoints below, never the
//   window's: beside the navigation a 1024 window leaves a page some 760 pixels;
//   widthChanged() runs when the class changes, not on every resize;
// - pageBody() is the part that swaps between loading, empty, failed (with its retry) and the rows:
//   loadBody() runs fetchBody(), which ends in showRows() or showEmpty(). Only the first load and
//   a retry show the loading view; a reload over shown rows is quiet: the rows stay until the new
//   ones come, and its failure shows in the page frame.

#include "async/screen_calls.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>

#include <exception>

class BusinessController;
class QLabel;
class QStackedWidget;

// A page's width, by its own width in pixels over the text scale.
enum class WidthClass { narrow, medium, wide };
// Below this a page is narrow: one column, actions under their fields.
inline constexpr int kMediumWidthFrom = 600;
// From here a page is wide: tables rather than cards, cards beside their lists.
inline constexpr int kWideWidthFrom = 900;
WidthClass widthClassOf(double width);

class AppScreen : public TabroControl {
    Q_OBJECT
public:
    explicit AppScreen(BusinessController& controller, QWidget* parent = nullptr);

    enum class BodyState { loading, empty, failed, shown };
    // The class of the screen's width now.
    WidthClass widthClass() const;
    bool wideWidth() const { return widthClass() == WidthClass::wide; }
    // The class of the nearest screen holding the widget (its own when it is one); a widget in
    // no screen is judged on its own width.
    static WidthClass widthClassFor(const QWidget* widget);
    BodyState bodyState() const { return _bodyState; }

protected:
    BusinessController& controller() const { return _controller; }
    TabroScreenCalls& calls() { return _calls; }
    const TabroScreenCalls& calls() const { return _calls; }
    virtual void apply() {}
    // A flow of the key failed: the page frame shows it (the recorded message, else the red
    // message). A screen that shows the key's failure in place of its own says so here.
    virtual void showFailure(const QString& key);

    virtual void firstShow() {}
    bool firstShown() const { return _firstShown; }
    virtual void widthChanged(WidthClass now) { Q_UNUSED(now); }

    // Made on the first call, showing the loading view (named by the key, else "bodyLoading");
    // the screen places it in its layout.
    QWidget* pageBody(const QString& loadingKey = {});
    // Ends when the load does, however it ended (a screen hands it to spawn, a test awaits it).
    QCoro::Task<void> loadBody();
    bool loadingBody() const;
    // Awaits the screen's reads through the ticket's steps and ends in showRows() or showEmpty();
    // a screen that shows a reload's failure in place of its rows catches it and calls showFailed().
    virtual QCoro::Task<void> fetchBody(TabroCallTicket& ticket);
    // The rows shown in the body; rows shown before go once the event loop is back (a retry
    // inside them may still be running).
    void showRows(QWidget* rows);
    void showEmpty(const QString& text);
    void showLoading();
    void showFailed(std::exception_ptr failure);
    QWidget* bodyRows() const { return _rows; }

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void _putInBody(QWidget* view, BodyState state);

    BusinessController& _controller;
    TabroScreenCalls _calls;
    bool _firstShown = false;
    WidthClass _widthClass;
    QStackedWidget* _body = nullptr;
    QWidget* _loading = nullptr;
    QLabel* _empty = nullptr;
    QWidget* _failed = nullptr;
    QWidget* _rows = nullptr;
    BodyState _bodyState = BodyState::loading;
};
