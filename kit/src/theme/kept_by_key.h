#pragma once
// A value made once per key on the GUI thread and kept: painted rows ask for the same fonts
// on every paint. Made afresh on other threads. Never torn down, since fonts must not outlive
// the font system at exit.

#include <QCoreApplication>
#include <QHash>
#include <QThread>

template <class Key, class Value, class Make> Value tabroKeptByKey(const Key& key, const Make& make) {
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return make();
    static auto* kept = new QHash<Key, Value>;
    if (const auto found = kept->constFind(key); found != kept->cend())
        return *found;
    return *kept->insert(key, make());
}
