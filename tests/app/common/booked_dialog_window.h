#pragma once
// A window with a dialog that sends one money operation opened over it through the dialog's open
// function, and what a test reads back: the dialog, its send button, what reached the server, the
// page message and how often the opener reloaded.

#include "../state/controller_fixture.h"
#include "async/shared_task.h"
#include "screen_harness.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "widgets/controls.h"

#include <QJsonDocument>
#include <QLabel>

#include <memory>
#include <optional>

template <typename Dialog> struct BookedDialogWindow : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    TabroSharedTask<std::optional<QJsonObject>> opened;
    int reloads = 0;

    BookedDialogWindow(std::unique_ptr<ControllerFixture> fixture, QString sendPath, QString submitKey)
        : f(std::move(fixture)), _sendPath(std::move(sendPath)), _submitKey(std::move(submitKey)) {}

    // Shows the window at that size and opens the dialog; the opener's reload counts in reloads.
    template <typename Open> void open(QSize size, Open openDialog) {
        setRoot(window.get());
        window->resize(size);
        window->show();
        opened = TabroSharedTask<std::optional<QJsonObject>>(
            openDialog(window.get(), *f->controller, PageRefresh([this]() -> QCoro::Task<void> {
                           ++reloads;
                           co_return;
                       })));
    }

    Dialog* dialog() const { return window->findChild<Dialog*>(); }
    TabroButton* submit() const { return this->template find<TabroButton>(_submitKey); }
    // The reason the send button gives under it, as shown; empty while it shows none.
    QString shownMissing() const {
        const TabroButton* button = submit();
        auto* hint = button->findChild<QLabel*>(QStringLiteral("tabroButton.missing"));
        return hint && hint->isVisible() ? hint->text() : QString();
    }
    QList<FakeRequest> sent() const { return f->server.requests("POST", _sendPath); }
    QJsonObject lastBody() const { return QJsonDocument::fromJson(sent().last().body).object(); }
    std::optional<PageMessage> message() const {
        MessageArea* area = MessageArea::of(window.get());
        return area ? area->shown() : std::nullopt;
    }

private:
    QString _sendPath;
    QString _submitKey;
};
