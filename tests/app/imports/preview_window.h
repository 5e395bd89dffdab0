#pragma once
// The import preview in a window of its own over the fake server, with what the tests read of it:
// the preview requests sent and the last body, and a wait for the answers to settle.

#include "async/shared_task.h"
#include "import_fixture.h"
#include "ui/imports/import_preview_screen.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

inline const ImportFile kFile{.bytes = QByteArray("Код;Название\n1;Мука\n"), .name = u"склад.xlsx"_s};

struct PreviewWindow : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    QPointer<ImportPreviewScreen> page;

    // kind: none for another system's export; answer: the preview's, when one is asked.
    // me: the signed-in user's answer to "/me" (rights, features), none for the sample's.
    PreviewWindow(const std::optional<QString>& kind, const QJsonObject& answer, int width = 1280,
                  const std::optional<QJsonObject>& me = std::nullopt)
        : ScreenHarness(&window) {
        f = importsFixture(u"ru"_s, me);
        f->server.on("POST", kImportPreviewPath, FakeResponse::json(answer));
        f->server.clearLog();
        window.resize(width, 800);
        auto* layout = new QVBoxLayout(&window);
        page = new ImportPreviewScreen(*f->controller, kind, kFile, &window);
        layout->addWidget(page);
    }
    ~PreviewWindow() { delete page; }
    // Shows the page and waits for what opening asked.
    void open() {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(allAnswered(*f->controller->api().client()));
        QTRY_VERIFY(!page->busy());
    }
    int previews() const { return f->server.count("POST", kImportPreviewPath); }
    QJsonObject lastBody() const {
        const QList<FakeRequest> sent = f->server.requests("POST", kImportPreviewPath);
        return sent.isEmpty() ? QJsonObject() : sent.last().json().toObject();
    }
    void settle(int count) const {
        QTRY_COMPARE(previews(), count);
        QTRY_VERIFY(!page->busy());
        QVERIFY(allAnswered(*f->controller->api().client()));
    }
    TabroButton* loadButton() const { return need<TabroButton>(u"importLoad"_s); }
    QString labels(const QString& key) const {
        QStringList texts;
        if (QWidget* w = need(key))
            for (QLabel* label : w->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    texts << label->text();
        return texts.join(u'|');
    }
};

