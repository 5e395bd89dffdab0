#pragma once
// A small constant map from codes to texts that keeps its entries in the order they were
// written: lookups compare in that order and iteration gives it back, which a QHash would not.

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class TextMap {
public:
    using Entry = std::pair<QString, QString>;

    TextMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    // The text of the first entry with this code; no text for a code outside the map.
    std::optional<QString> value(const QString& code) const {
        for (const Entry& entry : _entries)
            if (entry.first == code)
                return entry.second;
        return std::nullopt;
    }
    QStringList codes() const {
        QStringList out;
        for (const Entry& entry : _entries)
            out.append(entry.first);
        return out;
    }
    qsizetype size() const { return qsizetype(_entries.size()); }
    auto begin() const { return _entries.cbegin(); }
    auto end() const { return _entries.cend(); }

private:
    std::vector<Entry> _entries;
};
