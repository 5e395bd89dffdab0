/*
 * Rebuilds a tab strip around pages that outlive it. build takes the pages off the old strip,
 * deletes those no longer offered and gives the rest to a new SectionTabs; _keys holds the order
 * that the strip's indexes refer to.
 */
#include "ui/common/kept_tabs.h"

#include "ui/common/section_tabs.h"

#include <QVBoxLayout>

QWidget* KeptTabs::_page(const QString& key) {
    // A page destroyed elsewhere leaves a null QPointer, so it is made again like a new one.
    if (QWidget* kept = _pages.value(key))
        return kept;
    QWidget* page = _params.page(key);
    _pages.insert(key, page);
    return page;
}

void KeptTabs::retranslate() {
    if (!_tabs)
        return;
    QStringList titles;
    for (const QString& key : std::as_const(_keys))
        titles << _params.title(key);
    _tabs->setLabels(titles);
}

void KeptTabs::build(const QStringList& keys, bool force, int initial) {
    if (!force && _tabs && keys == _keys)
        return;
    // On c of a, b, c: new keys a, c give index 1; new keys a, b give -1, raised to 0.
    if (_tabs) {
        // The tab the user is on stays chosen; one no longer offered gives way to the first.
        initial = std::max(0, int(keys.indexOf(_keys.value(_tabs->current()))));
        for (const QPointer<QWidget>& page : std::as_const(_pages))
            if (page) {
                // Moved to the owner first, as deleting the strip deletes its children too.
                page->hide();
                page->setParent(_params.owner);
            }
        delete _tabs;
        _tabs = nullptr;
    }
    for (const QString& key : _pages.keys())
        if (!keys.contains(key))
            delete _pages.take(key);
    SectionTabs::Params params{.tabs = {}, .initialIndex = initial, .swipe = true, .openAtOnce = false,
                               .key = _params.key};
    for (const QString& key : keys)
        params.tabs.push_back({_params.title(key), _page(key)});
    _keys = keys;
    _tabs = new SectionTabs(std::move(params), _params.owner);
    _params.layout->addWidget(_tabs);
}
