#pragma once
// A dialog that must not be dismissed while it sends: its event filter on the route swallows
// Escape and a press beside it, so the outcome always reaches the opener.

class QEvent;
class QObject;

// True for Escape and a press on the route while busy: the filter swallows them. The route is
// compared as an object: it may be going already.
bool holdsDismissal(bool busy, const QObject* route, const QObject* watched, const QEvent* event);
