#pragma once
// The tab strip of a section whose tabs follow the user's rights: each tab's page is kept while
// its key stays offered, so building the strip again (new rights, a new flag) keeps what the
// pages hold and the tab the user is on.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QVBoxLayout;
class QWidget;
class SectionTabs;

class KeptTabs {
public:
    struct Params {
        // The screen the strip is laid out in, as the last item of its layout.
        QWidget* owner;
        QVBoxLayout* layout;
        // The strip's key.
        QString key;
        std::function<QString(const QString& key)> title;
        // Makes the page of a key the first time it is offered.
        std::function<QWidget*(const QString& key)> page;
    };
    explicit KeptTabs(Params params) : _params(std::move(params)) {}

    // Builds the strip for these keys; unless forced, only when they are not the ones shown.
    // A new strip opens on `initial`; a rebuilt one stays on the tab the user is on (else on
    // the first).
    void build(const QStringList& keys, bool force, int initial = 0);
    // The tabs' names in the current language; pages and the chosen tab stay.
    void retranslate();

    const QStringList& keys() const { return _keys; }
    SectionTabs* tabs() const { return _tabs; }

private:
    QWidget* _page(const QString& key);

    Params _params;
    QStringList _keys;
    QHash<QString, QPointer<QWidget>> _pages;
    SectionTabs* _tabs = nullptr;
};
