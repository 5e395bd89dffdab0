#pragma once
// Escape or a press beside a dialog, sheet or side panel whose fields hold text the user typed
// asks first whether that text may go; a page without typed text closes at once. The app sets the
// question (its words); without one the page closes as it always did.

#include <QCoro/QCoroTask>

#include <functional>

class QWidget;

// The question over the page's context: true lets the typed text go.
using TabroDiscardQuestion = std::function<QCoro::Task<bool>(QWidget* context)>;
void tabroSetDiscardQuestion(TabroDiscardQuestion question);
const TabroDiscardQuestion& tabroDiscardQuestion();

// Whether an editable field under the widget holds text the user typed (not text the program
// filled in).
bool tabroHoldsEnteredData(const QWidget* root);

// What the fields under the widget hold was sent: it no longer counts as typed and unsaved
// until the user types again.
void tabroMarkEnteredDataSent(QWidget* root);
