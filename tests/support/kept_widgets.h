#pragma once
// Every widget under a root at one moment, so that a test can show a change kept them all: a
// switch of language or theme that made a part anew leaves its old widgets gone, and its new
// ones made.
//
//     const KeptWidgets kept(card);
//     switchAppLanguage(u"kk"_s);
//     QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", ")));

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class KeptWidgets {
public:
    explicit KeptWidgets(QWidget* root) : _root(root) {
        for (QWidget* widget : root->findChildren<QWidget*>())
            _held.append({.widget = widget, .name = nameOf(widget)});
    }

    // The widgets no longer under the root (deleted, or taken elsewhere), by class and name;
    // a widget dropped for later deletion counts as gone.
    QStringList gone() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList names;
        for (const Held& held : _held)
            if (!held.widget || !under(held.widget))
                names.append(held.name);
        return names;
    }

    // The widgets under the root now that were not there at the start, by class and name.
    QStringList made() const {
        QStringList names;
        for (QWidget* widget : _root->findChildren<QWidget*>())
            if (!held(widget))
                names.append(nameOf(widget));
        return names;
    }

private:
    bool held(const QWidget* widget) const {
        for (const Held& h : _held)
            if (h.widget == widget)
                return true;
        return false;
    }
    // Walks the parents itself: a list's popup is a window of its own, which isAncestorOf stops at.
    bool under(const QWidget* widget) const {
        for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
            if (up == _root)
                return true;
        return false;
    }
    static QString nameOf(const QWidget* widget) {
        return QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName();
    }
    struct Held {
        QPointer<QWidget> widget;
        QString name;
    };
    QPointer<QWidget> _root;
    QList<Held> _held;
};
