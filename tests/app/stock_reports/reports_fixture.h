/*
 * Runs a stock report against a fake server with a fixed clock and with exported files kept in
 * memory. The constructor replaces the process-wide clock and file saver, and the destructor puts
 * them back. A case registers answers on the server, hands a report to show, then reads its
 * widgets by object name and the requests it sent by path. Waiting for answered before a check
 * makes sure that late answers have been handled.
 */
#pragma once
// A signed-in user (branch "r2" in Asia/Almaty) over the fake server, a window to show the
// stock reports in, "today" fixed at 15 March 2025 branch time, and spreadsheets caught as bytes.

#include "../stock_api/stock_fixture.h"
#include "i18n/common/strings.h"
#include "ui/common/branch_clock.h"
#include "ui/common/report_export.h"
#include "ui/stock/stock_reports.h"
#include "widgets/controls.h"
#include "screen_harness.h"
#include "xlsx_reader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

struct ReportsFixture {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Member initializers run before the constructor's body, so this and the saver below are saved
    // before the body replaces them.
    std::function<QDateTime()> nowBefore = BranchClock::menuNow();
    FileSaver saverBefore = excelSaver();
    QByteArray saved;
    QString savedName;

    explicit ReportsFixture(const QStringList& rights = {"stock.view", "stock.cost.view"}, int width = 1200) {
        // 04:00 UTC is 09:00 in the branch, so both clocks show the same day.
        BranchClock::menuNow() = [] { return QDateTime(QDate(2025, 3, 15), QTime(4, 0), QTimeZone::utc()); };
        f = stockFixture(rights);
        setAppStrings(stringsFor(u"ru"_s));
        // The body never suspends, so the bytes and name are filled in by the time the call
        // returns. The lambda holds this fixture's address and must not outlive it.
        excelSaver() = [this](SaveFile file) -> QCoro::Task<std::optional<QString>> {
            saved = file.bytes;
            savedName = file.name;
            co_return file.name;
        };
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        window->resize(width, 900);
    }
    // The order matters: pending answers are handled while the screen still exists, then the
    // screen goes, and only then are the hooks it may use restored.
    ~ReportsFixture() {
        (void)answered();
        window.reset();
        excelSaver() = saverBefore;
        BranchClock::menuNow() = nowBefore;
    }
    BusinessController& c() const { return *f->controller; }
    FakeServer& server() const { return f->server; }

    // Adding the screen to the layout makes the window its parent and owner, so the returned
    // pointer is good only while the window lives.
    template <typename Screen> Screen* show(Screen* screen) {
        window->layout()->addWidget(screen);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        return screen;
    }
    template <typename T = QWidget> T* find(const QString& key) const { return window->findChild<T*>(key); }
    // A missing widget and a hidden one both give false; use find to tell them apart.
    bool visible(const QString& key) const {
        QWidget* w = find(key);
        return w && w->isVisibleTo(window.get());
    }
    void click(const QString& key) const { ScreenHarness(window.get()).press(key); }
    QString text(const QString& key) const {
        auto* label = find<QLabel>(key);
        return label ? label->text() : QString();
    }
    QList<FakeRequest> requestsTo(const QString& path) const { return requestlog::to(server(), kBase + path); }
    // Every answer sent so far has reached the screen.
    [[nodiscard]] bool answered() const { return allAnswered(*f->controller->api().client()); }
    // Every text of the labels under a widget, joined by new lines.
    static QString textsOf(const QWidget* w) {
        QStringList texts;
        for (const QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisibleTo(w) && !l->text().isEmpty())
                texts << l->text();
        return texts.join(u'\n');
    }
};

// Presses the row of a painted list.
inline void tapRow(StockRowList* list, const QString& key) {
    // Rows are painted and not widgets of their own, so the click goes to the list at the row's
    // centre. An unknown key fails the test and returns before any click.
    const int i = list->indexOf(key);
    QVERIFY2(i >= 0, qPrintable(key));
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(i).center());
}

inline QJsonObject answerOf(const QJsonValue& body) {
    return body.toObject();
}
