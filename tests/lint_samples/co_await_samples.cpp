// Samples for scripts/check-co-await, never compiled: every line marked "bad" must be
// reported and no other line. A co_await may only take a task made before it, in a named local.

QCoro::Task<void> samples(Api& api, Store& store) {
    co_await f(u"x"_s); // bad
    co_await api.get(QStringLiteral("/me")); // bad
    const auto me = co_await api.get("/me"); // bad
    co_await api.post(path, QJsonObject{}); // bad
    co_await api.post(path, {{"a", 1}}); // bad
    co_await run([] { return 1; }); // bad
    co_await run([&api]() -> QCoro::Task<void> { co_return; }); // bad
    co_await store.write(key, R"(raw)"); // bad
    const QJsonObject body = toJson(co_await api.get(u"/a"_s)); // bad

    // The named-local form, and what merely stands near a co_await.
    auto meCall = api.get(u"/me"_s);
    const auto me2 = co_await std::move(meCall);
    co_await std::move(meCall); // "a text in a comment"
    co_await reply;
    const int n = co_await count(items[0], 3'000);
    log(co_await std::move(readCall), QStringLiteral("after the operand"));
    if (!co_await std::move(resumeCall))
        co_return;
    /* co_await f("in a comment") */
    const QString text = u"co_await f(\"in a text\")"_s;
    co_return co_await std::move(last);
}

class Shared {
    Awaiter operator co_await() const { return Awaiter{_state}; }
};
