/*
 * Shows why a page could not load, with a retry button and the failure's details. The constructor
 * builds the kit's panel from the stored exception and binds its text, so the message is worded
 * again when the language changes. The height is settled later, in showEvent, from the widgets
 * around it.
 */
#include "ui/common/load_failed.h"

#include "ui/common/bound_texts.h"
#include "i18n/common/strings.h"
#include "ui/common/error_message.h"
#include "widgets/states.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QVBoxLayout>

LoadFailed::LoadFailed(std::exception_ptr failure, std::function<void()> onRetry, QWidget* parent)
    : TabroControl(parent), _failure(std::move(failure)), _onRetry(std::move(onRetry)) {
    setObjectName(QStringLiteral("loadError"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    _panel = new TabroLoadError(TabroLoadErrorParams{.message = loadFailure(_failure, Strings::of(this)),
                                                     .onRetry = _onRetry,
                                                     .retryKey = QStringLiteral("loadRetry"),
                                                     .details = loadFailureDetails(_failure)},
                                this);
    column->addWidget(_panel);
    // The message is made from the failure in the current language; the panel words the rest.
    TabroLoadError* panel = _panel;
    boundTexts(this).bind(panel, [panel, failure = _failure](const Strings& s) {
        if (QLabel* text = panel->textLabel())
            text->setText(loadFailure(failure, s));
    });
}

void LoadFailed::showEvent(QShowEvent* event) {
    // A scrolling list offers unbounded height: the panel takes a box of 320 there.
    bool inScroll = false;
    // Walks up the parents until one is the viewport of a scroll area. Comparing with viewport()
    // leaves out a scroll area's other children, such as its scroll bars. This waits for the show
    // event because the final parents may not be set at construction.
    for (const QWidget* w = parentWidget(); w && !inScroll; w = w->parentWidget())
        if (auto* scroll = qobject_cast<const QAbstractScrollArea*>(w->parentWidget()))
            inScroll = scroll->viewport() == w;
    if (inScroll)
        setFixedHeight(320);
    TabroControl::showEvent(event);
}

#include "moc_load_failed.cpp"
