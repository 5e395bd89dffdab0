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
#include "widgets/overlay.h"

#include <QJsonDocument>
#include <QLabel>
#include <QTest>

#include <memory>
#include <optional>

template <typename Dialog, typename Answer> struct BookedDialogWindow : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    TabroSharedTask<std::optional<Answer>> opened;
    int reloads = 0;

    BookedDialogWindow(std::unique_ptr<ControllerFixture> fixture, QString sendPath, QString submitKey)
        : f(std::move(fixture)), _sendPath(std::move(sendPath)), _submitKey(std::move(submitKey)) {}

    // Shows the window at that size and opens the dialog; the opener's reload counts in reloads.
    template <typename Open> void open(QSize size, Open openDialog) {
        setRoot(window.get());
        window->resize(size);
        window->show();
        opened = TabroSharedTask<std::optional<Answer>>(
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

    // After a send whose operation may be booked: the dialog closed without a result, the opener
    // reloaded once and shows the recorded message with the action that frees the name; nothing
    // went twice.
    void verifyClosedAsRecorded() {
        QTRY_VERIFY(opened.isDone());
        QCOMPARE(opened.result(), std::nullopt);
        QCOMPARE(reloads, 1);
        QTRY_VERIFY(message().has_value());
        QCOMPARE(message()->key, QStringLiteral("operationRecorded"));
        QCOMPARE(message()->actionKey, QStringLiteral("newOperation"));
        QTRY_VERIFY(!dialog());
        QCOMPARE(sent().size(), 1);
    }

    // While the held send is on its way neither Escape nor a press beside the dialog closes it;
    // once released, its answer reaches the opener.
    void verifyHeldUntilAnswered(FakeHold& gate, const QJsonObject& answer) {
        TabroRoute* route = TabroRoute::of(dialog());
        QVERIFY(route);
        QTest::keyClick(route, Qt::Key_Escape);
        QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(queuedWorkDone());
        QVERIFY(!route->isClosed());
        QVERIFY(!opened.isDone());
        gate.release();
        QTRY_VERIFY(opened.isDone());
        QCOMPARE(opened.result(), std::optional<Answer>(Answer::fromJson(answer)));
    }

    // The window goes while the held send is on its way: the opener's flow ends with it, and the
    // late answer touches nothing that is gone.
    void verifyClosedMidSend(FakeHold& gate) {
        window.reset();
        QTRY_VERIFY(opened.isDone());
        QVERIFY_THROWS_EXCEPTION(TabroFlowEnded, opened.result());
        gate.release();
        QVERIFY(allAnswered(*f->controller->api().client()));
    }

private:
    QString _sendPath;
    QString _submitKey;
};
