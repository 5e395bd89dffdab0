#pragma once
// An import tab in a window of its own over the area's fixture, its uploads list answered with
// the given batches; the guest import and the data import test their tabs in it.
#include "../crm/crm_fixture.h"
#include "screen_harness.h"
#include "test_file_dialogs.h"

#include <QJsonArray>
#include <QMargins>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <optional>

template <typename Tab> struct ImportTabWindow : ScreenHarness {
    FixedBranchZone zone;
    std::unique_ptr<ControllerFixture> f;
    TestFileDialogs dialogs;
    QTemporaryDir dir;
    QWidget window;
    QPointer<Tab> tab;
    QString uploads;

    // The fixture is made once the branch's zone is set.
    ImportTabWindow(const std::function<std::unique_ptr<ControllerFixture>()>& fixture, QString uploadsPath,
                    const QJsonArray& history, int width, std::optional<QMargins> margins)
        : ScreenHarness(&window), uploads(std::move(uploadsPath)) {
        f = fixture();
        f->controller->setFileDialogs(&dialogs);
        f->server.on("GET", uploads, FakeResponse::json(QJsonObject{{"items", history}}));
        f->server.clearLog();
        window.resize(width, 800);
        auto* layout = new QVBoxLayout(&window);
        if (margins)
            layout->setContentsMargins(*margins);
        tab = new Tab(*f->controller, &window);
        layout->addWidget(tab);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(tab->history());
    }
    ~ImportTabWindow() { delete tab; }
    int historyReads() const { return f->server.count("GET", uploads); }
};
