#pragma once
// A page of the stock section shown in a window of its own over the fake server, and the
// requests it sent.

#include "../items/items_helpers.h"
#include "menu_fixture.h"
#include "xlsx_reader.h"

#include "ui/common/page.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QPointer>
#include <QVBoxLayout>

template <typename Page> struct Shown {
    QWidget window;
    QPointer<Page> page;
    template <typename Make>
    Shown(int width, Make make, std::function<void(const QString&)> open = {}) {
        window.resize(width, 760);
        new PageScope(&window, PageScopeData{.title = QStringLiteral("Склад"), .wide = width >= 1000, .open = open});
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        page = make(&window);
        layout->addWidget(page);
        window.show();
    }
    // A rebuilt part stays until deleted later: the shown one first.
    template <typename T = QWidget> T* find(const QString& name) const {
        const QList<T*> all = window.findChildren<T*>(name);
        for (T* w : all)
            if (w->isVisibleTo(&window))
                return w;
        return all.isEmpty() ? nullptr : all.first();
    }
    bool shows(const QString& name) const {
        QWidget* w = find(name);
        return w && w->isVisibleTo(&window);
    }
};

// The requests of a method to a path under the base, in order.
inline QList<FakeRequest> sent(const FakeServer& server, const QByteArray& method, const QString& rest) {
    QList<FakeRequest> out;
    for (const FakeRequest& r : server.requests())
        if (r.method == method && r.path == MenuFixture::path(rest))
            out << r;
    return out;
}

// What the writes were, in order: "PATCH /inventory-folders/f1".
inline QStringList writes(const FakeServer& server) {
    QStringList seen;
    for (const FakeRequest& r : server.requests())
        if (r.method != "GET")
            seen << QString::fromLatin1(r.method) + u' ' + r.path.mid(QString::fromLatin1(MenuFixture::base).size());
    return seen;
}

inline void choose(TabroSelect* select, const QString& shown) {
    QVERIFY(select);
    QComboBox* combo = select->combo();
    const int index = combo->findText(shown);
    QVERIFY2(index >= 0, qPrintable(shown));
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

inline QStringList optionTexts(TabroSelect* select) {
    QStringList texts;
    for (int i = 0; i < select->combo()->count(); ++i)
        texts << select->combo()->itemText(i);
    return texts;
}

// The text of a cell by its column letter; empty cells are not written, so indexes shift.
inline QString cellAt(const Sheet& sheet, int row, const QString& column) {
    for (const Cell& c : sheet.rows.value(row))
        if (c.ref == column + QString::number(row + 1))
            return c.text;
    return {};
}
