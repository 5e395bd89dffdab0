#pragma once
// The codes of one set the server sends, said once, each with the value a record keeps for it.
// A record member of that enum reads through it (record_fields' Word), and the ui's words of
// the set (ui/common/code_words) take their codes from the same list.

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

template <class E> class CodeList {
public:
    using Entry = std::pair<E, const char*>;

    CodeList(std::initializer_list<Entry> entries) : _entries(entries) {}

    // The value of a code; none for a code outside the list.
    std::optional<E> valueOf(const QString& code) const {
        for (const Entry& entry : _entries)
            if (code == QLatin1StringView(entry.second))
                return entry.first;
        return std::nullopt;
    }
    // The code of a value; "" for a value the list does not name.
    QString codeOf(E value) const {
        for (const Entry& entry : _entries)
            if (entry.first == value)
                return QLatin1StringView(entry.second).toString();
        return {};
    }
    QStringList codes() const {
        QStringList out;
        for (const Entry& entry : _entries)
            out.append(QLatin1StringView(entry.second).toString());
        return out;
    }

private:
    std::vector<Entry> _entries;
};
