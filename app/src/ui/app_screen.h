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

#include "async/screen_calls.h"
#include "widgets/kit_control.h"

class BusinessController;

class AppScreen : public TabroControl {
    Q_OBJECT
public:
    explicit AppScreen(BusinessController& controller, QWidget* parent = nullptr);

protected:
    BusinessController& controller() const { return _controller; }
    TabroScreenCalls& calls() { return _calls; }
    const TabroScreenCalls& calls() const { return _calls; }
    virtual void apply() {}
    // A flow of the key failed: the page frame shows it (the recorded message, else the red
    // message). A screen that shows the key's failure in place of its own says so here.
    virtual void showFailure(const QString& key);

private:
    BusinessController& _controller;
    TabroScreenCalls _calls;
};
