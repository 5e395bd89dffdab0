#pragma once
// Every page of a section's contents and tab strips, and of the contents and strips inside those,
// opened in turn as the user opens them. The walk of the whole program over the sample data and
// the working-day benchmark go through it; it needs no Qt Test, which the benchmarks lack.

#include "ui/common/contents.h"
#include "ui/common/section_tabs.h"
#include "widgets/workspace.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>

// A left click on the tab's label, as the user gives it.
inline void pressPageTab(TabroPageTabs* bar, int index) {
    const QPointF at = bar->labelRect(index).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &press);
    QCoreApplication::sendEvent(bar, &release);
}

struct SectionWalk {
    // Runs a page chosen in the contents to its end.
    std::function<void(QCoro::Task<void>&&)> await;
    // Before each page is opened, by its place ("stock/receipts", "staff/tab2").
    std::function<void(const QString& place)> enter = [](const QString&) {};
    // Once it was opened: its loads end there.
    std::function<void()> arrived;
    // A tab strip that shows no tab bar.
    std::function<void(const QString& place)> noTabs = [](const QString&) {};
    // The contents and strips walked so far: each once.
    QSet<QObject*> walked;

    void inside(const QString& place, QWidget* page) {
        for (;;) {
            QPointer<SectionContents> contents;
            for (SectionContents* found : page->findChildren<SectionContents*>())
                if (!walked.contains(found)) {
                    contents = found;
                    break;
                }
            QPointer<SectionTabs> tabs;
            for (SectionTabs* found : page->findChildren<SectionTabs*>())
                if (!walked.contains(found) && found->strip()) {
                    tabs = found;
                    break;
                }
            if (contents) {
                walked.insert(contents);
                for (const QString& id : contents->ids()) {
                    if (!contents)
                        break;
                    const QString at = place + u'/' + id;
                    enter(at);
                    await(contents->choose(id));
                    arrived();
                    if (contents && contents->pageOf(id))
                        inside(at, contents->pageOf(id));
                }
            } else if (tabs) {
                walked.insert(tabs);
                for (int index = 1; tabs && tabs->pageAt(index); ++index) {
                    const QString at = place + QStringLiteral("/tab") + QString::number(index);
                    enter(at);
                    auto* bar = tabs->findChild<TabroPageTabs*>();
                    if (!bar) {
                        noTabs(at);
                        break;
                    }
                    pressPageTab(bar, index);
                    arrived();
                    if (tabs && tabs->pageAt(index))
                        inside(at, tabs->pageAt(index));
                }
            } else {
                return;
            }
        }
    }
};
