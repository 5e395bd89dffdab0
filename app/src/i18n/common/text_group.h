#pragma once
// What the text groups share: the check that a Kazakh class has its own text for a member
// with parameters (a fixed text is checked by linking), and the count form inside texts.
// Russian word forms for counts come from plural (state/common/branch_records.h).

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <type_traits>

template <class Member> struct TextsMemberOwner;
template <class R, class C, class... A> struct TextsMemberOwner<R (C::*)(A...) const> { using type = C; };

#define TEXTS_KK_OWN(Kk, name)                                                                               \
    static_assert(std::is_same_v<TextsMemberOwner<decltype(&Kk::name)>::type, Kk>,                           \
                  #name " has no Kazakh text in " #Kk);

// A count inside a text: plain digits, no grouping.
inline QString textsCount(qint64 n) {
    return QString::number(n);
}

// Each name in « » and the names joined by the separator.
inline QString textsQuoted(const QStringList& names, const QString& separator) {
    QStringList quoted;
    for (const QString& name : names)
        quoted.append(u'«' + name + u'»');
    return quoted.join(separator);
}

// The text of a key in a code table, or the given text for a key outside it.
inline QString textsLookup(const QHash<QString, QString>& table, const QString& key,
                           const QString& otherwise) {
    return table.value(key, otherwise);
}

// The text of a key in a code table, or no text for a key outside it.
inline std::optional<QString> textsFind(const QHash<QString, QString>& table, const QString& key) {
    const auto found = table.constFind(key);
    if (found == table.cend())
        return std::nullopt;
    return *found;
}
