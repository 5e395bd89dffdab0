#pragma once
// An answer's records, each read from its object when first asked for and kept: a list of
// thousands shows its first rows without reading every record first. Given the record's name,
// every object's id is read at once, so an answer with a record the program could not act on
// still fails whole. Copies share the reads.

#include "state/common/loose_fields.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <memory>
#include <optional>
#include <vector>

// Equal lists of records, read record by record.
template <typename List> bool sameRows(const List& a, const List& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!(a.at(i) == b.at(i)))
            return false;
    return true;
}

template <typename Record> class LazyRecords {
public:
    using Read = Record (*)(const QJsonObject&);

    LazyRecords() = default;
    // what: the record's name in the message of an object without an id.
    LazyRecords(QList<QJsonObject> items, Read read, const char* what) {
        for (const QJsonObject& item : items)
            recordId(item, what);
        _d = std::make_shared<Data>(Data{.items = std::move(items), .read = read, .made = {}});
        _d->made.resize(size_t(_d->items.size()));
    }
    // Every object held by its place, with or without an id; none is read before it is asked for.
    LazyRecords(QList<QJsonObject> items, Read read)
        : _d(std::make_shared<Data>(Data{.items = std::move(items), .read = read, .made = {}})) {
        _d->made.resize(size_t(_d->items.size()));
    }
    // Records read already.
    static LazyRecords ofRecords(const QList<Record>& records) {
        LazyRecords out(QList<QJsonObject>(records.size()), nullptr);
        for (qsizetype i = 0; i < records.size(); ++i)
            out._d->made[size_t(i)] = records[i];
        return out;
    }

    qsizetype size() const { return _d ? _d->items.size() : 0; }
    bool isEmpty() const { return size() == 0; }
    const Record& at(qsizetype i) const {
        std::optional<Record>& made = _d->made[size_t(i)];
        if (!made)
            made = _d->read(_d->items[i]);
        return *made;
    }
    const Record& operator[](qsizetype i) const { return at(i); }
    const Record& first() const { return at(0); }
    // The record at i when it is read already, else none: a part every record is grouped by can
    // then be read from its object alone.
    const Record* readAlready(qsizetype i) const {
        const std::optional<Record>& made = _d->made[size_t(i)];
        return made ? &*made : nullptr;
    }
    const QJsonObject& object(qsizetype i) const { return _d->items[i]; }
    // A copy with the record at i in place of its own; this list and its other copies keep theirs.
    LazyRecords replaced(qsizetype i, Record record) const {
        LazyRecords out;
        out._d = std::make_shared<Data>(*_d);
        out._d->made[size_t(i)] = std::move(record);
        return out;
    }
    // The same answer, not an equal one.
    bool isSharedWith(const LazyRecords& other) const { return _d == other._d; }
    bool operator==(const LazyRecords& other) const { return sameRows(*this, other); }

    class const_iterator {
    public:
        const_iterator(const LazyRecords* list, qsizetype at) : _list(list), _at(at) {}
        const Record& operator*() const { return _list->at(_at); }
        const Record* operator->() const { return &_list->at(_at); }
        const_iterator& operator++() {
            ++_at;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return _at == other._at; }

    private:
        const LazyRecords* _list;
        qsizetype _at;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    struct Data {
        QList<QJsonObject> items;
        Read read;
        std::vector<std::optional<Record>> made;
    };
    std::shared_ptr<Data> _d;
};

// An answer's rows that carry no id, each read from its object when first asked for and kept; a
// part of a row that every row is sorted or counted by is read from the object alone while the
// row is not read yet. Copies share the reads.
template <typename Row> class JsonRows {
public:
    JsonRows() = default;
    explicit JsonRows(QJsonArray items) : _d(std::make_shared<Data>()) {
        _d->read.resize(size_t(items.size()));
        _d->items = std::move(items);
    }

    qsizetype size() const { return _d ? _d->items.size() : 0; }
    bool isEmpty() const { return size() == 0; }
    const Row& at(qsizetype i) const {
        std::optional<Row>& made = _d->read[size_t(i)];
        if (!made)
            made = Row::fromJson(_d->items.at(i).toObject());
        return *made;
    }
    bool operator==(const JsonRows& other) const { return sameRows(*this, other); }

protected:
    // The row when it is read already, else none.
    const std::optional<Row>& readAlready(qsizetype i) const { return _d->read[size_t(i)]; }
    QJsonObject object(qsizetype i) const { return _d->items.at(i).toObject(); }

private:
    struct Data {
        QJsonArray items;
        std::vector<std::optional<Row>> read;
    };
    std::shared_ptr<Data> _d;
};
