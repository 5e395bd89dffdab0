#pragma once
// The parts of a screen found by key, held to show that a change (of language, of theme) left each
// one in place: still alive and still the one found under its key.

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>

class KeptParts {
public:
    KeptParts(QWidget* root, QStringList keys) : _root(root), _keys(std::move(keys)) {
        for (const QString& key : std::as_const(_keys))
            _parts << QPointer<QWidget>(root->findChild<QWidget*>(key));
    }
    // The first key nothing was found under, else empty.
    QString missing() const {
        for (qsizetype i = 0; i < _keys.size(); ++i)
            if (!_parts[i])
                return _keys[i];
        return {};
    }
    bool kept() const {
        for (qsizetype i = 0; i < _keys.size(); ++i)
            if (!_parts[i] || _root->findChild<QWidget*>(_keys[i]) != _parts[i].data())
                return false;
        return true;
    }

private:
    QPointer<QWidget> _root;
    QStringList _keys;
    QList<QPointer<QWidget>> _parts;
};
