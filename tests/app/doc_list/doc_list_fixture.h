/*
 * Puts a DocList into a shown window over a ControllerFixture and offers short ways to resize it,
 * find its widgets by object name and read the ids it shows. Rows made by docRow and the views'
 * clock are fixed, so results do not depend on the day of the run. The window owns the list.
 */
#pragma once
// A document list over a central state whose views' clock stands at noon, 10 March 2025.

#include "../state/controller_fixture.h"
#include "await_task.h"
#include "i18n/common/strings.h"
#include "ui/stock/doc_list.h"

#include <QApplication>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

inline QDateTime listNow() {
    return QDateTime(QDate(2025, 3, 10), QTime(12, 0));
}

inline DocRow docRow(const QString& id, DocState state, const QString& subtitle = {},
                     std::optional<QDateTime> at = std::nullopt) {
    return DocRow{.id = id,
                  .type = u"WRITE_OFF"_s,
                  .number = u"N"_s + id,
                  .occurredAt = at,
                  .date = at ? at->toString(u"dd.MM.yyyy"_s) : QString(),
                  .subtitle = subtitle,
                  .state = state};
}

struct ListFixture {
    // Declared before the window, so the window and the list inside it are destroyed first, while
    // the controller they refer to still lives.
    std::unique_ptr<ControllerFixture> f = std::make_unique<ControllerFixture>();
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    DocList* list = nullptr;

    explicit ListFixture(DocListParams params, int width = 1000) {
        // Set before the list is built, so no filter reads the real time.
        f->controller->viewClock = listNow;
        if (params.title.isEmpty())
            params.title = u"Списания"_s;
        list = new DocList(*f->controller, std::move(params), window.get());
        window->resize(width, 700);
        list->resize(width, 700);
        window->show();
        QCoreApplication::processEvents();
    }
    void width(int w) {
        window->resize(w, 700);
        list->resize(w, 700);
        QCoreApplication::processEvents();
    }
    template <typename T> T* find(const QString& key) const { return list->findChild<T*>(key); }
    QStringList shownIds() const {
        QStringList out;
        for (const DocRow& r : list->shownRows())
            out << r.id;
        return out;
    }
};
